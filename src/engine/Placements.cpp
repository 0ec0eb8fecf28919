// Legal placements of the ships that are left.
#include "engine/Placements.h"

#include "engine/Memo.h"

#include "engine/Wording.h"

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
            const int T = B.Total(L), Ships = Count(B.ShipOf(L));
            const int R = T == UnknownTotal ? MaxSide : T - Ships;
            const int S = T == UnknownTotal ? MaxSide : Ships + Count(B.Open(L)) - T;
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
    // Whether line L can take NewShips more parts (open squares) and NewWater more water.
    bool Takes(const TBoard& B, int L, TMask NewShips, TMask NewWater) const
    {
        return Count(NewShips) <= Room[At(L)] && Count(static_cast<TMask>(NewWater & B.Open(L))) <= Slack[At(L)];
    }
};

// Bit a of the result is bit a + j of m (j may be -1).
TMask Shifted(TMask m, int j) { return static_cast<TMask>(j >= 0 ? m >> j : m << -j); }

// One line, read once for every length: the conditions of a placement along it that are the same
// for every start, as masks of the positions where they fail.
struct TLineView {
    int L = 0, Before = -1, After = -1;
    TMask Ships = 0, Sea = 0, Open = 0;
    TMask NearShips = 0;   // parts in the lines beside it
    TMask NoNewPart = 0;   // open squares whose crossing line is full
    TMask NoShipHere = 0;  // squares whose crossing line cannot lose the two squares beside the ship
    TMask NoEndHere = 0;   // ... or the three squares at an end of it

