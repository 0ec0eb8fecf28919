// The ship parts and the water of a square as shapes on paper, with the proportions the window
// gives its glyphs: a rounded end is half a disc whose radius is 0.4 of the square, its flat side
// 0.8 of the way from the square's far side; a middle is a square and a one-square ship a circle of
// that radius; a part of unknown kind is a diamond with its corners where the circle would touch
// its box; water is a pale blue square with two waves across it.
#pragma once

#include "model/PuzzleDef.h"
#include "paper/Page.h"

#include <vector>

namespace skerrow::paper {

// The ship part of Kind (pkHFront..pkSingle, pkShipPart), or the waves of pkWater, in Cell.
// Adds nothing for pkNone.
void AddPart(std::vector<TItem>& Items, TPartKind Kind, const TBox& Cell);
// The pale blue of a water square, painted under the grid's lines.
void AddWaterTint(std::vector<TItem>& Items, const TBox& Cell);

} // namespace skerrow::paper
