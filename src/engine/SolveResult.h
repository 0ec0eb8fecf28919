// What a solve may spend and what it finds: the bound of one solve and its result, in the order
// every solver gives its solutions.
#pragma once

#include "model/PuzzleDef.h"

#include <chrono>
#include <cstdint>
#include <vector>

namespace skerrow {

// How far one solve may go. A node is one ship put in one place; the node count is the same on
// every machine, a time is not, so only the window and the tool ask for one.
struct TSolveBound {
    static constexpr std::int64_t DefaultNodes = 2'000'000;
    std::int64_t Nodes = DefaultNodes;             // at least 1
    std::chrono::milliseconds Time{0};             // 0: no limit of time
};

struct TSolveResult {
    int Count = 0;  // solutions found, at most the limit
    // Each in the form of TPuzzleData::Solution: longest ship first, ships of one length in reading
    // order of their front squares.
    std::vector<std::vector<TPlacement>> Solutions;
    // The bound was reached first: there may be solutions beyond the Count found, and Count says
    // nothing of the puzzle (not even "none" when it is 0).
    bool Undecided = false;
    std::int64_t Nodes = 0;  // search nodes used
};

// Puts the ships of one length of Solution (longest first, for Fleet sorted so) in reading order
// of their front squares: the order Solve gives.
void OrderSolution(std::vector<TPlacement>& Solution, const std::vector<int>& Fleet);

} // namespace skerrow
