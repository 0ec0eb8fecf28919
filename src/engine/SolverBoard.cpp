// The exact solver's board: the start from the givens and totals, and the line rules.
#include "engine/SolverBoard.h"

#include <bit>

namespace skerrow::solver {

namespace {

// Whether Sure, the known ship squares of a line, has no run longer than Longest.
bool RunFits(TBits Sure, int Longest)
{
    TBits Run = Sure;
    for (int k = 1; k <= Longest && Run; ++k)
        Run &= Sure >> k;
    return !Run;
}

// Whether the ships left can bring Count more parts into a line whose open squares are Open, when
// no ship left is longer than Longest. Within a run of n open squares, pieces of ships with water
// between them take at most n + 1 squares counting one of water after each piece; a ship lying
// along the line brings at most its length (and no more than the longest run holds), one crossing
// it brings one part. So the parts are at most those of the longest pieces that fit the runs'
// squares and waters together, and never more than ships of Longest squares with water between
// them leave room for in each run.
bool FleetReaches(const TBoard& B, TBits Open, int Count, int Longest)
{
    int Room = 0, Capacity = 0, LongestRun = 0;
    for (unsigned Rest = Open; Rest;) {
        const int From = std::countr_zero(Rest), Run = std::countr_one(Rest >> From);
        Room += Run - Run / (Longest + 1);
        Capacity += Run + 1;
        LongestRun = std::max(LongestRun, Run);
        Rest &= ~0u << (From + Run);
    }
    if (Count > Room)
        return false;
    int Parts = 0;
    for (int n = Longest; n > 0; --n) {
        const int Piece = std::min(n, LongestRun);
        for (int k = B.Left[n]; k > 0; --k) {
            if (Capacity <= Piece)
                return Parts + Capacity - 1 >= Count;
            Parts += Piece;
            Capacity -= Piece + 1;
            if (Parts >= Count)
                return true;
        }
    }
    return false;
}

// FleetReaches, after a test that settles most lines at once: room enough for ships of Longest
// squares however the open squares run, and as many ships left as parts to bring, each of them
// one part with a water after it.
bool Reaches(const TBoard& B, TBits Open, int Opens, int Count, int Longest)
{
    const bool Surely = 2 * Count <= Opens + 1 && Count <= B.Ships && Count <= Opens - Opens / (Longest + 1);
    return Surely || FleetReaches(B, Open, Count, Longest);
}

// Water on the squares Bits of line Line of view v (both views); Changed gains the lines of the
// other view that it touches.
void Block(TBoard& B, int v, int Line, TBits Bits, TLines& Changed)
{
    B.Taken[v][Line + 1] |= Bits;
    Changed.Of[1 - v] |= Bits;
    const TBits Across = Span(Line, 1);
    for (; Bits; Bits &= Bits - 1)
        B.Taken[1 - v][std::countr_zero(Bits) + 1] |= Across;
}

// Ship on the squares Bits of line Line of view v, and water on their diagonal neighbours. False
// when one of them is known water, is diagonal to a square known to be ship, or makes a run of
// ship squares longer than Longest.
[[gnu::always_inline]] inline bool Require(TBoard& B, int v, int Line, TBits Bits, TLines& Changed, int Longest)
{
    const int w = 1 - v, l = Line + 1;
    const TBits Diagonal = static_cast<TBits>(Bits << 1 | Bits >> 1);
    if ((B.Taken[v][l] & Bits) || ((B.Need[v][l - 1] | B.Need[v][l + 1]) & Diagonal))
        return false;
    Changed.Of[v] |= Span(Line - 1, 3);
    Changed.Of[w] |= Bits | Diagonal;
    B.Need[v][l] |= Bits;
    B.Taken[v][l - 1] |= Diagonal;
    B.Taken[v][l + 1] |= Diagonal;
    const TBits Across = Span(Line, 1), Beside = Span(Line - 1, 3) & static_cast<TBits>(~Across);
    bool Fit = RunFits(B.Need[v][l], Longest);
    for (; Bits; Bits &= Bits - 1) {
        const int k = std::countr_zero(Bits) + 1;
        B.Need[w][k] |= Across;
        B.Taken[w][k - 1] |= Beside;
        B.Taken[w][k + 1] |= Beside;
        Fit = Fit && RunFits(B.Need[w][k], Longest);
    }
    return Fit;
}

bool OnBoard(const TShape& Shape, int Col, int Row)
{
    return Col >= 0 && Col < Shape.Lines[1] && Row >= 0 && Row < Shape.Lines[0];
}

// Before the search every line is looked at anyway, so what the givens change is not collected,
// and runs are measured once all givens are in.
void BlockSquare(TBoard& B, const TShape& Shape, int Col, int Row)
{
    TLines Ignored;
    if (OnBoard(Shape, Col, Row))
        Block(B, 0, Row, Span(Col, 1), Ignored);
}

bool RequireSquare(TBoard& B, const TShape& Shape, int Col, int Row)
{
    TLines Ignored;
    return OnBoard(Shape, Col, Row) && Require(B, 0, Row, Span(Col, 1), Ignored, MaxBoardSize);
}

// A given part and what its kind says about the squares beside it: an end has water on three
// sides and ship on the fourth, a one-square ship water on all four. Col and Row from 0.
bool ApplyPart(TBoard& B, const TShape& Shape, int Col, int Row, TPartKind Kind)
{
    if (!RequireSquare(B, Shape, Col, Row))
        return false;
    // The square the ship continues into, as a step from the given: none for a middle, a part of
    // unknown kind or a one-square ship.
    int dc = 0, dr = 0;
    switch (Kind) {
    case pkHFront: dc = 1; break;
    case pkHLast: dc = -1; break;
    case pkVFront: dr = 1; break;
    case pkVLast: dr = -1; break;
    case pkSingle: break;
    default: return true;
    }
    const int Steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const auto& Step : Steps)
        if (Step[0] != dc || Step[1] != dr)
            BlockSquare(B, Shape, Col + Step[0], Row + Step[1]);
    return Kind == pkSingle || RequireSquare(B, Shape, Col + dc, Row + dr);
}

// The counts of one view's lines. When one total alone is unknown, the fleet tells it. False when
// that leaves it outside its line.
bool StartCounts(TBoard& B, TShape& Shape, int v, const std::vector<int>& Totals, int FleetSquares)
{
    int Unknown = -1, KnownSum = 0, UnknownLines = 0;
    for (int l = 0; l < Shape.Lines[v]; ++l) {
        const int Total = Totals[static_cast<std::size_t>(l)];
        if (Total == UnknownTotal) {
            Unknown = l;
            ++UnknownLines;
        } else {
            KnownSum += Total;
            Shape.Known[v] |= std::uint32_t{1} << l;
        }
        B.Count[v][l] = Total == UnknownTotal ? UnknownCount : static_cast<std::int8_t>(Total);
    }
    if (UnknownLines > 1)
        Shape.Unknown = true;
    if (UnknownLines != 1)
        return true;
    const int Rest = FleetSquares - KnownSum;
    B.Count[v][Unknown] = static_cast<std::int8_t>(Rest);
    Shape.Known[v] |= std::uint32_t{1} << Unknown;
    return Rest >= 0 && Rest <= Shape.Lines[1 - v];
}

// Whether no square is both known water and known ship.
bool Consistent(const TBoard& B, const TShape& Shape)
{
    for (int l = 1; l <= Shape.Lines[0]; ++l)
        if (B.Taken[0][l] & B.Need[0][l])
            return false;
    return true;
}

// The line rules alone, on the lines in Changed and on those they change in turn.
bool SettleLines(TBoard& B, const TShape& Shape, TLines Changed, int Longest)
{
    for (int v = 0;; v = 1 - v) {
        Changed.Of[0] &= Shape.Known[0];
        Changed.Of[1] &= Shape.Known[1];
        if (!(Changed.Of[0] | Changed.Of[1]))
            return true;
        while (Changed.Of[v]) {
            const int l = std::countr_zero(Changed.Of[v]);
            Changed.Of[v] &= Changed.Of[v] - 1;
            const TBits Open = Shape.Squares[v] & ~B.Taken[v][l + 1], Sure = B.Need[v][l + 1];
            const int Count = B.Count[v][l];
            if (Open == Sure) {  // every square decided
                if (Count != SquaresIn(Sure))
                    return false;
                continue;
            }
            const int Opens = SquaresIn(Open), Sures = SquaresIn(Sure);
            if (Count < Sures || Count > Opens || (Count > Sures && !Reaches(B, Open, Opens, Count, Longest)))
                return false;
            const TBits Rest = Open & static_cast<TBits>(~Sure);
            if (Count == Opens) {
                if (!Require(B, v, l, Rest, Changed, Longest))
                    return false;
            } else if (Count == Sures) {
                Block(B, v, l, Rest, Changed);
            }
            Changed.Of[v] &= Shape.Known[v];
        }
    }
}

// A middle no ship covers yet lies inside a ship of three squares or more, running east-west or
// north-south: water or the edge beside it on one axis leaves the other, whose two squares are
// ship. Grew tells whether any square was found to be ship.
bool TurnMiddles(TBoard& B, const TShape& Shape, TLines& Changed, int Longest, bool& Grew)
{
    auto Closed = [&](int c, int r) { return !OnBoard(Shape, c, r) || (B.Taken[0][r + 1] & Span(c, 1)); };
    auto Sure = [&](int c, int r) { return (B.Need[0][r + 1] & Span(c, 1)) != 0; };
    for (const auto& [c, r] : Shape.Middles) {
        if (!Sure(c, r))
            continue;  // covered
        const bool EastWest = !Closed(c - 1, r) && !Closed(c + 1, r);
        const bool NorthSouth = !Closed(c, r - 1) && !Closed(c, r + 1);
        if (Longest < 3 || (!EastWest && !NorthSouth))
            return false;
        if (EastWest && NorthSouth)
            continue;
        for (const int Side : {-1, 1}) {
            const int x = EastWest ? c + Side : c, y = EastWest ? r : r + Side;
            if (Sure(x, y))
                continue;
            if (!Require(B, 0, y, Span(x, 1), Changed, Longest))
                return false;
            Grew = true;
        }
    }
    return true;
}

// The lines of view v whose totals are unknown, taken together: they hold what the ships left
// bring and the known lines do not take. When that is just their known ship squares, the rest of
// them is water; when it is just their open squares, all of those are ship.
bool SettleUnknown(TBoard& B, const TShape& Shape, int v, TLines& Changed, int Longest)
{
    const std::uint32_t Unknown = ~Shape.Known[v] & ((std::uint32_t{1} << Shape.Lines[v]) - 1);
    if (!Unknown)
        return true;
    int Rest = B.Squares;
    for (std::uint32_t Known = Shape.Known[v]; Known; Known &= Known - 1)
        Rest -= B.Count[v][std::countr_zero(Known)];
    int Opens = 0, Sures = 0;
    for (std::uint32_t m = Unknown; m; m &= m - 1) {
        const int l = std::countr_zero(m) + 1;
        Opens += SquaresIn(Shape.Squares[v] & ~B.Taken[v][l]);
        Sures += SquaresIn(B.Need[v][l]);
    }
    if (Rest < Sures || Rest > Opens)
        return false;
    if (Opens == Sures || (Rest != Sures && Rest != Opens))
        return true;
    for (std::uint32_t m = Unknown; m; m &= m - 1) {
        const int l = std::countr_zero(m);
        const TBits Open = Shape.Squares[v] & ~B.Taken[v][l + 1], Sure = B.Need[v][l + 1];
        const TBits Undecided = Open & static_cast<TBits>(~Sure);
        if (!Undecided)
            continue;
        if (Rest == Sures)
            Block(B, v, l, Undecided, Changed);
        else if (!Require(B, v, l, Undecided, Changed, Longest))
            return false;
    }
    return true;
}

} // namespace

