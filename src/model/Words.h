// The core's sentences in the player's language.
//
// The core makes sentences for the player (a hint's reasoning, Check's answer, why a puzzle or a
// kept game is refused) in English. A program that shows them in another language sets a
// translator once, before it asks for any; without one every sentence stays English, as the tool's
// output does. Each sentence is a whole template with %1, %2… for its pieces, so that a language
// can put the pieces where its grammar wants them; Fill puts them in.
//
// The translation tools find the texts by their calls: Words("Context", "English") and
// WordsNoop("Context", "English") (a text kept in a table and translated where it is shown), both
// with string literals, as they find QCoreApplication::translate.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace skerrow {

// Gives the text for Context and English in the player's language, in UTF-8; English itself
// where it has none. Called from any thread, so it must be safe to call concurrently.
using TTranslator = std::string (*)(const char* Context, const char* English);

// Set once at start-up, before any thread asks for words; nullptr goes back to English.
void SetTranslator(TTranslator Translator);

// English (a string literal, which must outlive the call) in the player's language.
std::string Words(const char* Context, const char* English);

// A text for a table: marks English for the translation tools and gives it back as it is.
constexpr const char* WordsNoop(const char*, const char* English) { return English; }

// Template with %1 … %9 replaced by Args in one pass: an argument's own "%2" stays as it is.
// A % not followed by the number of an argument stays too.
std::string Fill(std::string_view Template, std::initializer_list<std::string_view> Args);

} // namespace skerrow
