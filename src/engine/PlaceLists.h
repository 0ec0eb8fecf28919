// A ship's place along a line and the masks of them, as Placements.h finds them and a solve's
// memo (Memo.h) keeps them.
#pragma once

#include "engine/LogicBoard.h"

#include <array>
#include <cstdint>

namespace skerrow::logic {

struct TPlace {
    std::int8_t Line;   // the row or column it lies along (a one-square ship: its row)
    std::int8_t Start;  // its first square in that line
    std::int8_t Len;
};

using TRows = std::array<TMask, MaxSide>;

// The legal placements of every length, as masks of their first squares: [L][k] for a ship of k
// squares along line L; [L][0]: the squares they cover, together.
struct TPlaces {
    std::array<std::array<TMask, MaxShipLength + 1>, MaxLines> Starts{};
};

// The placement of k squares along line L that starts at the lowest square of Starts.
inline TPlace PlaceAt(int L, TMask Starts, int k)
{
    return {static_cast<std::int8_t>(L), static_cast<std::int8_t>(std::countr_zero(Starts)), static_cast<std::int8_t>(k)};
}

// The last placements found, and the position they were found on (kept in the solve's TMemo).
// The tier 3 techniques all start from the same position until one of them succeeds, so they
// find the placements once; and a line the next position leaves as it was keeps its starts.
struct TPlacesMemo {
    bool Valid = false;
    std::array<TMask, MaxLines> Ship{}, Water{};
    // The lengths with a ship left (bit k), and the crossing lines that could take no more parts,
    // or give up at most 0, 1 or 2 squares, as bits of a row ([0]) and of a column ([1]).
    unsigned Lengths = 0;
    std::array<TMask, 2> NoRoom{}, Slack0{}, Slack1{}, Slack2{};
    TPlaces Places;

    // After what is known of a shape changed (the squares alone do not show it).
    void Forget() { Valid = false; }
};

} // namespace skerrow::logic
