// The exact solver: every way the fleet fits a puzzle, counted up to a limit.
//
// It settles any definition TPuzzleDef accepts (boards 6-15 by 6-15, any fleet, unknown totals,
// givens of every kind): no solution, exactly one, or more. A limit of 2 is enough to prove that a
// puzzle has one solution only.
#pragma once

#include "model/PuzzleDef.h"

#include <vector>

namespace skerrow {

struct TSolveResult {
    int Count = 0;  // solutions found, at most the limit
    // Each in the form of TPuzzleData::Solution: longest ship first, ships of one length in reading
    // order of their front squares.
    std::vector<std::vector<TPlacement>> Solutions;
};

// Up to Limit solutions of Def (Count is capped at Limit); Solutions holds them all. Throws
// std::invalid_argument for a Limit below 1.
TSolveResult Solve(const TPuzzleDef& Def, int Limit = 2);

// Puts the ships of one length of Solution (longest first, for Fleet sorted so) in reading order
// of their front squares: the order Solve gives.
void OrderSolution(std::vector<TPlacement>& Solution, const std::vector<int>& Fleet);

} // namespace skerrow
