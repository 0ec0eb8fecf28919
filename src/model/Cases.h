// The built-in sample puzzles.
#pragma once

#include "model/PuzzleDef.h"

#include <vector>

namespace skerrow {

// Puzzles the player chooses by number: the radio group's cases, and test sets like them.
using TCaseList = std::vector<TPuzzleDefPtr>;

inline constexpr int CaseCount = 2;  // sample cases built into the program

// "Puzzle 202" and "Puzzle 229", each with its solution.
const TCaseList& SampleCases();

} // namespace skerrow
