// The board and the fleet in words, for screen readers: "column 3, row 7: given north end".
#pragma once

#include "game/Game.h"

#include <QString>

#include <vector>

namespace skerrow {

// A board cell (0 to the board's width and height), with the square's pencil note.
QString DescribeBoardCell(const TGame& Game, int ACol, int ARow);
// A fleet cell: a class's name, its total, how many are left to place, or its length.
QString DescribeFleetCell(const std::vector<TShiprec>& Ships, int ACol, int ARow);

} // namespace skerrow
