// Legal placements of the ships that are left.
#include "engine/Placements.h"

#include "engine/Memo.h"

#include <algorithm>

namespace skerrow::logic {

namespace {

std::size_t At(int i) { return static_cast<std::size_t>(i); }

// What each line can still take: parts before it is over its total (Room), and squares that may
// still turn to water before it can no longer reach it (Slack). Lines without a total take any.
// For the lines crossing a row (the columns) and those crossing a column (the rows), the same as
// masks over the positions: no room, and slack of at most 0, 1 or 2.
struct TLineSlack {
    std::array<int, MaxLines> Room{}, Slack{};
    std::array<TMask, 2> NoRoom{}, Slack0{}, Slack1{}, Slack2{};  // [0]: the columns, [1]: the rows

    explicit TLineSlack(const TBoard& B)
    {
        for (int L = 0; L < B.Lines(); ++L) {
            const int T = B.Total(L), Ships = B.PartsIn(L);
            const int R = T == UnknownTotal ? MaxSide : T - Ships;
            const int S = T == UnknownTotal ? MaxSide : Ships + B.OpenIn(L) - T;
            Room[At(L)] = R;
            Slack[At(L)] = S;
            const std::size_t Side = B.IsRow(L) ? 1 : 0;
            const TMask Here = Bit(B.PosInCross(L));
            if (R <= 0)
                NoRoom[Side] |= Here;
            if (S <= 0)
                Slack0[Side] |= Here;
            if (S <= 1)
                Slack1[Side] |= Here;
            if (S <= 2)
                Slack2[Side] |= Here;
        }
    }
};

// Bit a of the result is bit a + j of m (j may be -1).
TMask Shifted(TMask m, int j) { return static_cast<TMask>(j >= 0 ? m >> j : m << -j); }

// One line, read once for every length: the conditions of a placement along it that are the same
// for every start, as masks of the positions where they fail.
struct TLineView {
    int L = 0, Before = -1, After = -1;
    TMask Full = 0, Ships = 0, Sea = 0, Open = 0;
    // What this line and the lines beside it can take (TLineSlack; a line beside it that is over its
    // total takes nothing), and the squares of those lines that are open, or water or off the board.
    int Room = 0, Slack = 0, SlackBefore = MaxSide, SlackAfter = MaxSide;
    TMask OpenBefore = 0, OpenAfter = 0, ShutBefore = 0xFFFF, ShutAfter = 0xFFFF;
    TMask NearShips = 0;   // parts in the lines beside it
    TMask NoNewPart = 0;   // open squares whose crossing line is full
    TMask NoShipHere = 0;  // squares whose crossing line cannot lose the two squares beside the ship
    TMask NoEndHere = 0;   // ... or the three squares at an end of it

    void Read(const TBoard& B, const TLineSlack& Lines, int Line)
    {
        L = Line;
        Before = B.Parallel(L, -1);
        After = B.Parallel(L, 1);
        Full = B.Full(L);
        Ships = B.ShipOf(L);
        Sea = B.WaterOf(L);
        Open = B.Open(L);
        Room = Lines.Room[At(L)];
        Slack = Lines.Slack[At(L)];
        if (Before >= 0) {
            NearShips |= B.ShipOf(Before);
            OpenBefore = B.Open(Before);
            ShutBefore = B.WaterOf(Before);
            SlackBefore = Lines.Room[At(Before)] < 0 ? -1 : Lines.Slack[At(Before)];
        }
        if (After >= 0) {
            NearShips |= B.ShipOf(After);
            OpenAfter = B.Open(After);
            ShutAfter = B.WaterOf(After);
            SlackAfter = Lines.Room[At(After)] < 0 ? -1 : Lines.Slack[At(After)];
        }
        // The crossing line at a position loses the open squares beside the ship there (and the
        // square itself at an end); it cannot lose more than its slack.
        const std::size_t Side = B.IsRow(L) ? 0 : 1;
        const TMask One = static_cast<TMask>(OpenBefore | OpenAfter), Two = static_cast<TMask>(OpenBefore & OpenAfter);
        NoNewPart = static_cast<TMask>(Open & Lines.NoRoom[Side]);
        NoShipHere = static_cast<TMask>((Lines.Slack0[Side] & One) | (Lines.Slack1[Side] & Two));
        const TMask AnyAtEnd = static_cast<TMask>(One | Open);
        const TMask TwoAtEnd = static_cast<TMask>(Two | (One & Open));
        const TMask ThreeAtEnd = static_cast<TMask>(Two & Open);
        NoEndHere = static_cast<TMask>((Lines.Slack0[Side] & AnyAtEnd) | (Lines.Slack1[Side] & TwoAtEnd) |
                                       (Lines.Slack2[Side] & ThreeAtEnd));
    }

