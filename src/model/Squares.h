// A square of the board with what lies there, and the board's bounds: the words the puzzle, its
// parts and everything above them speak in.
#pragma once

#include <cstdint>

namespace skerrow {

// What a TPlacement names, read by the table it stands in (see the comments per value).
enum TPartKind : std::uint8_t {
    pkHFront = 0,    // given: west end of a ship running east; solution: the ship runs right
    pkHLast = 1,     // given: east end of a ship
    pkVFront = 2,    // given: north end of a ship running south; solution: the ship runs down
    pkVLast = 3,     // given: south end of a ship
    pkMiddle = 4,    // given: a middle part, orientation open
    pkSingle = 5,    // given: a one-square ship
    pkNone = 6,      // given: no given at all; solution: a one-square ship
    pkWater = 7,     // given: water, a square no ship part may take
    pkShipPart = 8,  // given: a ship part of unknown kind
};

// A square with a part kind. Columns and rows count from 1.
struct TPlacement {
    std::int32_t Col = 0;
    std::int32_t Row = 0;
    TPartKind Kind = pkNone;

    constexpr bool operator==(const TPlacement&) const = default;
};

inline constexpr int MinBoardSize = 6;
inline constexpr int MaxBoardSize = 15;
inline constexpr int MaxShipLength = 5;
inline constexpr int UnknownTotal = -1;  // a line total the puzzle does not tell

} // namespace skerrow
