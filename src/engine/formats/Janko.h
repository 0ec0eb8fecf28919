// The text blocks of the janko.at puzzle archive, one block a puzzle, several one after another:
//
//     begin
//     puzzle battleships
//     size 6
//     ships 3 2 1
//     clabels
//     1 2 3 2 0 2
//     rlabels
//     0 3 0 3 0 4
//     problem
//     - - - - - -
//     - x - - - -
//     ...
//     end
//
// "size N" is a square board, "rows H" and "cols W" any other; "ships" counts the ships of 1, 2,
// ... squares. After "clabels" and "rlabels" come the column and the row totals, on one line or
// several (a '-' is read as a total not told); after "problem" one line per row: '-' no given, 'x' water, 'o' a
// one-square ship, 'm' a middle, 'n' 's' 'w' 'e' the end whose tip points north, south, west or
// east. A "solution" and any other lines of the block are passed over.
#pragma once

#include "engine/formats/Common.h"

#include <string>
#include <string_view>
#include <vector>

namespace skerrow {

// Whether Line, the first line of a text with something on it, starts a block.
bool LooksLikeJanko(std::string_view Line);

// Every puzzle of the blocks of Text, in order. Throws TReadError at Source and a line, naming
// the fault; Text is not read in part.
std::vector<TPuzzleDefPtr> ReadJankoText(std::string_view Text, const std::string& Source);

// The puzzle as a block, ending with a line break. Throws TCannotWrite for a ship part of unknown
// kind and for a total not told: a block has no symbol for either.
std::string JankoBlock(const TPuzzleDef& Def);

} // namespace skerrow
