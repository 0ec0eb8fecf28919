// Checking a puzzle definition.
//
// The checks are the ones that make a definition meaningless or unplayable as data: a board that
// is too small or too large, totals that do not fit their lines or cannot add up to the fleet, a
// fleet that has no room on the board, givens off the board or on one square twice, a solution of
// the wrong shape. A definition that passes may still have no solution or several; the solvers
// tell that, not this file.
#include "model/PuzzleDef.h"

#include "model/ShipParts.h"

#include <algorithm>
#include <numeric>
#include <set>
#include <utility>

namespace skerrow {

namespace {

[[noreturn]] void Refuse(const std::string& Why) { throw TBadPuzzle(Why); }

std::string Count(int N, const char* One, const char* Many)
{
    return std::to_string(N) + ' ' + (N == 1 ? One : Many);
}

void CheckSize(int Squares, const char* Dimension)
{
    if (Squares < MinBoardSize || Squares > MaxBoardSize)
        Refuse("the board is " + std::to_string(Squares) + " squares " + Dimension + "; boards are " +
               std::to_string(MinBoardSize) + " to " + std::to_string(MaxBoardSize) + " squares " +
               Dimension);
}

void CheckFleet(const std::vector<int>& Fleet, int Width, int Height)
{
    if (Fleet.empty())
        Refuse("the fleet has no ships");
    for (int Length : Fleet)
        if (Length < 1 || Length > MaxShipLength)
            Refuse("a ship of " + std::to_string(Length) + " squares; ships are 1 to " +
                   std::to_string(MaxShipLength) + " squares long");
    // Two squares of one 2 x 2 block touch, so they belong to one ship: each block of the board
    // meets at most one ship, and holds at most two of its squares.
    const int Blocks = ((Width + 1) / 2) * ((Height + 1) / 2);
    const int Ships = static_cast<int>(Fleet.size());
    const int Squares = std::accumulate(Fleet.begin(), Fleet.end(), 0);
    if (Ships > Blocks || Squares > 2 * Blocks)
        Refuse("a fleet of " + Count(Ships, "ship", "ships") + " and " +
               Count(Squares, "square", "squares") + " cannot fit on a " + std::to_string(Width) +
               " x " + std::to_string(Height) + " board without ships touching");
}

// Totals of the lines of one direction: Lines of them, each 0..Across or unknown; when all are
// told they must add up to the fleet.
void CheckTotals(const std::vector<int>& Totals, int Lines, int Across, const char* Line,
                 const char* LinesName, int FleetSquares)
{
    if (static_cast<int>(Totals.size()) != Lines)
        Refuse(Count(static_cast<int>(Totals.size()), "total", "totals") + " for the " +
               std::to_string(Lines) + ' ' + LinesName);
    bool AllTold = true;
    int Sum = 0;
    for (int k = 0; k < Lines; ++k) {
        const int Total = Totals[static_cast<std::size_t>(k)];
        if (Total == UnknownTotal) {
            AllTold = false;
            continue;
        }
        if (Total < 0 || Total > Across)
            Refuse(std::string(Line) + ' ' + std::to_string(k + 1) + " has a total of " +
                   std::to_string(Total) + ", but " + Count(Across, "square", "squares"));
        Sum += Total;
    }
    if (Sum > FleetSquares || (AllTold && Sum != FleetSquares))
        Refuse(std::string("the ") + Line + " totals add up to " + std::to_string(Sum) +
               ", but the fleet has " + Count(FleetSquares, "square", "squares"));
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
            Refuse("the given at " + SquareName(Given.Col, Given.Row) + " is off the " +
                   std::to_string(Width) + " x " + std::to_string(Height) + " board");
        const bool Known = Given.Kind <= pkSingle || Given.Kind == pkWater || Given.Kind == pkShipPart;
        if (!Known)
            Refuse("the given at " + SquareName(Given.Col, Given.Row) + " shows nothing");
        if (!Taken.emplace(Given.Col, Given.Row).second)
            Refuse("two givens on the square " + SquareName(Given.Col, Given.Row));
    }
}

void CheckSolutionSize(const std::vector<TPlacement>& Solution, const std::vector<int>& Fleet)
{
    if (!Solution.empty() && Solution.size() != Fleet.size())
        Refuse("the solution has " + Count(static_cast<int>(Solution.size()), "ship", "ships") +
               " for a fleet of " + std::to_string(Fleet.size()));
}

// Each solution ship has the direction its length needs and lies on the board.
void CheckSolutionShape(const std::vector<TPlacement>& Solution, const std::vector<int>& Fleet,
                        int Width, int Height)
{
    for (std::size_t i = 0; i < Solution.size(); ++i) {
        const TPlacement& Ship = Solution[i];
        const int Length = Fleet[i];
        const std::string Which = "the solution's ship " + std::to_string(i + 1) + " (" +
                                  Count(Length, "square", "squares") + ")";
        if (Length == 1 ? Ship.Kind != pkNone : Ship.Kind != pkHFront && Ship.Kind != pkVFront)
            Refuse(Which + " has no direction that fits its length");
        if (!OnBoard(Ship, Width, Height) || !OnBoard(ShipSquares(Ship, Length).back(), Width, Height))
            Refuse(Which + " from " + SquareName(Ship.Col, Ship.Row) + " leaves the board");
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
            Refuse("the name holds a control character");
    CheckSize(D.Width, "wide");
    CheckSize(D.Height, "high");
    CheckSolutionSize(D.Solution, D.Fleet);
    SortFleet(D);
    CheckFleet(D.Fleet, D.Width, D.Height);
    CheckTotals(D.ColTotals, D.Width, D.Height, "column", "columns", FleetSquares());
    CheckTotals(D.RowTotals, D.Height, D.Width, "row", "rows", FleetSquares());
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
                Problems.push_back("ships " + std::to_string(At(Owner, c, r) + 1) + " and " +
                                   std::to_string(i + 1) + " overlap at " + SquareName(c, r));
            At(Owner, c, r) = static_cast<int>(i);
            At(Kind, c, r) = Part.Kind;
        }
    }
    // Each line's parts against its total: columns (Across false) and rows.
    auto CheckLines = [&](const char* Line, const std::vector<int>& Totals, int Count, int Length, bool Across) {
        for (int k = 1; k <= Count; ++k) {
            int Parts = 0;
            for (int j = 1; j <= Length; ++j)
                Parts += (Across ? At(Owner, j, k) : At(Owner, k, j)) != -1;
            const int Total = Totals[static_cast<std::size_t>(k - 1)];
            if (Total != UnknownTotal && Parts != Total)
                Problems.push_back(std::string(Line) + " " + std::to_string(k) + " holds " + std::to_string(Parts) +
                                   " parts, not " + std::to_string(Total));
        }
    };
    CheckLines("column", Def.ColTotals(), W, H, false);
    CheckLines("row", Def.RowTotals(), H, W, true);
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
        Problems.push_back("ships " + std::to_string(a + 1) + " and " + std::to_string(b + 1) + " touch");
    for (const TPlacement& Given : Def.Givens()) {
        const TPartKind There = At(Kind, Given.Col, Given.Row);
        const bool Fits = Given.Kind == pkWater ? There == pkWater : There != pkWater && GivenTakes(Given.Kind, There);
        if (!Fits)
            Problems.push_back(Given.Kind == pkWater
                                   ? "the water given at " + SquareName(Given.Col, Given.Row) +
                                         " is under a ship"
                                   : "the given at " + SquareName(Given.Col, Given.Row) +
                                         " is not covered by a part of its kind");
    }
    return Problems;
}

} // namespace skerrow