    // The starts of ships of each length k that pass every condition read from the masks ([k]);
    // without Lines, those of the water, the other ships and the shapes shown only. The lengths
    // are taken in turn, each from the runs of the one before.
    std::array<TMask, MaxShipLength + 1> Starts(const TBoard& B, bool Lines = true) const
    {
        const TFacts& F = B.Facts();
        // The squares a ship may cover (no water, no part beside them across the line), and those
        // just beyond its ends that may not stay open (a part there, or a crossing line's slack).
        TMask Body = static_cast<TMask>(Full & ~Sea & ~(NearShips | NearShips << 1 | NearShips >> 1));
        TMask Beyond = Ships;
        if (Lines) {
            Body &= static_cast<TMask>(~(NoNewPart | NoShipHere));
            Beyond |= NoEndHere;
        }
        std::array<TMask, MaxShipLength + 1> Found{};
        TMask Run = Body, Middles = 0xFFFF;
        for (int k = 1; k <= MaxShipLength; ++k) {
            if (k >= 2)
                Run &= Shifted(Body, k - 1);
            if (k >= 3)
                Middles &= Shifted(F.AllowMiddle[At(L)], k - 2);
            const TMask Ends = static_cast<TMask>(Run & ~(Beyond << 1) & ~Shifted(Beyond, k));
            Found[At(k)] = k == 1 ? static_cast<TMask>(Ends & F.AllowSingle[At(L)])
                                  : static_cast<TMask>(Ends & Middles & F.AllowFront[At(L)] & Shifted(F.AllowLast[At(L)], k - 1));
        }
        return Found;
    }

    // The starts of the ships already finished there, per length (one square: shut in across the
    // line too): parts all along, and water or the edge at both ends.
    std::array<TMask, MaxShipLength + 1> Finished() const
    {
        const TMask Shut = static_cast<TMask>(Sea | ~Full);
        std::array<TMask, MaxShipLength + 1> Found{};
        TMask Run = Ships;
        for (int k = 1; k <= MaxShipLength; ++k) {
            if (k >= 2)
                Run &= Shifted(Ships, k - 1);
            Found[At(k)] = static_cast<TMask>(Run & ((Shut << 1) | 1u) & Shifted(Shut, k));
        }
        Found[1] &= static_cast<TMask>(ShutBefore & ShutAfter);
        return Found;
    }

    // Whether the lines can take any ship of k squares along this one that passed the masks and
    // is not finished: room for k parts, and slack for the two squares at its ends and the k + 2
    // beside it in each line next to it.
    bool Roomy(int k) const { return Room >= k && Slack >= 2 && SlackBefore >= k + 2 && SlackAfter >= k + 2; }

