// The exact solver: every way the fleet fits a puzzle, counted up to a limit.
//
// It settles any definition TPuzzleDef accepts (boards 6-15 by 6-15, any fleet, unknown totals,
// givens of every kind): no solution, exactly one, or more. A limit of 2 is enough to prove that a
// puzzle has one solution only. Every solve is bounded: past a number of search nodes (and, when
// asked, a time) it stops and says the puzzle is undecided rather than run on.
#pragma once

#include "engine/SolveResult.h"
#include "model/PuzzleDef.h"

#include <vector>

namespace skerrow {

// Up to Limit solutions of Def (Count is capped at Limit); Solutions holds them all. Throws
// std::invalid_argument for a Limit below 1 or a bound of no nodes.
TSolveResult Solve(const TPuzzleDef& Def, int Limit = 2, const TSolveBound& Bound = {});

// The same, counting only the solutions that agree with Known as well as with the givens: squares
// of the same kinds as givens (pkWater, pkShipPart, or the part a square shows), which may repeat
// a given or one another. A placed ship is known as its parts, and then only a ship of just that
// length lies there. Throws std::invalid_argument also for a square off the board or a kind that
// shows nothing (pkNone).
TSolveResult Solve(const TPuzzleDef& Def, const std::vector<TPlacement>& Known, int Limit = 2,
                   const TSolveBound& Bound = {});

// Which of Items agree with some solution of Def that also agrees with Base, one answer per item.
// Each item is a set of squares known as for Solve (a placed ship's parts, one pencil note). An
// item is found not to agree only when the solver proves it; one it cannot settle within Bound
// counts as agreeing. Few solves are needed where most items agree: the first solution found
// answers for every item that agrees with it.
std::vector<bool> Agreeing(const TPuzzleDef& Def, const std::vector<TPlacement>& Base,
                           const std::vector<std::vector<TPlacement>>& Items, const TSolveBound& Bound = {});

} // namespace skerrow
