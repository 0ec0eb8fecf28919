// Hints and the check as the board shows them: which cells are outlined and marked, and how. No Qt.
#pragma once

#include "game/HintTrail.h"
#include "ui/board/BoardView.h"

#include <vector>

namespace skerrow {

// The header cell of a line a step reasons from: column 3's header is (3, 0), row 7's (0, 7).
TGridCell HeaderOfLine(const TBoardLine& Line);

// The hints on the board. What each hint of the trail concluded is marked, water and ship parts
// each with a mark of their own, on the squares where neither the board nor a note says it
// already. The hint Shown (none when null) is outlined as far as its rung: first the place (its
// lines' headers, or its reasons when it names no line), then its reasons and lines in orange,
// then also each square it decides, framed as water or as a ship part; a wrong ship in red.
std::vector<TOutlinedCell> TrailMarks(const THintTrail& Trail, const TTrailHint* Shown, const TPuzzle& Puzzle,
                                      const TPencilNotes& Notes);

// Every wrong ship and pencil note of a check, in red.
std::vector<TOutlinedCell> CheckOutlines(const TCheck& Check);

} // namespace skerrow