std::optional<TBoard> StartBoard(const TPuzzleDef& Def, const TKnown& Known, TShape& Shape)
{
    Shape = TShape{};
    Shape.Lines[0] = Def.Height();
    Shape.Lines[1] = Def.Width();
    Shape.Squares[0] = Span(0, Def.Width());
    Shape.Squares[1] = Span(0, Def.Height());
    TBoard B;
    for (const int Length : Def.Fleet())
        ++B.Left[Length];
    B.Ships = static_cast<std::int8_t>(Def.Fleet().size());
    B.Squares = static_cast<std::int16_t>(Def.FleetSquares());
    if (!StartCounts(B, Shape, 0, Def.RowTotals(), Def.FleetSquares()) ||
        !StartCounts(B, Shape, 1, Def.ColTotals(), Def.FleetSquares()))
        return std::nullopt;
    for (const TKnown* Squares : {&Def.Givens(), &Known})
        for (const TPlacement& Given : *Squares) {
            const int Col = Given.Col - 1, Row = Given.Row - 1;
            if (Given.Kind == pkMiddle)
                Shape.Middles.emplace_back(Col, Row);
            if (Given.Kind == pkWater)
                BlockSquare(B, Shape, Col, Row);
            else if (!ApplyPart(B, Shape, Col, Row, Given.Kind))
                return std::nullopt;
        }
    TLines All;
    All.Of[0] = All.Of[1] = ~std::uint32_t{0};
    const int Longest = Def.Fleet().front();
    if (!Consistent(B, Shape) || !Settle(B, Shape, All, Longest) || !RunsFit(B, Shape, Longest) ||
        (Shape.Unknown && !Packs(B, Shape)))
        return std::nullopt;
    return B;
}

