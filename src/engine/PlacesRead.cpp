// Reading the legal placements found: how many there are of a length, each of them, the squares
// they cover, a placement's shape and its words.
#include "engine/Placements.h"

#include "engine/Wording.h"

#include <algorithm>
#include <bit>

namespace skerrow::logic {

namespace {

std::size_t At(int i) { return static_cast<std::size_t>(i); }

} // namespace

// Lines are added whole and the loop stops once Found passes Most, so a result above Most tells
// only that there are more than Most, not how many.
int PlaceCount(const TBoard& B, const TPlaces& Places, int k, int Most)
{
    int Found = 0;
    for (int L = 0; L < B.Lines() && Found <= Most; ++L)
        Found += Count(Places.Starts[At(L)][At(k)]);
    return Found;
}

std::vector<TPlace> PlacesOfLength(const TBoard& B, const TPlaces& Places, int k)
{
    std::vector<TPlace> Found;
    for (int L = 0; L < B.Lines(); ++L)
        for (TMask m = Places.Starts[At(L)][At(k)]; m; m &= static_cast<TMask>(m - 1))
            Found.push_back(PlaceAt(L, m, k));
    return Found;
}

TRows Coverable(const TBoard& B, const TPlaces& Places)
{
    TRows Rows{};
    for (int L = 0; L < B.Lines(); ++L) {
        // Entry 0, which no ship length uses, is read here as the squares covered on the line, not
        // as starts.
        TMask Cover = Places.Starts[At(L)][0];
        if (B.IsRow(L)) {
            Rows[At(L)] |= Cover;
            continue;
        }
        for (const TMask Column = Bit(L - B.H()); Cover; Cover &= static_cast<TMask>(Cover - 1))
            Rows[At(std::countr_zero(Cover))] |= Column;
    }
    return Rows;
}

void ShapeOf(const TBoard& B, const TPlace& P, TRows& Cover, TRows& Halo)
{
    Cover.fill(0);
    Halo.fill(0);
    const int L = P.Line, a = P.Start, k = P.Len;
    // For a row ship with Start 2 and Len 3, m is bits 2-4 and Wide bits 1-5. Its own row gets
    // halo bits 1 and 5, the rows above and below all of Wide.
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
    // Runs from the row before the ship to the row after it, cut at the board's edges: Start 0 and
    // Len 3 give rows 0 to 3.
    for (int r = std::max(a - 1, 0); r <= std::min(a + k, B.H() - 1); ++r) {
        const bool OnShip = r >= a && r < a + k;
        Cover[At(r)] = OnShip ? Column : TMask{0};
        Halo[At(r)] = OnShip ? static_cast<TMask>(Wide & ~Column) : Wide;
    }
}

std::string PlaceText(const TBoard& B, const TPlace& P)
{
    const TPiece AsPiece{static_cast<std::int8_t>(B.ColAt(P.Line, P.Start)),
                         static_cast<std::int8_t>(B.RowAt(P.Line, P.Start)), P.Len,
                         B.IsRow(P.Line) ? TDir::Across : TDir::Down};
    return PieceText(AsPiece);
}

} // namespace skerrow::logic
