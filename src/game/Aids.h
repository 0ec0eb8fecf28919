// Help for a player: a hint, the next logical step from where they are and why it holds, and a
// check of what they placed and noted against the puzzle's solutions.
//
// A hint never leads astray. A placed ship that no solution of the puzzle has, or that no solution
// has together with the other ships placed, is named first, since every step of reasoning from a
// wrong position may be wrong too. Otherwise the hint is the next step of the logical solver,
// started from the givens and the player's ships, that shows something the board does not show
// yet: the crosses already show water, and squares told by earlier hints count as shown. Every
// step holds in each solution that has the ships on the board, so hints are sound on a puzzle with
// more than one solution as well: they go on from the ships the player placed, and where the
// solutions part ways the hint says so.
//
// The check asks the exact solver: a ship or a note is wrong only when no solution of the puzzle
// agrees with it together with the ships on the board. On a puzzle with one solution that is the
// same as comparing with that solution, and on any puzzle a board the congratulation accepts has
// no mistakes.
#pragma once

#include "engine/Logic.h"
#include "engine/Solver.h"
#include "game/Game.h"

#include <string>
#include <vector>

namespace skerrow {

// How far the exact solver goes for a hint or a check before it leaves a question open, which
// never makes anything wrong: far beyond what puzzles need, and some milliseconds at the most.
inline constexpr TSolveBound AidSolveBound{.Nodes = 20'000};

struct THint {
    enum class TKind {
        WrongShip,         // Squares: a placed ship that is not right (Text says why)
        Step,              // Step: what to deduce next, and why
        Solved,            // the puzzle is solved
        NothingNew,        // every step left is on the board or in the hints already shown
        Stuck,             // reasoning finds nothing more: the puzzle needs trial and error
        Several,           // from here the puzzle has more than one solution: the player chooses
    };

    TKind Kind = TKind::Solved;
    std::string Text;                 // the hint in one line: "Line complete: Row 3 already ..."
    std::vector<TPlacement> Squares;  // WrongShip: the ship's squares
    TLogicStep Step;                  // Step
};

// The next hint from the position on the board. Shown: the squares decided by the hints shown
// before (Decided of their steps), which are not told again; the words name the ship parts among
// them that are not placed yet, so that they agree with the headers' counts.
THint NextHint(const TPuzzle& Puzzle, const std::vector<TPlacement>& Shown = {},
               const TSolveBound& Bound = AidSolveBound);

// The squares a step decides: its water as pkWater, its ship squares with their parts.
std::vector<TPlacement> Decided(const TLogicStep& Step);

// Whether the board shows what Square is decided as: water crossed out or given, a ship part on it.
bool BoardShows(const TPuzzle& Puzzle, const TPlacement& Square);

// Where a step looks, without what it finds: "Look at column 4.", "Look at (6,3)."
std::string PlaceWords(const TLogicStep& Step);
// What a step decides, square by square: "Water at (1,2) and (3,2); a ship part at (6,2)."
std::string ConclusionWords(const TLogicStep& Step);

struct TCheck {
    std::vector<std::vector<TPlacement>> WrongShips;  // each placed ship that is not right
    std::vector<TPlacement> WrongNotes;               // pencil notes no solution agrees with (Kind unused)
    std::string Text;                                 // "No mistakes so far", or what is wrong
};

// Every placed ship that no solution has (or, where the ships on the board cannot all be right
// together, each that no solution has with the ships before it in reading order), and every
// pencil note that no solution agrees with together with the other ships (a note under a ship is
// hidden and not checked). What the solver cannot settle within Bound counts as right.
TCheck CheckPosition(const TPuzzle& Puzzle, const TPencilNotes& Notes, const TSolveBound& Bound = AidSolveBound);

// "The Cruiser at column 4, rows 2–3": a ship as a player reads it.
std::string ShipWords(const std::string& ClassName, const std::vector<TPlacement>& Squares);

} // namespace skerrow