bool Settle(TBoard& B, const TShape& Shape, TLines Changed, int Longest)
{
    for (;;) {
        if (!SettleLines(B, Shape, Changed, Longest))
            return false;
        Changed = TLines{};
        bool Grew = false;
        if (!TurnMiddles(B, Shape, Changed, Longest, Grew) ||
            (Shape.Unknown && (!SettleUnknown(B, Shape, 0, Changed, Longest) || !SettleUnknown(B, Shape, 1, Changed, Longest))))
            return false;
        if (!(Changed.Of[0] | Changed.Of[1]))
            return true;
    }
}

bool Decide(TBoard& B, const TShape& Shape, int Col, int Row, bool Ship, int Longest)
{
    TLines Changed;
    Changed.Of[0] = Span(Row, 1);
    Changed.Of[1] = Span(Col, 1);
    if (Ship) {
        if (!Require(B, 0, Row, Span(Col, 1), Changed, Longest))
            return false;
    } else {
        Block(B, 0, Row, Span(Col, 1), Changed);
    }
    return Settle(B, Shape, Changed, Longest);
}

bool RunsFit(const TBoard& B, const TShape& Shape, int Longest)
{
    for (int v = 0; v < Views; ++v)
        for (int l = 1; l <= Shape.Lines[v]; ++l)
            if (!RunFits(B.Need[v][l], Longest))
                return false;
    return true;
}

} // namespace skerrow::solver
