// Puzzles as text: the .skerrow format, read and written.
//
//     # comments start with '#'; a blank line separates puzzles
//     name: Puzzle 202
//     fleet: 4 3 3 2 2 2 1 1 1 1
//         2 4 2 3 2 0 1 1 4 1
//      5  . . . . . . . . . .
//      ...
//
// Header lines `key: value` come first (name, fleet; other keys are skipped), then the column
// totals, then one line per row: its total, then its squares. A total is a number or '-' (not
// told). Squares are . ~ o < > ^ v + * and may be separated by spaces or written together. The
// board's width is the number of column totals, its height the number of rows.
//
// Reading refuses anything it cannot take whole with a TReadError naming the source, the line and
// the fault; it never returns part of a puzzle. Every definition it returns passed TPuzzleDef's
// checks, whose refusals come wrapped in the same way.
#pragma once

#include "model/PuzzleDef.h"

#include <cstddef>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace skerrow {

// what(): "<source>:<line>: <fault>", or "<source>: <fault>" for a fault of the whole input
// (Line 0: it cannot be opened, it is too large).
class TReadError : public std::runtime_error {
public:
    TReadError(std::string Source, int Line, std::string Fault);

    const std::string& Source() const { return FSource; }
    int Line() const { return FLine; }
    const std::string& Fault() const { return FFault; }

private:
    std::string FSource;
    int FLine;
    std::string FFault;
};

// A character of the input as a message shows it: 'x' when printable, else "byte 0x01".
std::string QuotedChar(char c);

// Far more than any file of puzzles needs (tens of thousands of 10 x 10 puzzles); larger input is
// refused before it is read.
inline constexpr std::size_t MaxPuzzleTextBytes = std::size_t{16} << 20;
// Longer than any line of a puzzle, comments and names included.
inline constexpr std::size_t MaxPuzzleLineBytes = 4096;

// Every puzzle of the text, in order. Source names the text in messages (a file name, "code").
// Text in another program's format (formats/Exchange.h) is recognised and read as well.
std::vector<TPuzzleDefPtr> ReadPuzzleText(std::string_view Text, const std::string& Source);
// Reads at most MaxPuzzleTextBytes from In, refusing a longer stream.
std::vector<TPuzzleDefPtr> ReadPuzzles(std::istream& In, const std::string& Source);
// Refuses a file larger than MaxPuzzleTextBytes by its size, before reading it, and anything that is
// not a regular file (a folder, a named pipe, a device) without opening it.
std::vector<TPuzzleDefPtr> ReadPuzzleFile(const std::string& Path);

// The text form of a puzzle: a name line when it has a name, a fleet line when the fleet is not
// the standard one, the totals and the givens. Ends with a line break.
std::string WritePuzzle(const TPuzzleDef& Def);
// The puzzle with every square decided by Solution (one entry per ship of Def's fleet, in its
// order, as TPuzzleData::Solution): itself a valid puzzle. Throws TBadPuzzle for a solution of
// the wrong shape and for one that does not solve the puzzle (SolutionProblems).
std::string WriteSolution(const TPuzzleDef& Def, const std::vector<TPlacement>& Solution);

} // namespace skerrow
