// What one solve remembers between techniques: the placements of the last position, and what
// each assumption of tier 4 led to.
//
// Design note. Every technique only adds knowledge, and adds the more the more is known, so the
// closure under tiers 1-3 grows with the position. Two things follow for an assumption made again
// on a later position: one that contradicted itself still does, and one whose closure C was free of
// contradictions leads to C again as long as C contains the position. Neither needs following a
// second time, which turns tier 4 from one probe per square and step into little more than one
// probe per square and solve. A board and all the copies made of it share one memo; Forget() it
// when what is known of a shape changes (the squares alone do not show that).
#pragma once

#include "engine/Placements.h"

namespace skerrow::logic {

struct TProbeMemo {
    enum TResult : std::uint8_t { NotMade, LedNowhere, Contradicts };
    TResult Result = NotMade;
    TRows Ship{}, Water{};  // LedNowhere: the closure it led to
    TWhy Why{};             // Contradicts: what went wrong
};

struct TMemo {
    TPlacesMemo Places;
    std::array<TProbeMemo, 2 * MaxSide * MaxSide> Probes;
    int NextProbe = 0;  // the square (column + width * row) the next pass of tier 4 starts from

    static std::size_t ProbeIndex(int c, int r, bool AsShip)
    {
        return static_cast<std::size_t>(2 * (r * MaxSide + c) + (AsShip ? 1 : 0));
    }
    void Forget()
    {
        Places.Forget();
        for (TProbeMemo& P : Probes)
            P.Result = TProbeMemo::NotMade;
        NextProbe = 0;
    }
};

} // namespace skerrow::logic
