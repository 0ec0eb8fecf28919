// The built-in sample puzzles, as constant tables indexed by the case number.
#pragma once

#include "model/Checked.h"

#include <array>
#include <cstdint>

namespace skerrow {

// What a TPlacement names, read by the table it stands in (see the comments per value).
enum TPartKind : std::uint8_t {
    pkHFront = 0,  // given: front (left end) of a horizontal ship; solution: the ship runs right
    pkHLast = 1,   // given: last (right end) part of a horizontal ship
    pkVFront = 2,  // given: front (top end) of a vertical ship; solution: the ship runs down
    pkVLast = 3,   // given: last (bottom end) part of a vertical ship
    pkMiddle = 4,  // given: a middle segment, orientation open
    pkSingle = 5,  // given: a complete one-square ship
    pkNone = 6,    // given: a blank slot (Col and Row 0); solution: a one-square ship
};

// A square with a part kind.
struct TPlacement {
    std::int32_t Col = 0;  // 1-10, or 0 in a blank given slot
    std::int32_t Row = 0;
    TPartKind Kind = pkNone;

    constexpr bool operator==(const TPlacement&) const = default;
};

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
