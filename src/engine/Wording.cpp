// Words for the steps' sentences.
#include "engine/Wording.h"

#include <cctype>

namespace skerrow::logic {

// Lines count the rows first and then the columns. With 10 rows, L = 3 is row 4 and L = 12 is
// column 3.
std::string LineName(const TBoard& B, int L)
{
    return B.IsRow(L) ? Fill(Words("Reasoning", "row %1"), {std::to_string(L + 1)})
                      : Fill(Words("Reasoning", "column %1"), {std::to_string(L - B.H() + 1)});
}

std::string Capitalised(std::string Text)
{
    // toupper is undefined for negative values, hence the cast to unsigned char first.
    if (!Text.empty())
        Text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(Text[0])));
    return Text;
}

std::string PartsText(int N)
{
    return Fill(N == 1 ? Words("Reasoning", "%1 ship part") : Words("Reasoning", "%1 ship parts"), {std::to_string(N)});
}

// Carries no article, since callers put it into phrases such as "a %1", "no %1 is" and "every %1".
std::string ShipText(int Length)
{
    return Length == 1 ? Words("Reasoning", "one-square ship")
                       : Fill(Words("Reasoning", "ship of %1 squares"), {std::to_string(Length)});
}

std::string SquareText(int c, int r) { return SquareName(c + 1, r + 1); }

// These squares already count from 1, as LineSquares and SquaresOf return them, so they go to
// SquareName directly; SquareText would add one again.
std::string SquaresText(const std::vector<TPlacement>& From1)
{
    std::vector<std::string> Names;
    Names.reserve(From1.size());
    for (const TPlacement& Square : From1)
        Names.push_back(SquareName(Square.Col, Square.Row));
    return ListText(Names);
}

std::string ListText(const std::vector<std::string>& Items, bool Or)
{
    if (Items.empty())
        return {};
    std::string Text = Items.front();
    // Stops before the last item, which the joining word takes: A, B, C becomes "A, B" here and
    // "A, B and C" below.
    for (std::size_t i = 1; i + 1 < Items.size(); ++i)
        Text = Fill(Words("Reasoning", "%1, %2"), {Text, Items[i]});
    if (Items.size() > 1)
        Text = Fill(Or ? Words("Reasoning", "%1 or %2") : Words("Reasoning", "%1 and %2"), {Text, Items.back()});
    return Text;
}

// Col and Row are the west or north end. An across piece of length 4 at column 2 runs to column 5,
// both counted from 0.
std::string PieceText(const TPiece& P)
{
    if (P.Len == 1)
        return SquareText(P.Col, P.Row);
    const bool Across = P.Dir == TDir::Across;
    return SquareText(P.Col, P.Row) + "-" +
           SquareText(P.Col + (Across ? P.Len - 1 : 0), P.Row + (Across ? 0 : P.Len - 1));
}

// Gives a clause without capital or full stop, to be set into a sentence. N depends on the fault:
// a number of parts for the line faults and TooManyParts, a ship length for TooLong, TooManyShips,
// NoRoom and FleetShort.
std::string WhyText(const TBoard& B, const TWhy& Why)
{
    // A negative Col or Line means the fault names no square or line; the text then stays empty
    // and B is not asked about it.
    const std::string Here = Why.Col >= 0 ? SquareText(Why.Col, Why.Row) : std::string();
    const std::string Line = Why.Line >= 0 ? LineName(B, Why.Line) : std::string();
    switch (Why.Fault) {
    case TFault::None: return Words("Reasoning", "nothing would be wrong");
    case TFault::Conflict: return Fill(Words("Reasoning", "%1 would have to be both ship and water"), {Here});
    case TFault::LineOver: return Fill(Words("Reasoning", "%1 would hold more than its %2"), {Line, PartsText(Why.N)});
    case TFault::LineShort: return Fill(Words("Reasoning", "%1 could no longer reach its %2"), {Line, PartsText(Why.N)});
    case TFault::Touching:
        return Fill(Words("Reasoning", "the ship parts at %1 and %2 would touch"), {Here, SquareText(Why.Col2, Why.Row2)});
    case TFault::Shape: return Fill(Words("Reasoning", "the part shown at %1 could not be completed"), {Here});
    case TFault::TooManyParts: return Fill(Words("Reasoning", "there would be more than the fleet's %1"), {PartsText(Why.N)});
    case TFault::TooLong:
        return Fill(Words("Reasoning", "the ship from %1 would be %2 squares long, longer than any ship"),
                    {Here, std::to_string(Why.N)});
    case TFault::TooManyShips:
        return Fill(Words("Reasoning", "there would be one %1 more than the fleet has"), {ShipText(Why.N)});
    case TFault::NoShipLeft: return Fill(Words("Reasoning", "no ship left could hold the part at %1"), {Here});
    case TFault::NoRoom:
        return Fill(Words("Reasoning", "the ships of %1 squares left would not all fit"), {std::to_string(Why.N)});
    case TFault::NoWay: return Fill(Words("Reasoning", "%1 could not take its parts in any way"), {Line});
    case TFault::FleetShort: return Fill(Words("Reasoning", "a %1 would be missing"), {ShipText(Why.N)});
    }
    // Reached only for a value that no case names. Without a default, compilers can warn when a
    // new fault has no case.
    return Words("Reasoning", "the position would break a rule");
}

std::string FoundText(const TBoard& B, int L, TMask m)
{
    // Keeps the squares of m that are both ship on this board and marked as found; when none are
    // left the text is empty.
    const TMask Found = static_cast<TMask>(m & B.ShipOf(L) & B.Facts().Found[static_cast<std::size_t>(L)]);
    if (!Found)
        return {};
    return Fill(Words("Reasoning", "%1, found before but not placed yet"), {SquaresText(LineSquares(B, L, Found))});
}

std::vector<TPlacement> SquaresOf(const std::array<TMask, MaxSide>& Rows, int H)
{
    std::vector<TPlacement> Squares;
    // Bit c of a row is column c, and m & (m - 1) clears the lowest set bit. A row of binary 0110
    // gives column 2, then column 3, counted from 1. H must not exceed MaxSide.
    for (int r = 0; r < H; ++r)
        for (TMask m = Rows[static_cast<std::size_t>(r)]; m; m &= static_cast<TMask>(m - 1))
            Squares.push_back({std::countr_zero(m) + 1, r + 1, pkNone});
    return Squares;
}

std::vector<TPlacement> LineSquares(const TBoard& B, int L, TMask m)
{
    std::vector<TPlacement> Squares;
    for (; m; m &= static_cast<TMask>(m - 1)) {
        // p counts along the line, so ColAt and RowAt are needed to turn it into a board square
        // for rows and columns alike.
        const int p = std::countr_zero(m);
        Squares.push_back({B.ColAt(L, p) + 1, B.RowAt(L, p) + 1, pkNone});
    }
    return Squares;
}

} // namespace skerrow::logic
