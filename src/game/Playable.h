// A puzzle made ready for the window's board, of any size and fleet: "Show me" needs a solution,
// which the exact solver finds when the definition brings none; and the player is told how hard
// the puzzle is.
#pragma once

#include "engine/Solver.h"
#include "model/PuzzleDef.h"

#include <string>

namespace skerrow {

struct TPlayable {
    TPuzzleDefPtr Def;    // with a name and a solution
    bool Unique = true;   // false: more than one solution; the definition holds one of them
    std::string Grade{};  // "Easy" ... "Expert", or "Search" when reasoning alone cannot finish it

    // What the status line says when the puzzle loads: "Puzzle 202: Medium".
    std::string Summary() const;
};

// The bound of the solve MakePlayable waits for, when the definition brings no solution.
inline constexpr TSolveBound PlayableBound{.Time = std::chrono::milliseconds(1000)};

// Def ready for the board, named Name when it has no name of its own. Throws TBadPuzzle saying
// why the window cannot play it: no solution at all, or a solver that reached Bound before it
// could tell.
TPlayable MakePlayable(TPuzzleDefPtr Def, const std::string& Name = "Puzzle", const TSolveBound& Bound = PlayableBound);

} // namespace skerrow