    void Read(const TBoard& B, const TLineSlack& Lines, int Line)
    {
        L = Line;
        Before = B.Parallel(L, -1);
        After = B.Parallel(L, 1);
        Ships = B.ShipOf(L);
        Sea = B.WaterOf(L);
        Open = B.Open(L);
        TMask OpenBefore = 0, OpenAfter = 0;
        if (Before >= 0) {
            NearShips |= B.ShipOf(Before);
            OpenBefore = B.Open(Before);
        }
        if (After >= 0) {
            NearShips |= B.ShipOf(After);
            OpenAfter = B.Open(After);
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

    // The starts of ships of k squares that pass every condition read from the masks.
    TMask Starts(const TBoard& B, int k) const
    {
        const TFacts& F = B.Facts();
        const TMask Dry = static_cast<TMask>(B.Full(L) & ~Sea);
        TMask Starts = Dry;
        for (int j = 1; j < k; ++j)
            Starts &= Shifted(Dry, j);
        Starts &= static_cast<TMask>(~Shifted(Ships, -1) & ~Shifted(Ships, k));
        for (int j = -1; j <= k; ++j)
            Starts &= static_cast<TMask>(~Shifted(NearShips, j));
        for (int j = 0; j < k; ++j)
            Starts &= static_cast<TMask>(~Shifted(static_cast<TMask>(NoNewPart | NoShipHere), j));
        Starts &= static_cast<TMask>(~Shifted(NoEndHere, -1) & ~Shifted(NoEndHere, k));
        if (k == 1)
            return static_cast<TMask>(Starts & F.AllowSingle[At(L)]);
        Starts &= static_cast<TMask>(F.AllowFront[At(L)] & Shifted(F.AllowLast[At(L)], k - 1));
        for (int j = 1; j < k - 1; ++j)
            Starts &= Shifted(F.AllowMiddle[At(L)], j);
        return Starts;
    }

    // A ship already finished there (one square: shut in across the line too).
    bool Finished(const TBoard& B, TMask m, TMask Ends, int a, int k) const
    {
        if ((Ships & m) != m || (Ends & ~Sea) != 0)
            return false;
        if (k >= 2)
            return true;
        return (Before < 0 || (B.WaterOf(Before) >> a & 1u)) && (After < 0 || (B.WaterOf(After) >> a & 1u));
    }

    // The rest of the conditions, for a start that passed the masks: not finished, and this line
    // and the lines beside it can take the parts and the water.
    bool Fits(const TBoard& B, const TLineSlack& Lines, int a, int k) const
    {
        const TMask m = Span(a, k);
        const TMask Ends = static_cast<TMask>(Beside(m, B.Full(L)) & ~m);
        if (Finished(B, m, Ends, a, k) || !Lines.Takes(B, L, static_cast<TMask>(m & ~Ships), Ends))
            return false;
        const TMask Around = static_cast<TMask>(m | Ends);
        return (Before < 0 || Lines.Takes(B, Before, 0, Around)) && (After < 0 || Lines.Takes(B, After, 0, Around));
    }
};

void FindPlaces(const TBoard& B, TPlaces& Out)
{
    const TFleetState& Fleet = B.FleetState();
    const TLineSlack Slack(B);
    std::array<TLineView, MaxLines> Views{};
    for (int L = 0; L < B.Lines(); ++L)
        Views[At(L)].Read(B, Slack, L);
    Out.Count = 0;
    for (int k = 1; k <= MaxShipLength; ++k) {
        Out.From[At(k)] = Out.Count;
        if (Fleet.Remaining[At(k)] <= 0)
            continue;
        for (int L = 0; L < (k == 1 ? B.H() : B.Lines()); ++L) {
            const TLineView& View = Views[At(L)];
            for (TMask Starts = View.Starts(B, k); Starts; Starts &= static_cast<TMask>(Starts - 1)) {
                const int a = std::countr_zero(Starts);
                if (View.Fits(B, Slack, a, k))
                    Out.Items[At(Out.Count++)] = {static_cast<std::int8_t>(L), static_cast<std::int8_t>(a),
                                                  static_cast<std::int8_t>(k)};
            }
        }
    }
    Out.From[MaxShipLength + 1] = Out.Count;
}

} // namespace

const TPlaces& PlacesOf(const TBoard& B)
{
    TPlacesMemo& Memo = B.Memo().Places;
    bool Same = Memo.Valid;
    for (int L = 0; L < B.Lines() && Same; ++L)
        Same = Memo.Ship[At(L)] == B.ShipOf(L) && Memo.Water[At(L)] == B.WaterOf(L);
    if (!Same) {
        FindPlaces(B, Memo.Places);
        for (int L = 0; L < B.Lines(); ++L) {
            Memo.Ship[At(L)] = B.ShipOf(L);
            Memo.Water[At(L)] = B.WaterOf(L);
        }
        Memo.Valid = true;
    }
    return Memo.Places;
}

void ShapeOf(const TBoard& B, const TPlace& P, TRows& Cover, TRows& Halo)
{
    Cover.fill(0);
    Halo.fill(0);
    const int L = P.Line, a = P.Start, k = P.Len;
    const TMask m = Span(a, k);
    if (B.IsRow(L)) {
        const TMask Full = B.Full(L);
        const TMask Wide = static_cast<TMask>(m | Beside(m, Full));
        Cover[At(L)] = m;
        Halo[At(L)] = static_cast<TMask>(Wide & ~m);
        if (L > 0)
            Halo[At(L - 1)] = Wide;
        if (L + 1 < B.H())
            Halo[At(L + 1)] = Wide;
        return;
    }
    const int c = L - B.H();
    const TMask Column = Bit(c), Wide = static_cast<TMask>(Column | Beside(Column, B.Full(B.RowLine(0))));
    for (int r = std::max(a - 1, 0); r <= std::min(a + k, B.H() - 1); ++r) {
        const bool OnShip = r >= a && r < a + k;
        Cover[At(r)] = OnShip ? Column : TMask{0};
        Halo[At(r)] = OnShip ? static_cast<TMask>(Wide & ~Column) : Wide;
    }
}

bool Holds(const TBoard& B, const TPlace& P, const TPiece& Piece)
{
    const int Last = P.Start + P.Len - 1;
    if (Piece.Dir == TDir::Lone) {
        if (P.Line == B.RowLine(Piece.Row))
            return P.Start <= Piece.Col && Piece.Col <= Last;
        return P.Line == B.ColLine(Piece.Col) && P.Start <= Piece.Row && Piece.Row <= Last;
    }
    const int a = PieceStart(Piece);
    return P.Line == PieceLine(B, Piece) && P.Start <= a && a + Piece.Len - 1 <= Last;
}

std::string PlaceText(const TBoard& B, const TPlace& P)
{
    const TPiece AsPiece{static_cast<std::int8_t>(B.ColAt(P.Line, P.Start)),
                         static_cast<std::int8_t>(B.RowAt(P.Line, P.Start)), P.Len,
                         B.IsRow(P.Line) ? TDir::Across : TDir::Down};
    return PieceText(AsPiece);
}

} // namespace skerrow::logic
