// Game IDs of "Boats", the Battleship puzzle of the portable puzzle collection:
//
//     6x6f3,3,2,1:-,1,2,-,-,2,-,3,0,-,3,-,eWlL
//
// The board's width x height, then after 'f' the fleet: the longest ship N (a difficulty de, dn,
// dt or dh may follow it, and means nothing to the puzzle), then the number of ships of each
// length 1 to N. After ':' the W column totals and the H row totals, each a number or '-' (not
// told) followed by a comma, then the squares row by row: a-z skip 1-26 squares without a given,
// W water, S a one-square ship, T B L R the north, south, west and east end of a ship, C a middle,
// V a ship part of unknown kind. Squares after the last given are left out.
#pragma once

#include "engine/formats/Common.h"

#include <string>
#include <string_view>

namespace skerrow {

// Whether Text (blanks around it dropped) is meant as a game ID: it starts with a size such as
// "6x6" and holds a comma, which a Skerrow code never does. The reader then says what is wrong.
bool LooksLikeBoatsId(std::string_view Text);

// The puzzle of the game ID (blanks around it are ignored). Throws TReadError at Source, Line
// naming the fault and the character it is at.
TPuzzleDefPtr ReadBoatsId(std::string_view Id, const std::string& Source, int Line);

// The puzzle's game ID. Every puzzle Skerrow plays has one.
std::string BoatsId(const TPuzzleDef& Def);

} // namespace skerrow
