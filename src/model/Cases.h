// The built-in sample puzzles, as constant tables indexed by the case number.
#pragma once

#include "model/Checked.h"
#include "model/PuzzleDef.h"

#include <array>
#include <cstdint>

namespace skerrow {

inline constexpr int BoardSize = 10;  // squares in a line of the board
inline constexpr int CaseCount = 2;
inline constexpr int GivensPerCase = 3;
inline constexpr int ShipsPerCase = 10;

// Per-line numbers of a board, indexed by column or row 1-10.
using TLineCounts = TCheckedArray<std::int32_t, 1, BoardSize>;

// The five tables of the built-in cases. A puzzle is built over one set of them; tests build it
// over altered copies.
struct TCaseTables {
    std::array<const char*, CaseCount> CaseNames;
    std::array<TLineCounts, CaseCount> CaseColTotals;
    std::array<TLineCounts, CaseCount> CaseRowTotals;
    std::array<std::array<TPlacement, GivensPerCase>, CaseCount> CaseGivens;
    // In fleet-table order: the Carrier, two Battleships, three Cruisers, four Destroyers.
    std::array<std::array<TPlacement, ShipsPerCase>, CaseCount> CaseSolutions;
};

const TCaseTables& SampleCases();

} // namespace skerrow
