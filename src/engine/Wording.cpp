// Words for the steps' sentences.
#include "engine/Wording.h"

#include <cctype>

namespace skerrow::logic {

std::string LineName(const TBoard& B, int L)
{
    return B.IsRow(L) ? "row " + std::to_string(L + 1) : "column " + std::to_string(L - B.H() + 1);
}

std::string Capitalised(std::string Text)
{
    if (!Text.empty())
        Text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(Text[0])));
    return Text;
}

std::string PartsText(int N) { return std::to_string(N) + (N == 1 ? " ship part" : " ship parts"); }

std::string ShipText(int Length)
{
    return Length == 1 ? "one-square ship" : "ship of " + std::to_string(Length) + " squares";
}

std::string SquareText(int c, int r) { return SquareName(c + 1, r + 1); }

std::string SquaresText(const std::vector<TPlacement>& From1)
{
    std::string Text;
    for (std::size_t i = 0; i < From1.size(); ++i) {
        if (i > 0)
            Text += i + 1 == From1.size() ? " and " : ", ";
        Text += SquareName(From1[i].Col, From1[i].Row);
    }
    return Text;
}

std::string PieceText(const TPiece& P)
{
    if (P.Len == 1)
        return SquareText(P.Col, P.Row);
    const bool Across = P.Dir == TDir::Across;
    return SquareText(P.Col, P.Row) + "-" +
           SquareText(P.Col + (Across ? P.Len - 1 : 0), P.Row + (Across ? 0 : P.Len - 1));
}

std::string WhyText(const TBoard& B, const TWhy& Why)
{
    const std::string Here = Why.Col >= 0 ? SquareText(Why.Col, Why.Row) : std::string();
    const std::string Line = Why.Line >= 0 ? LineName(B, Why.Line) : std::string();
    switch (Why.Fault) {
    case TFault::None: return "nothing would be wrong";
    case TFault::Conflict: return Here + " would have to be both ship and water";
    case TFault::LineOver: return Line + " would hold more than its " + PartsText(Why.N);
    case TFault::LineShort: return Line + " could no longer reach its " + PartsText(Why.N);
    case TFault::Touching:
        return "the ship parts at " + Here + " and " + SquareText(Why.Col2, Why.Row2) + " would touch";
    case TFault::Shape: return "the part shown at " + Here + " could not be completed";
    case TFault::TooManyParts: return "there would be more than the fleet's " + PartsText(Why.N);
    case TFault::TooLong:
        return "the ship from " + Here + " would be " + std::to_string(Why.N) + " squares long, longer than any ship";
    case TFault::TooManyShips: return "there would be one " + ShipText(Why.N) + " more than the fleet has";
    case TFault::NoShipLeft: return "no ship left could hold the part at " + Here;
    case TFault::NoRoom: return "the ships of " + std::to_string(Why.N) + " squares left would not all fit";
    case TFault::NoWay: return Line + " could not take its parts in any way";
    case TFault::FleetShort: return "a " + ShipText(Why.N) + " would be missing";
    }
    return "the position would break a rule";
}

std::string FoundText(const TBoard& B, int L, TMask m)
{
    const TMask Found = static_cast<TMask>(m & B.ShipOf(L) & B.Facts().Found[static_cast<std::size_t>(L)]);
    if (!Found)
        return {};
    return SquaresText(LineSquares(B, L, Found)) + ", found before but not placed yet";
}

std::vector<TPlacement> SquaresOf(const std::array<TMask, MaxSide>& Rows, int H)
{
    std::vector<TPlacement> Squares;
    for (int r = 0; r < H; ++r)
        for (TMask m = Rows[static_cast<std::size_t>(r)]; m; m &= static_cast<TMask>(m - 1))
            Squares.push_back({std::countr_zero(m) + 1, r + 1, pkNone});
    return Squares;
}

std::vector<TPlacement> LineSquares(const TBoard& B, int L, TMask m)
{
    std::vector<TPlacement> Squares;
    for (; m; m &= static_cast<TMask>(m - 1)) {
        const int p = std::countr_zero(m);
        Squares.push_back({B.ColAt(L, p) + 1, B.RowAt(L, p) + 1, pkNone});
    }
    return Squares;
}

} // namespace skerrow::logic