    // For a start that passed the masks and is no finished ship: whether this line and the lines
    // beside it can take the parts and the water.
    bool Takes(int a, int k) const
    {
        const TMask m = Span(a, k);
        const TMask Ends = static_cast<TMask>(Beside(m, Full) & ~m);
        if (Count(static_cast<TMask>(m & ~Ships)) > Room || Count(static_cast<TMask>(Ends & Open)) > Slack)
            return false;
        const TMask Around = static_cast<TMask>(m | Ends);
        return Count(static_cast<TMask>(Around & OpenBefore)) <= SlackBefore &&
               Count(static_cast<TMask>(Around & OpenAfter)) <= SlackAfter;
    }
};

// The lines a ship of k squares from a along View's line would break, when it breaks none of the
// other rules.
std::vector<TLineFault> FaultsOf(const TBoard& B, const TLineView& View, int a, int k)
{
    std::vector<TLineFault> Faults;
    auto Add = [&](int Line, bool Over) {
        const TLineFault Fault{Line, Over};
        if (std::find(Faults.begin(), Faults.end(), Fault) == Faults.end())
            Faults.push_back(Fault);
    };
    const TMask m = Span(a, k);
    for (TMask Full = static_cast<TMask>(m & View.NoNewPart); Full; Full &= static_cast<TMask>(Full - 1))
        Add(B.Cross(View.L, std::countr_zero(Full)), true);
    for (TMask Short = static_cast<TMask>(m & View.NoShipHere); Short; Short &= static_cast<TMask>(Short - 1))
        Add(B.Cross(View.L, std::countr_zero(Short)), false);
    for (const int End : {a - 1, a + k})
        if (End >= 0 && (View.NoEndHere >> End & 1u))
            Add(B.Cross(View.L, End), false);
    const TMask Ends = static_cast<TMask>(Beside(m, View.Full) & ~m);
    if (Count(static_cast<TMask>(m & ~View.Ships)) > View.Room)
        Add(View.L, true);
    if (Count(static_cast<TMask>(Ends & View.Open)) > View.Slack)
        Add(View.L, false);
    const TMask Around = static_cast<TMask>(m | Ends);
    if (Count(static_cast<TMask>(Around & View.OpenBefore)) > View.SlackBefore)
        Add(View.Before, false);
    if (Count(static_cast<TMask>(Around & View.OpenAfter)) > View.SlackAfter)
        Add(View.After, false);
    return Faults;
}

// Everything the placements along View's line depend on, in four words: its masks, the slack of
// the lines it and its neighbours can give up to a ship of five (more is as good as five plus
// two), the lengths with a ship left, and the line itself: which it is, its length and the shapes
// shown in it. Nothing of the solve is left out, so an entry serves every solve on the thread
// whose line looks the same, as the ways of a line do (Memo.h).
std::array<std::uint64_t, 4> KeyOf(const TBoard& B, const TLineView& View, unsigned Lengths)
{
    auto Small = [](int Slack) { return static_cast<std::uint64_t>(std::clamp(Slack, -1, MaxShipLength + 2) + 1); };
    const TFacts& F = B.Facts();
    const std::size_t L = At(View.L);
    return {std::uint64_t{View.Ships} | std::uint64_t{View.Sea} << 16 | std::uint64_t{View.NearShips} << 32 |
                std::uint64_t{View.NoNewPart} << 48,
            std::uint64_t{View.NoShipHere} | std::uint64_t{View.NoEndHere} << 16 | std::uint64_t{View.OpenBefore} << 32 |
                std::uint64_t{View.OpenAfter} << 48,
            std::uint64_t{View.ShutBefore} | std::uint64_t{View.ShutAfter} << 16 | Small(View.Room) << 32 |
                Small(View.Slack) << 36 | Small(View.SlackBefore) << 40 | Small(View.SlackAfter) << 44 |
                std::uint64_t{Lengths} << 48 | static_cast<std::uint64_t>(View.L) << 54 |
                std::uint64_t{B.IsRow(View.L)} << 59 | static_cast<std::uint64_t>(B.Len(View.L)) << 60,
            std::uint64_t{F.AllowFront[L]} | std::uint64_t{F.AllowMiddle[L]} << 16 | std::uint64_t{F.AllowLast[L]} << 32 |
                std::uint64_t{F.AllowSingle[L]} << 48};
}

// The starts of the legal placements along View's line, per length with a ship left; and at [0]
// the squares they cover.
std::array<TMask, MaxShipLength + 1> StartsAlong(const TBoard& B, const TLineView& View, unsigned Lengths)
{
    const std::array<std::uint64_t, 4> Key = KeyOf(B, View, Lengths);
    TPlaceLineMemo& Slot = SharedPlaceLineMemo(Key);
    if (Slot.Key == Key)
        return Slot.Starts;
    const std::array<TMask, MaxShipLength + 1> Starts = View.Starts(B), Finished = View.Finished();
    std::array<TMask, MaxShipLength + 1> Found{};
    for (int k = 1; k <= MaxShipLength; ++k) {
        if (!(Lengths >> k & 1u) || (k == 1 && !B.IsRow(View.L)))
            continue;
        TMask Legal = static_cast<TMask>(Starts[At(k)] & ~Finished[At(k)]);
        if (!View.Roomy(k))
            for (TMask m = Legal; m; m &= static_cast<TMask>(m - 1))
                if (!View.Takes(std::countr_zero(m), k))
                    Legal &= static_cast<TMask>(~(m & -m));
        Found[At(k)] = Legal;
        for (int j = 0; j < k; ++j)
            Found[0] |= static_cast<TMask>(Legal << j);
    }
    Slot = {Key, Found};
    return Found;
}

// The lengths with a ship left, as bits.
unsigned LengthsLeft(const TBoard& B)
{
    unsigned Lengths = 0;
    for (int k = 1; k <= MaxShipLength; ++k)
        if (B.FleetState().Remaining[At(k)] > 0)
            Lengths |= 1u << k;
    return Lengths;
}

// Whether line L's starts are the ones Memo holds: the line and the lines beside it are as they
// were, and so is the slack of the lines crossing them wherever one of the three is open (Moved:
// the crossing lines whose slack is not). Those are all a line's starts depend on.
bool SameStarts(const TBoard& B, const TPlacesMemo& Memo, int L, TMask Moved)
{
    TMask Open = 0;
    for (const int Line : {B.Parallel(L, -1), L, B.Parallel(L, 1)}) {
        if (Line < 0)
            continue;
        if (Memo.Ship[At(Line)] != B.ShipOf(Line) || Memo.Water[At(Line)] != B.WaterOf(Line))
            return false;
        Open |= B.Open(Line);
    }
    return (Moved & Open) == 0;
}

// The starts of the legal placements along every line (TPlaces::Starts), found again only for
// the lines that changed since Memo's position.
void FindStarts(const TBoard& B, TPlacesMemo& Memo)
{
    const TLineSlack Slack(B);
    const unsigned Lengths = LengthsLeft(B);
    const bool Reuse = Memo.Valid && Memo.Lengths == Lengths;
    std::array<TMask, 2> Moved{};
    for (std::size_t Side = 0; Side < 2; ++Side)
        Moved[Side] = static_cast<TMask>((Memo.NoRoom[Side] ^ Slack.NoRoom[Side]) | (Memo.Slack0[Side] ^ Slack.Slack0[Side]) |
                                         (Memo.Slack1[Side] ^ Slack.Slack1[Side]) | (Memo.Slack2[Side] ^ Slack.Slack2[Side]));
    for (int L = 0; L < B.Lines(); ++L) {
        if (Reuse && SameStarts(B, Memo, L, Moved[B.IsRow(L) ? 0 : 1]))
            continue;
        TLineView View;
        View.Read(B, Slack, L);
        Memo.Places.Starts[At(L)] = StartsAlong(B, View, Lengths);
    }
    Memo.Lengths = Lengths;
    Memo.NoRoom = Slack.NoRoom;
    Memo.Slack0 = Slack.Slack0;
    Memo.Slack1 = Slack.Slack1;
    Memo.Slack2 = Slack.Slack2;
}

} // namespace

const TPlaces& PlacesOf(const TBoard& B)
{
    TPlacesMemo& Memo = B.Memo().Places;
    bool Same = Memo.Valid;
    for (int L = 0; L < B.Lines() && Same; ++L)
        Same = Memo.Ship[At(L)] == B.ShipOf(L) && Memo.Water[At(L)] == B.WaterOf(L);
    if (!Same) {
        FindStarts(B, Memo);
        for (int L = 0; L < B.Lines(); ++L) {
            Memo.Ship[At(L)] = B.ShipOf(L);
            Memo.Water[At(L)] = B.WaterOf(L);
        }
        Memo.Valid = true;
    }
    return Memo.Places;
}

std::vector<TLineFault> NoFitFaults(const TBoard& B, int c, int r)
{
    const TLineSlack Slack(B);
    const TFleetState& Fleet = B.FleetState();
    // What each placement over the square that only the lines rule out would break.
    std::vector<std::vector<TLineFault>> Each;
    for (const bool Along : {true, false}) {
        const int L = Along ? B.RowLine(r) : B.ColLine(c), p = Along ? c : r;
        TLineView View;
        View.Read(B, Slack, L);
        for (int k = Along ? 1 : 2; k <= MaxShipLength; ++k) {
            if (Fleet.Remaining[At(k)] <= 0)
                continue;
            const TMask Starts = static_cast<TMask>(View.Starts(B, false)[At(k)] & ~View.Finished()[At(k)]);
            for (int a = std::max(0, p - k + 1); a <= p && a + k <= B.Len(L); ++a)
                if (Starts >> a & 1u)
                    Each.push_back(FaultsOf(B, View, a, k));
        }
    }
    // As few faults as tell why none of them fits: each time the one most of the rest share.
    std::vector<TLineFault> Chosen;
    while (!Each.empty()) {
        std::vector<std::pair<TLineFault, int>> Tally;
        for (const std::vector<TLineFault>& Faults : Each)
            for (const TLineFault& Fault : Faults) {
                auto It = std::find_if(Tally.begin(), Tally.end(), [&](const auto& T) { return T.first == Fault; });
                if (It == Tally.end())
                    Tally.emplace_back(Fault, 1);
                else
                    ++It->second;
            }
        if (Tally.empty())
            break;  // a placement no line rules out: it would fit
        const auto Best = std::max_element(Tally.begin(), Tally.end(), [](const auto& x, const auto& y) {
            if (x.second != y.second)
                return x.second < y.second;
            return x.first.Line != y.first.Line ? x.first.Line > y.first.Line : x.first.Over < y.first.Over;
        });
        Chosen.push_back(Best->first);
        std::erase_if(Each, [&](const std::vector<TLineFault>& Faults) {
            return std::find(Faults.begin(), Faults.end(), Best->first) != Faults.end();
        });
    }
    std::sort(Chosen.begin(), Chosen.end(),
              [](const TLineFault& x, const TLineFault& y) { return x.Line != y.Line ? x.Line < y.Line : x.Over > y.Over; });
    return Chosen;
}

} // namespace skerrow::logic
