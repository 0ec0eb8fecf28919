// What one solve remembers between techniques: the placements of the last position, the ways
// Line combinations last found along each line, and what each assumption of tier 4 led to.
//
// Design note. Every technique only adds knowledge, and adds the more the more is known, so the
// closure under tiers 1-3 grows with the position. Two things follow for an assumption made again
// on a later position: one that contradicted itself still does, and one whose closure C was free of
// contradictions leads to C again as long as C contains the position. Neither needs following a
// second time, which turns tier 4 from one probe per square and step into little more than one
// probe per square and solve. A board and all the copies made of it share one memo; Forget() it
// when what is known of a shape changes (the squares alone do not show that).
#pragma once

#include "engine/PlaceLists.h"

#include <vector>

namespace skerrow::logic {

struct TProbeMemo {
    enum TResult : std::uint8_t { NotMade, LedNowhere, Contradicts };
    TResult Result = NotMade;
    // LedNowhere: the closure it led to, or one that holds it (another assumption's: not Own).
    bool Own = false;
    TRows Ship{}, Water{};
    TWhy Why{};             // Contradicts: what went wrong
};

// What the ways of a line agree on (LineCombinations.cpp).
struct TLineWays {
    bool Possible = false;  // some way is allowed
    TMask InAll = 0;        // squares that are ship in every allowed way
    TMask InAny = 0;        // squares that are ship in some allowed way
};

// The ways Line combinations last found along a line, with what it found them from: the line's
// squares, the parts and the water beside them across the line, the crossing lines already full
// over its undecided squares, and the ships left (LineCombinations.cpp). Along a line where all of
// these are as they were the ways are the same.
struct TLineSeen {
    TMask Ships = 0, Water = 0, Crossing = 0, ShutAcross = 0, FullOpen = 0;
    std::uint64_t Left = ~std::uint64_t{0};  // no fleet leaves this many: nothing seen yet
    TLineWays Ways;

    bool operator==(const TLineSeen& Other) const
    {
        return Ships == Other.Ships && Water == Other.Water && Crossing == Other.Crossing &&
               ShutAcross == Other.ShutAcross && FullOpen == Other.FullOpen && Left == Other.Left;
    }
};

// A line's ways, under the four words of everything they depend on: the line's squares, the lines
// beside it, the ships left, the shapes shown in it, its length and its total. Nothing of the solve
// is left out, so an entry serves every solve on the thread whose line looks the same (the
// generator grades one puzzle after another that differ in a given or two).
struct TLineMemo {
    std::uint64_t First = 0, Second = 0, Third = 0, Fourth = 0;
    TLineWays Ways;
};

// The starts of the legal placements along a line, per length (Placements.cpp), under the four
// words of everything they depend on; shared like the ways of the lines.
struct TPlaceLineMemo {
    std::array<std::uint64_t, 4> Key{};  // an empty entry has no length: never a line's
    std::array<TMask, MaxShipLength + 1> Starts{};  // [0]: the squares they cover, together
};
TPlaceLineMemo& SharedPlaceLineMemo(const std::array<std::uint64_t, 4>& Key);

// The entry for a line's key in the table of the calling thread. The table is shared by every
// solve on the thread, so that a solve costs nothing until it asks; an entry of another key is
// simply a miss.
TLineMemo& SharedLineMemo(std::uint64_t First, std::uint64_t Second, std::uint64_t Third, std::uint64_t Fourth);

struct TMemo {
    // A solution that agrees with the position, once tier 4 first asks (TechniquesExpert.cpp): an
    // assumption that agrees with a solution cannot contradict itself, so it needs no probe.
    enum class TTruth : std::uint8_t { NotSought, Found, None };
    const TPuzzleDef* Def = nullptr;  // the puzzle it is sought for
    TTruth Truth = TTruth::NotSought;
    TRows TruthShip{};                // Found: its ship squares, per row

    TPlacesMemo Places;
    std::array<TLineSeen, MaxLines> Seen{};
    std::vector<TProbeMemo> Probes;  // made when tier 4 is first needed: most solves never are
    int NextProbe = 0;               // the square (column + width * row) the next pass of tier 4 starts from

    TProbeMemo& Probe(int c, int r, bool AsShip)
    {
        if (Probes.empty())
            Probes.resize(2 * MaxSide * MaxSide);
        return Probes[static_cast<std::size_t>(2 * (r * MaxSide + c) + (AsShip ? 1 : 0))];
    }
    // The remembered ways of a line, or nullptr: the entry to fill is then *Slot.
    const TLineWays* Line(std::uint64_t First, std::uint64_t Second, std::uint64_t Third, std::uint64_t Fourth,
                          TLineMemo*& Slot) const
    {
        Slot = &SharedLineMemo(First, Second, Third, Fourth);
        const bool Same =
            Slot->First == First && Slot->Second == Second && Slot->Third == Third && Slot->Fourth == Fourth;
        return Same ? &Slot->Ways : nullptr;  // an empty entry has no length: never the same
    }
    void Remember(TLineMemo& Slot, std::uint64_t First, std::uint64_t Second, std::uint64_t Third,
                  std::uint64_t Fourth, const TLineWays& Ways) const
    {
        Slot = {First, Second, Third, Fourth, Ways};
    }
    void Forget()
    {
        Truth = TTruth::NotSought;
        Places.Forget();
        Seen.fill({});
        Probes.clear();
        NextProbe = 0;
    }
};

} // namespace skerrow::logic
