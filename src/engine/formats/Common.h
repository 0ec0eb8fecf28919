// What the exchange formats' readers and writers share: a cursor over a one-line puzzle that says
// where a fault is, the lines of a block format, fleets as counts per length, and the refusal of a
// puzzle a format cannot hold.
#pragma once

#include "engine/ReadError.h"
#include "model/PuzzleDef.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace skerrow {

// A puzzle that a format has no way to write (a fleet it has no letter for, a given it has no
// symbol for); what() says what the format lacks.
class TCannotWrite : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace formats {

// Reads a one-line puzzle (a URL, a game ID) from left to right. Faults are TReadError(Source,
// Line, ...) and name the character they are at, counted from 1.
class TCursor {
public:
    TCursor(std::string_view Text, const std::string& Source, int Line) : Text(Text), Source(Source), Line(Line) {}

    bool AtEnd() const { return At >= Text.size(); }
    char Peek() const { return AtEnd() ? '\0' : Text[At]; }
    char Take() { return Text[At++]; }
    // Takes Word when it comes next.
    bool Next(std::string_view Word);
    // Where the next character is, for Here(Place) later.
    std::size_t Place() const { return At; }
    // N of "at character N", the next character's place (or Place's), counted from 1.
    std::string Here() const { return Here(At); }
    static std::string Here(std::size_t Place);
    // What is left to read.
    std::string_view Rest() const { return Text.substr(std::min(At, Text.size())); }
    // Passes over Count characters.
    void Skip(std::size_t Count) { At += Count; }
    // The digits that come next as a number (999 for any larger one), or nullopt when no digit
    // comes next.
    std::optional<int> Number();
    [[noreturn]] void Refuse(const std::string& Fault) const { throw TReadError(Source, Line, Fault); }

private:
    std::string_view Text;
    const std::string& Source;
    int Line;
    std::size_t At = 0;
};

// The lines of a text one at a time, with their numbers from 1; blank lines and comment lines
// (first character '#') are passed over, and blanks around a line are dropped.
class TLines {
public:
    explicit TLines(std::string_view Text) : Rest(Text) {}

    struct TLine {
        int Number = 0;
        std::string_view Text;
    };
    // The next line with something on it, or nullopt at the end of the text.
    std::optional<TLine> Next();
    // The next such line without taking it.
    std::optional<TLine> Peek() const;

private:
    std::string_view Rest;
    int Number = 0;
};

// Blanks (spaces and tabs) around Text dropped.
std::string_view Stripped(std::string_view Text);
// The blank-separated words of Text.
std::vector<std::string_view> SplitWords(std::string_view Text);
// Digits only, at most MaxDigits of them, as a number; nullopt for anything else.
std::optional<int> WholeNumber(std::string_view Word, std::size_t MaxDigits);

// "a board 16 squares wide; boards are 6 to 15 squares wide" (or "high" when not Wide); empty when
// Size is in range.
std::string SizeFault(int Size, bool Wide);

// Counts[k] ships of k + 1 squares each, as the ship lengths of a fleet, longest first.
std::vector<int> FleetOfCounts(const std::vector<int>& Counts);
// The fleet's number of ships of each length 1, 2, ..., up to its longest ship.
std::vector<int> CountsOfFleet(const std::vector<int>& Fleet);
// "4 3 3 2 2 2 1 1 1 1": numbers separated by spaces.
std::string NumbersText(const std::vector<int>& Numbers);
// 'Word', for a message.
std::string InQuotes(std::string_view Word);

// Count items skipped, as letters from One (a skip of one) to the letter of Longest, longest first.
void AppendSkips(std::string& Out, int Count, char One, int Longest);

// The given on each square in reading order, row by row from the top; pkNone where there is none.
std::vector<TPartKind> SquareKinds(const TPuzzleDef& Def);

// Data as a checked puzzle; TPuzzleDef's refusal becomes a TReadError at Source, Line.
TPuzzleDefPtr Checked(TPuzzleData Data, const std::string& Source, int Line);

} // namespace formats
} // namespace skerrow
