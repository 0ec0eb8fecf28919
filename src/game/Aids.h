// Help for a player: a hint, the next logical step from where they are and why it holds, and a
// check of what they placed and noted against the solution.
//
// A hint never leads astray. A placed ship that is not part of the solution is named first, since
// every step of reasoning from a wrong position may be wrong too. Otherwise the hint is the next
// step of the logical solver, started from the givens and the player's ships, that shows
// something the board does not show yet: the crosses already show water, and squares told by the
// hints just before count as shown.
#pragma once

#include "engine/Logic.h"
#include "game/Game.h"

#include <string>
#include <vector>

namespace skerrow {

struct THint {
    enum class TKind {
        WrongShip,         // Squares: a placed ship that is not part of the solution
        Step,              // Step: what to deduce next, and why
        Solved,            // the puzzle is solved
        NothingNew,        // every step left is on the board or in the hints already shown
        Stuck,             // reasoning finds nothing more: the puzzle needs trial and error
        NotUnique,         // the puzzle has more than one solution, so no hint can be sure
    };

    TKind Kind = TKind::Solved;
    std::string Text;                 // for the status line
    std::vector<TPlacement> Squares;  // WrongShip: the ship's squares
    TLogicStep Step;                  // Step
};

// The next hint from the position on the board. Shown: the squares decided by the hints given
// since the player last moved (Decided of their steps), which are not told again.
THint NextHint(const TPuzzle& Puzzle, const std::vector<TPlacement>& Shown = {});

// The squares a step decides: its water as pkWater, its ship squares with their parts.
std::vector<TPlacement> Decided(const TLogicStep& Step);

struct TCheck {
    std::vector<std::vector<TPlacement>> WrongShips;  // each placed ship that is not part of the solution
    std::vector<TPlacement> WrongNotes;               // pencil notes the solution contradicts (Kind unused)
    std::string Text;                                 // "No mistakes so far", or what is wrong
};

// Every placed ship that is not part of the solution, and every pencil note the solution
// contradicts (a note under a ship is hidden and not checked).
TCheck CheckPosition(const TPuzzle& Puzzle, const TPencilNotes& Notes);

// "The Cruiser at column 4, rows 2–3": a ship as a player reads it.
std::string ShipWords(const std::string& ClassName, const std::vector<TPlacement>& Squares);

} // namespace skerrow
