// Checking a puzzle definition.
//
// The checks are the ones that make a definition meaningless or unplayable as data: a board that
// is too small or too large, totals that do not fit their lines or cannot add up to the fleet, a
// fleet that has no room on the board, givens off the board or on one square twice, a solution of
// the wrong shape. A definition that passes may still have no solution or several; the solvers
// tell that, not this file.
#include "model/PuzzleDef.h"

#include "model/ShipParts.h"
#include "model/Words.h"

#include <algorithm>
#include <numeric>
#include <set>
#include <utility>

namespace skerrow {

namespace {

[[noreturn]] void Refuse(const std::string& Why) { throw TBadPuzzle(Why); }

// N and One (a template "%1 square") or Many ("%1 squares") as N asks.
std::string Count(int N, const std::string& One, const std::string& Many)
{
    return Fill(N == 1 ? One : Many, {std::to_string(N)});
}

std::string Squares(int N) { return Count(N, Words("Puzzle", "%1 square"), Words("Puzzle", "%1 squares")); }
std::string Ships(int N) { return Count(N, Words("Puzzle", "%1 ship"), Words("Puzzle", "%1 ships")); }

// The board's width (Wide) or height.
void CheckSize(int Squares, bool Wide)
{
    if (Squares < MinBoardSize || Squares > MaxBoardSize)
        Refuse(Fill(Wide ? Words("Puzzle", "the board is %1 squares wide; boards are %2 to %3 squares wide")
                         : Words("Puzzle", "the board is %1 squares high; boards are %2 to %3 squares high"),
                    {std::to_string(Squares), std::to_string(MinBoardSize), std::to_string(MaxBoardSize)}));
}

void CheckFleet(const std::vector<int>& Fleet, int Width, int Height)
{
    if (Fleet.empty())
        Refuse(Words("Puzzle", "the fleet has no ships"));
    for (int Length : Fleet)
        if (Length < 1 || Length > MaxShipLength)
            Refuse(Fill(Words("Puzzle", "a ship of %1 squares; ships are 1 to %2 squares long"),
                        {std::to_string(Length), std::to_string(MaxShipLength)}));
    // Two squares of one 2 x 2 block touch, so they belong to one ship: each block of the board
    // meets at most one ship, and holds at most two of its squares.
    const int Blocks = ((Width + 1) / 2) * ((Height + 1) / 2);
    const int ShipCount = static_cast<int>(Fleet.size());
    const int SquareCount = std::accumulate(Fleet.begin(), Fleet.end(), 0);
    if (ShipCount > Blocks || SquareCount > 2 * Blocks)
        Refuse(Fill(Words("Puzzle", "a fleet of %1 and %2 cannot fit on a %3 x %4 board without ships touching"),
                    {Ships(ShipCount), Squares(SquareCount), std::to_string(Width), std::to_string(Height)}));
}

// Totals of the lines of one direction (the columns, or the rows): Lines of them, each 0..Across
// or unknown; when all are told they must add up to the fleet.
void CheckTotals(const std::vector<int>& Totals, int Lines, int Across, bool Columns, int FleetSquares)
{
    if (static_cast<int>(Totals.size()) != Lines) {
        const std::string Told =
            Count(static_cast<int>(Totals.size()), Words("Puzzle", "%1 total"), Words("Puzzle", "%1 totals"));
        Refuse(Fill(Columns ? Words("Puzzle", "%1 for the %2 columns") : Words("Puzzle", "%1 for the %2 rows"),
                    {Told, std::to_string(Lines)}));
    }
    bool AllTold = true;
    int Sum = 0;
    for (int k = 0; k < Lines; ++k) {
        const int Total = Totals[static_cast<std::size_t>(k)];
        if (Total == UnknownTotal) {
            AllTold = false;
            continue;
        }
        if (Total < 0 || Total > Across)
            Refuse(Fill(Columns ? Words("Puzzle", "column %1 has a total of %2, but %3")
                                : Words("Puzzle", "row %1 has a total of %2, but %3"),
                        {std::to_string(k + 1), std::to_string(Total), Squares(Across)}));
        Sum += Total;
    }
    if (Sum > FleetSquares || (AllTold && Sum != FleetSquares))
        Refuse(Fill(Columns ? Words("Puzzle", "the column totals add up to %1, but the fleet has %2")
                            : Words("Puzzle", "the row totals add up to %1, but the fleet has %2"),
                    {std::to_string(Sum), Squares(FleetSquares)}));
}

bool OnBoard(const TPlacement& P, int Width, int Height)
{
    return P.Col >= 1 && P.Col <= Width && P.Row >= 1 && P.Row <= Height;
}

void CheckGivens(const std::vector<TPlacement>& Givens, int Width, int Height)
{
    std::set<std::pair<int, int>> Taken;
    for (const TPlacement& Given : Givens) {
        if (!OnBoard(Given, Width, Height))
            Refuse(Fill(Words("Puzzle", "the given at %1 is off the %2 x %3 board"),
                        {SquareName(Given.Col, Given.Row), std::to_string(Width), std::to_string(Height)}));
        const bool Known = Given.Kind <= pkSingle || Given.Kind == pkWater || Given.Kind == pkShipPart;
        if (!Known)
            Refuse(Fill(Words("Puzzle", "the given at %1 shows nothing"), {SquareName(Given.Col, Given.Row)}));
        if (!Taken.emplace(Given.Col, Given.Row).second)
            Refuse(Fill(Words("Puzzle", "two givens on the square %1"), {SquareName(Given.Col, Given.Row)}));
    }
}

void CheckSolutionSize(const std::vector<TPlacement>& Solution, const std::vector<int>& Fleet)
{
    if (!Solution.empty() && Solution.size() != Fleet.size())
        Refuse(Fill(Words("Puzzle", "the solution has %1 for a fleet of %2"),
                    {Ships(static_cast<int>(Solution.size())), std::to_string(Fleet.size())}));
}

// Each solution ship has the direction its length needs and lies on the board.
void CheckSolutionShape(const std::vector<TPlacement>& Solution, const std::vector<int>& Fleet,
                        int Width, int Height)
{
    for (std::size_t i = 0; i < Solution.size(); ++i) {
        const TPlacement& Ship = Solution[i];
        const int Length = Fleet[i];
        const std::string Number = std::to_string(i + 1);
        if (Length == 1 ? Ship.Kind != pkNone : Ship.Kind != pkHFront && Ship.Kind != pkVFront)
            Refuse(Fill(Words("Puzzle", "the solution's ship %1 (%2) has no direction that fits its length"),
                        {Number, Squares(Length)}));
        if (!OnBoard(Ship, Width, Height) || !OnBoard(ShipSquares(Ship, Length).back(), Width, Height))
            Refuse(Fill(Words("Puzzle", "the solution's ship %1 (%2) from %3 leaves the board"),
                        {Number, Squares(Length), SquareName(Ship.Col, Ship.Row)}));
    }
}

// The fleet longest first; solution entries, when there are any, move with their ships.
void SortFleet(TPuzzleData& D)
{
    std::vector<std::size_t> Order(D.Fleet.size());
    std::iota(Order.begin(), Order.end(), std::size_t{0});
    std::stable_sort(Order.begin(), Order.end(),
                     [&](std::size_t a, std::size_t b) { return D.Fleet[a] > D.Fleet[b]; });
    std::vector<int> Fleet;
    std::vector<TPlacement> Solution;
    for (std::size_t i : Order) {
        Fleet.push_back(D.Fleet[i]);
        if (!D.Solution.empty())
            Solution.push_back(D.Solution[i]);
    }
    D.Fleet = std::move(Fleet);
    D.Solution = std::move(Solution);
}

} // namespace

const std::vector<int>& StandardFleet()
{
    static const std::vector<int> Fleet{4, 3, 3, 2, 2, 2, 1, 1, 1, 1};
    return Fleet;
}

std::string SquareName(int Col, int Row)
{
    return "(" + std::to_string(Col) + "," + std::to_string(Row) + ")";
}

TPuzzleDef::TPuzzleDef(TPuzzleData Data) : D(std::move(Data))
{
    for (unsigned char c : D.Name)
        if (c < ' ' || c == 0x7f)
            Refuse(Words("Puzzle", "the name holds a control character"));
    CheckSize(D.Width, true);
    CheckSize(D.Height, false);
    CheckSolutionSize(D.Solution, D.Fleet);
    SortFleet(D);
    CheckFleet(D.Fleet, D.Width, D.Height);
    CheckTotals(D.ColTotals, D.Width, D.Height, true, FleetSquares());
    CheckTotals(D.RowTotals, D.Height, D.Width, false, FleetSquares());
    CheckGivens(D.Givens, D.Width, D.Height);
    // Reading order, so that one puzzle makes one definition however its givens were listed.
    std::sort(D.Givens.begin(), D.Givens.end(), [](const TPlacement& a, const TPlacement& b) {
        return std::pair(a.Row, a.Col) < std::pair(b.Row, b.Col);
    });
    CheckSolutionShape(D.Solution, D.Fleet, D.Width, D.Height);
}

int TPuzzleDef::FleetSquares() const { return std::accumulate(D.Fleet.begin(), D.Fleet.end(), 0); }

TPuzzleDefPtr MakePuzzle(TPuzzleData Data) { return std::make_shared<const TPuzzleDef>(std::move(Data)); }

std::vector<std::string> SolutionProblems(const TPuzzleDef& Def)
{
    std::vector<std::string> Problems;
    if (!Def.HasSolution())
        return Problems;
    const int W = Def.Width(), H = Def.Height();
    // Owner[c][r]: the solution ship on the square, or -1; Kind[c][r]: its part there. One square
    // of margin all round keeps the neighbour tests on the array.
    std::vector<std::vector<int>> Owner(static_cast<std::size_t>(W + 2),
                                        std::vector<int>(static_cast<std::size_t>(H + 2), -1));
    std::vector<std::vector<TPartKind>> Kind(static_cast<std::size_t>(W + 2),
                                             std::vector<TPartKind>(static_cast<std::size_t>(H + 2), pkWater));
    auto At = [](auto& Grid, int c, int r) -> auto& {
        return Grid[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)];
    };
    for (std::size_t i = 0; i < Def.Solution().size(); ++i) {
        const TPlacement& Ship = Def.Solution()[i];
        for (const TPlacement Part : ShipSquares(Ship, Def.Fleet()[i])) {
            const int c = Part.Col, r = Part.Row;
            if (At(Owner, c, r) != -1)
                Problems.push_back(Fill(Words("Puzzle", "ships %1 and %2 overlap at %3"),
                                        {std::to_string(At(Owner, c, r) + 1), std::to_string(i + 1), SquareName(c, r)}));
            At(Owner, c, r) = static_cast<int>(i);
            At(Kind, c, r) = Part.Kind;
        }
    }
    // Each line's parts against its total: columns (Across false) and rows.
    auto CheckLines = [&](const std::vector<int>& Totals, int Count, int Length, bool Across) {
        for (int k = 1; k <= Count; ++k) {
            int Parts = 0;
            for (int j = 1; j <= Length; ++j)
                Parts += (Across ? At(Owner, j, k) : At(Owner, k, j)) != -1;
            const int Total = Totals[static_cast<std::size_t>(k - 1)];
            if (Total != UnknownTotal && Parts != Total)
                Problems.push_back(Fill(Across ? Words("Puzzle", "row %1 holds %2 parts, not %3")
                                               : Words("Puzzle", "column %1 holds %2 parts, not %3"),
                                        {std::to_string(k), std::to_string(Parts), std::to_string(Total)}));
        }
    };
    CheckLines(Def.ColTotals(), W, H, false);
    CheckLines(Def.RowTotals(), H, W, true);
    std::set<std::pair<int, int>> Touching;
    for (int c = 1; c <= W; ++c)
        for (int r = 1; r <= H; ++r)
            for (int dc = -1; dc <= 1; ++dc)
                for (int dr = -1; dr <= 1; ++dr) {
                    const int Here = At(Owner, c, r), There = At(Owner, c + dc, r + dr);
                    if (Here != -1 && There != -1 && Here < There)
                        Touching.emplace(Here, There);
                }
    for (const auto& [a, b] : Touching)
        Problems.push_back(Fill(Words("Puzzle", "ships %1 and %2 touch"), {std::to_string(a + 1), std::to_string(b + 1)}));
    for (const TPlacement& Given : Def.Givens()) {
        const TPartKind There = At(Kind, Given.Col, Given.Row);
        const bool Fits = Given.Kind == pkWater ? There == pkWater : There != pkWater && GivenTakes(Given.Kind, There);
        if (!Fits)
            Problems.push_back(Fill(Given.Kind == pkWater ? Words("Puzzle", "the water given at %1 is under a ship")
                                                          : Words("Puzzle", "the given at %1 is not covered by a part "
                                                                            "of its kind"),
                                    {SquareName(Given.Col, Given.Row)}));
    }
    return Problems;
}

} // namespace skerrow
