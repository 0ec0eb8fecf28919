// What one solve remembers between techniques: the placements of the last position, and what
// each assumption of tier 4 led to when it did not contradict itself.
//
// Design note. Every technique only adds knowledge, and adds the more the more is known, so the
// closure under tiers 1-3 grows with the position. An assumption whose closure C was free of
// contradictions, made again on a later position that C already contains, leads to C again:
// it need not be followed a second time. This turns tier 4 from one probe per square and step
// into little more than one probe per square and solve. A board and all the copies made of it
// share one memo; Forget() it when what is known of a shape changes (the squares alone do not
// show that).
#pragma once

#include "engine/Placements.h"

namespace skerrow::logic {

struct TProbeMemo {
    bool Valid = false;
    TRows Ship{}, Water{};  // the closure the assumption led to
};

struct TMemo {
    TPlacesMemo Places;
    std::array<TProbeMemo, 2 * MaxSide * MaxSide> Probes;

    static std::size_t ProbeIndex(int c, int r, bool AsShip)
    {
        return static_cast<std::size_t>(2 * (r * MaxSide + c) + (AsShip ? 1 : 0));
    }
    void Forget()
    {
        Places.Forget();
        for (TProbeMemo& P : Probes)
            P.Valid = false;
    }
};

} // namespace skerrow::logic
