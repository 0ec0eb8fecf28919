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

#include "engine/ReadError.h"
#include "model/PuzzleDef.h"

#include <string>
#include <string_view>
#include <vector>

namespace skerrow {

// Every puzzle of Text in the .skerrow format, in order, Text already known to be text within the
// limits (TextFormat.h reads any text). Source names the text in messages.
std::vector<TPuzzleDefPtr> ReadSkerrowText(std::string_view Text, const std::string& Source);

// The text form of a puzzle: a name line when it has a name, a fleet line when the fleet is not
// the standard one, the totals and the givens. Ends with a line break.
std::string WritePuzzle(const TPuzzleDef& Def);
// The puzzle with every square decided by Solution (one entry per ship of Def's fleet, in its
// order, as TPuzzleData::Solution): itself a valid puzzle. Throws TBadPuzzle for a solution of
// the wrong shape and for one that does not solve the puzzle (SolutionProblems).
std::string WriteSolution(const TPuzzleDef& Def, const std::vector<TPlacement>& Solution);

} // namespace skerrow
