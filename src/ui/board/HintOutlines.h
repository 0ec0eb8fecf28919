// Hints and the check as the board shows them: which cells are outlined, and how. No Qt.
#pragma once

#include "game/Aids.h"
#include "ui/board/BoardView.h"

#include <optional>
#include <string>
#include <vector>

namespace skerrow {

// The header cell of a line a step reasons from: column 3's header is (3, 0), row 7's (0, 7).
TGridCell HeaderOfLine(const TBoardLine& Line);

// A hint's outlines: a wrong ship in red; a step's reasons (squares and line headers) in orange,
// and in blue what it decides and what the hints before it (Told) decided.
std::vector<TOutlinedCell> HintOutlines(const THint& Hint, const std::vector<TPlacement>& Told);
// The squares a hint tells, which the next hint builds on.
std::vector<TPlacement> HintTells(const THint& Hint);
// Whether the hint counts as one given: a wrong ship named, or a step shown.
bool HintCounts(const THint& Hint);

// Every wrong ship and pencil note of a check, in red.
std::vector<TOutlinedCell> CheckOutlines(const TCheck& Check);

} // namespace skerrow
