// Puzzles as text, from anywhere: a file, a stream, a pasted text. The .skerrow format
// (SkerrowText.h) and the other programs' formats (formats/Exchange.h) are told apart by their
// content.
//
// The whole text is first checked to be text (no control bytes, no overlong line), so binary junk
// gets one plain message rather than whatever its first bytes happen to resemble. Reading refuses
// anything it cannot take whole with a TReadError naming the source, the line and the fault; it
// never returns part of a puzzle.
#pragma once

#include "engine/ReadError.h"
#include "engine/SkerrowText.h"
#include "model/PuzzleDef.h"

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace skerrow {

// Every puzzle of the text, in order. Source names the text in messages (a file name, "code").
// Text in another program's format (formats/Exchange.h) is recognised and read as well.
std::vector<TPuzzleDefPtr> ReadPuzzleText(std::string_view Text, const std::string& Source);
// Reads at most MaxPuzzleTextBytes from In, refusing a longer stream.
std::vector<TPuzzleDefPtr> ReadPuzzles(std::istream& In, const std::string& Source);
// Refuses a file larger than MaxPuzzleTextBytes by its size, before reading it, and anything that is
// not a regular file (a folder, a named pipe, a device) without opening it.
std::vector<TPuzzleDefPtr> ReadPuzzleFile(const std::string& Path);

// Text that a player typed or pasted, blanks and line breaks around it dropped: the first puzzle of a text of
// several lines in any format, or a puzz.link URL or a Boats game ID on one line; nullptr for a
// line that is neither (a code, a generated puzzle's name, or nothing Skerrow knows), which the
// caller reads. Throws TReadError, source "text" (several lines), "URL" or "game ID".
TPuzzleDefPtr ReadExchangePuzzle(std::string_view Text);

} // namespace skerrow
