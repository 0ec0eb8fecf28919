// Words for the steps' sentences: lines, squares, parts and ships as a player reads them.
#pragma once

#include "engine/LogicBoard.h"
#include "model/Words.h"

#include <string>
#include <vector>

namespace skerrow::logic {

std::string LineName(const TBoard& B, int L);                 // "row 5", "column 3"
std::string Capitalised(std::string Text);                    // "Row 5"
std::string PartsText(int N);                                 // "1 ship part", "3 ship parts"
std::string ShipText(int Length);                             // "one-square ship", "ship of 3 squares"
std::string SquareText(int c, int r);                         // "(4,2)" for c = 3, r = 1
std::string SquaresText(const std::vector<TPlacement>& From1);  // "(1,2), (3,4) and (5,6)"
// "a, b and c" (Or: "a, b or c"), in the player's language.
std::string ListText(const std::vector<std::string>& Items, bool Or = false);
std::string PieceText(const TPiece& P);                       // "(3,3)" or "(3,3)-(5,3)"
std::string WhyText(const TBoard& B, const TWhy& Why);        // "row 3 would hold more than its 2 ship parts"
// The ship squares of line L, among m, that were found before and are not on the board:
// "(6,2), found before but not placed yet"; empty when there are none.
std::string FoundText(const TBoard& B, int L, TMask m);
// The squares of per-row masks, from 1, in reading order.
std::vector<TPlacement> SquaresOf(const std::array<TMask, MaxSide>& Rows, int H);
std::vector<TPlacement> LineSquares(const TBoard& B, int L, TMask m);

} // namespace skerrow::logic
