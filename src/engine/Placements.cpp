// Legal placements of the ships that are left.
#include "engine/Placements.h"

#include "engine/Wording.h"

namespace skerrow::logic {

namespace {

std::size_t At(int i) { return static_cast<std::size_t>(i); }

// Whether line L, given AddShip more parts and AddWater more water, can still meet its total.
bool LineStaysPossible(const TBoard& B, int L, TMask AddShip, TMask AddWater)
{
    const int T = B.Total(L);
    if (T == UnknownTotal)
        return true;
    const int Ships = Count(static_cast<TMask>(B.ShipOf(L) | AddShip));
    return Ships <= T && Ships + Count(static_cast<TMask>(B.Open(L) & ~(AddShip | AddWater))) >= T;
}

bool Finished(const TBoard& B, int L, int a, int k, TMask m, TMask Ends)
{
    if ((B.ShipOf(L) & m) != m || (Ends & ~B.WaterOf(L)) != 0)
        return false;
    if (k >= 2)
        return true;
    const int Before = B.Parallel(L, -1), After = B.Parallel(L, 1);
    return (Before < 0 || (B.WaterOf(Before) >> a & 1u)) && (After < 0 || (B.WaterOf(After) >> a & 1u));
}

bool ShapesFit(const TBoard& B, int L, int a, int k)
{
    const TFacts& F = B.Facts();
    if (k == 1)
        return F.AllowSingle[At(L)] >> a & 1u;
    const TMask Inner = Span(a + 1, k - 2);
    return (F.AllowFront[At(L)] >> a & 1u) && (F.AllowLast[At(L)] >> (a + k - 1) & 1u) &&
           (F.AllowMiddle[At(L)] & Inner) == Inner;
}

// The lines crossing L from a - 1 to a + k: each gains a part where the ship lies, and water
// beside it (or all three squares at the ends).
bool CrossingLinesStayPossible(const TBoard& B, int L, int a, int k, TMask New)
{
    const int i = B.PosInCross(L);
    for (int q = std::max(a - 1, 0); q <= std::min(a + k, B.Len(L) - 1); ++q) {
        const int X = B.Cross(L, q);
        const bool OnShip = q >= a && q < a + k;
        const TMask Add = OnShip && (New >> q & 1u) ? Bit(i) : TMask{0};
        const TMask Around = Beside(Bit(i), B.Full(X));
        if (!LineStaysPossible(B, X, Add, OnShip ? Around : static_cast<TMask>(Around | Bit(i))))
            return false;
    }
    return true;
}

} // namespace

bool Fits(const TBoard& B, int L, int a, int k)
{
    const TMask Full = B.Full(L), m = Span(a, k);
    if (a + k > B.Len(L) || (B.WaterOf(L) & m))
        return false;
    const TMask Ends = static_cast<TMask>(Beside(m, Full) & ~m);
    if (B.ShipOf(L) & Ends)
        return false;
    const TMask Around = static_cast<TMask>(m | Ends);
    const int Before = B.Parallel(L, -1), After = B.Parallel(L, 1);
    if ((Before >= 0 && (B.ShipOf(Before) & Around)) || (After >= 0 && (B.ShipOf(After) & Around)))
        return false;
    if (Finished(B, L, a, k, m, Ends) || !ShapesFit(B, L, a, k))
        return false;
    const TMask New = static_cast<TMask>(m & ~B.ShipOf(L));
    if (!LineStaysPossible(B, L, New, Ends))
        return false;
    for (int P : {Before, After})
        if (P >= 0 && !LineStaysPossible(B, P, 0, Around))
            return false;
    return CrossingLinesStayPossible(B, L, a, k, New);
}

void FindPlaces(const TBoard& B, TPlaces& Out)
{
    const TFleetState& Fleet = B.FleetState();
    Out.Count = 0;
    for (int k = 1; k <= MaxShipLength; ++k) {
        Out.From[At(k)] = Out.Count;
        if (Fleet.Remaining[At(k)] <= 0)
            continue;
        const int Lines = k == 1 ? B.H() : B.Lines();
        for (int L = 0; L < Lines; ++L)
            for (int a = 0; a + k <= B.Len(L); ++a)
                if (Fits(B, L, a, k))
                    Out.Items[At(Out.Count++)] = {static_cast<std::int8_t>(L), static_cast<std::int8_t>(a),
                                                  static_cast<std::int8_t>(k)};
    }
    Out.From[MaxShipLength + 1] = Out.Count;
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
