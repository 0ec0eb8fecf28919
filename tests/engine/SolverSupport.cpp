// Helpers for the exact solver's tests (see SolverSupport.h).
#include "SolverSupport.h"

#include <algorithm>
#include <functional>
#include <sstream>
#include <tuple>

namespace skerrow::test {

namespace {

// A total equal to U limits nothing: WithinTotals and Complete skip that line, and Unsettle leaves
// it as it is.
constexpr int U = UnknownTotal;

// Any character not listed, '.' among them, gives pkNone, which GivensOf leaves out.
TPartKind KindOf(char c)
{
    switch (c) {
    case '~': return pkWater;
    case 'o': return pkSingle;
    case '<': return pkHFront;
    case '>': return pkHLast;
    case '^': return pkVFront;
    case 'v': return pkVLast;
    case '+': return pkMiddle;
    case '*': return pkShipPart;
    default: return pkNone;
    }
}

// Empty lines are dropped, so a row's number counts only the lines that hold squares.
std::vector<std::string> Rows(const std::string& Board)
{
    std::vector<std::string> Result;
    std::istringstream In(Board);
    for (std::string Line; std::getline(In, Line);)
        if (!Line.empty())
            Result.push_back(Line);
    return Result;
}

} // namespace

// Text positions count from 0 and placements from 1: the '*' in "......\n...*..\n" becomes {4, 2,
// pkShipPart}.
std::vector<TPlacement> GivensOf(const std::string& Board)
{
    std::vector<TPlacement> Givens;
    const std::vector<std::string> Lines = Rows(Board);
    for (std::size_t r = 0; r < Lines.size(); ++r)
        for (std::size_t c = 0; c < Lines[r].size(); ++c)
            if (KindOf(Lines[r][c]) != pkNone)
                Givens.push_back({static_cast<int>(c) + 1, static_cast<int>(r) + 1, KindOf(Lines[r][c])});
    return Givens;
}

// Longest first, ships of one length in reading order of their front squares: the solver's order.
void Canonical(TSolution& Ships, const std::vector<int>& Lengths)
{
    // A placement carries no length, so each ship is paired with its own before sorting.
    // Lengths[i] must belong to Ships[i] on entry; Lengths is not reordered with the ships.
    std::vector<std::pair<int, TPlacement>> Keyed;
    for (std::size_t i = 0; i < Ships.size(); ++i)
        Keyed.push_back({Lengths[i], Ships[i]});
    std::sort(Keyed.begin(), Keyed.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first)
            return a.first > b.first;
        // Ships of one solution have different front squares, so no two compare equal and a set of
        // ships has exactly one order. That lets solutions be compared with a plain ==.
        return a.second.Row != b.second.Row ? a.second.Row < b.second.Row : a.second.Col < b.second.Col;
    });
    for (std::size_t i = 0; i < Ships.size(); ++i)
        Ships[i] = Keyed[i].second;
}

// The ships of a solved board, each as its front square and direction, in the solver's order.
TSolution ShipsOf(const std::string& Solved)
{
    const std::vector<std::string> Lines = Rows(Solved);
    // Takes squares counted from 0 and answers false off the board, so the code below can look at
    // c - 1 or r + 1 without checks. Only '~' is water here; which part a character shows is not
    // read, as the neighbours give direction and length.
    auto Part = [&](int c, int r) {
        return r >= 0 && r < static_cast<int>(Lines.size()) && c >= 0 &&
               c < static_cast<int>(Lines[static_cast<std::size_t>(r)].size()) &&
               Lines[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] != '~';
    };
    TSolution Ships;
    std::vector<int> Lengths;
    for (int r = 0; r < static_cast<int>(Lines.size()); ++r)
        for (int c = 0; c < static_cast<int>(Lines[static_cast<std::size_t>(r)].size()); ++c) {
            if (!Part(c, r) || Part(c - 1, r) || Part(c, r - 1))
                continue;  // not a front square
            const bool East = Part(c + 1, r), South = Part(c, r + 1);
            int Length = 1;
            // A one-square ship runs neither way, so both steps are 0 and Part would look at the
            // same square forever; the last condition ends the loop. In "~<++>~" the front is at c
            // = 1, squares 2, 3 and 4 are parts and 5 is water, so Length ends at 4.
            while (Part(c + (East ? Length : 0), r + (South ? Length : 0)) && (East || South))
                ++Length;
            // A one-square ship has no direction and gets pkNone, as in TLayout::Put, so both
            // sources give equal placements.
            Ships.push_back({c + 1, r + 1, East ? pkHFront : South ? pkVFront : pkNone});
            Lengths.push_back(Length);
        }
    Canonical(Ships, Lengths);
    return Ships;
}

namespace {

// Depth-first search over the fleet on a single Board, which each level changes and restores. Def
// is held by reference and must outlive the object.
class TBruteForce {
public:
    explicit TBruteForce(const TPuzzleDef& Def) : Def(Def), Board(Def.Width(), Def.Height(), Def.Fleet())
    {
        // Put writes Ships by index, and the constructor of TLayout leaves it empty.
        Board.Ships.resize(Def.Fleet().size());
    }

    TSolutionSet Solutions()
    {
        Add(0);
        return Found;
    }

private:
    // Used while ships are still missing: later ships can only add parts, so a line over its total
    // can never recover, while one below it still may. This prunes branches without losing a
    // solution.
    bool WithinTotals() const
    {
        for (int c = 0; c < Def.Width(); ++c)
            if (Def.ColTotals()[static_cast<std::size_t>(c)] != U && Board.ColParts(c) > Def.ColTotals()[static_cast<std::size_t>(c)])
                return false;
        for (int r = 0; r < Def.Height(); ++r)
            if (Def.RowTotals()[static_cast<std::size_t>(r)] != U && Board.RowParts(r) > Def.RowTotals()[static_cast<std::size_t>(r)])
                return false;
        return true;
    }

    // With the whole fleet placed, every known total must be met exactly. Givens are looked at
    // only here, not while placing.
    bool Complete() const
    {
        for (int c = 0; c < Def.Width(); ++c)
            if (Def.ColTotals()[static_cast<std::size_t>(c)] != U && Board.ColParts(c) != Def.ColTotals()[static_cast<std::size_t>(c)])
                return false;
        for (int r = 0; r < Def.Height(); ++r)
            if (Def.RowTotals()[static_cast<std::size_t>(r)] != U && Board.RowParts(r) != Def.RowTotals()[static_cast<std::size_t>(r)])
                return false;
        for (const TPlacement& Given : Def.Givens()) {
            const TPartKind There = Board.PartAt(Given.Col - 1, Given.Row - 1);
            // A pkShipPart given accepts any part but not water; other kinds must match exactly. A
            // '*' over a front passes, an 'o' over it does not. A water given matches an empty
            // square because the layout stores pkWater there.
            if (Given.Kind == pkShipPart ? There == pkWater : There != Given.Kind)
                return false;
        }
        return true;
    }

    void Add(std::size_t Ship)
    {
        if (Ship == Def.Fleet().size()) {
            if (Complete())
                Found.insert(Board.Solution());
            return;
        }
        for (int r = 0; r < Def.Height(); ++r)
            for (int c = 0; c < Def.Width(); ++c)
                for (bool East : {true, false}) {
                    // Both directions are the same placement for a one-square ship, so only the
                    // first is tried.
                    if ((Def.Fleet()[Ship] == 1 && !East) || !Board.Fits(Ship, c, r, East))
                        continue;
                    Board.Put(Ship, c, r, East, true);
                    if (WithinTotals())
                        Add(Ship + 1);
                    // Must undo exactly the Put above, or the next square would be tried on a
                    // board that still holds this ship.
                    Board.Put(Ship, c, r, East, false);
                }
    }

    const TPuzzleDef& Def;
    TLayout Board;
    TSolutionSet Found;
};

} // namespace

// The ship itself must not be on the board yet, since its own squares would block it.
bool TLayout::Fits(std::size_t Ship, int c, int r, bool East) const
{
    for (int k = 0; k < Fleet[Ship]; ++k) {
        const int x = East ? c + k : c, y = East ? r : r + k;
        if (!OnBoard(x, y))
            return false;
        // The 3 x 3 block covers the square and its eight neighbours, so corners count: a ship on
        // (1, 1) rules out one starting at (2, 2).
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (OnBoard(x + dx, y + dy) && OwnerAt(x + dx, y + dy) != -1)
                    return false;
    }
    return true;
}

// Checks nothing: call Fits before putting a ship, and take it away with the same square and
// direction.
void TLayout::Put(std::size_t Ship, int c, int r, bool East, bool On)
{
    const int n = Fleet[Ship];
    for (int k = 0; k < n; ++k) {
        const int x = East ? c + k : c, y = East ? r : r + k;
        OwnerAt(x, y) = On ? static_cast<int>(Ship) : -1;
        // In a ship of two, k = 0 is the front and k = 1 the last part, so it has no middle.
        Part[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] =
            !On      ? pkWater
            : n == 1 ? pkSingle
            : k == 0 ? (East ? pkHFront : pkVFront)
            : k == n - 1 ? (East ? pkHLast : pkVLast)
                         : pkMiddle;
    }
    // Taking a ship away leaves its old entry in Ships; the next Put of that ship overwrites it.
    if (On)
        Ships[Ship] = {c + 1, r + 1, n == 1 ? pkNone : East ? pkHFront : pkVFront};
}

int TLayout::ColParts(int c) const
{
    int n = 0;
    for (int r = 0; r < Height; ++r)
        n += OwnerAt(c, r) != -1;
    return n;
}

int TLayout::RowParts(int r) const
{
    int n = 0;
    for (int c = 0; c < Width; ++c)
        n += OwnerAt(c, r) != -1;
    return n;
}

// Sorts a copy: Ships must stay in fleet order, because Put and the search index it by ship.
TSolution TLayout::Solution() const
{
    TSolution Sorted = Ships;
    Canonical(Sorted, Fleet);
    return Sorted;
}

TSolutionSet BruteForce(const TPuzzleDef& Def) { return TBruteForce(Def).Solutions(); }

std::optional<TLayout> RandomLayout(TRandom& R, int W, int H, std::vector<int> Fleet)
{
    // Longest first, while there is still room for the long ships. The layout keeps this sorted
    // fleet, so callers must take the fleet from it rather than from what they passed in.
    std::sort(Fleet.begin(), Fleet.end(), std::greater<>());
    for (int Attempt = 0; Attempt < 50; ++Attempt) {
        TLayout Layout(W, H, Fleet);
        Layout.Ships.resize(Fleet.size());
        bool Done = true;
        // A ship that finds no place in 200 tries leaves Done false, which ends this attempt; the
        // next starts from an empty board.
        for (std::size_t Ship = 0; Ship < Fleet.size() && Done; ++Ship) {
            Done = false;
            for (int Try = 0; Try < 200 && !Done; ++Try) {
                const bool East = R.Chance(50);
                const int c = R.Below(W), r = R.Below(H);
                if (Layout.Fits(Ship, c, r, East)) {
                    Layout.Put(Ship, c, r, East, true);
                    Done = true;
                }
            }
        }
        if (Done)
            return Layout;
    }
    return std::nullopt;
}

std::vector<int> Totals(const TLayout& Layout, bool Cols)
{
    std::vector<int> Result;
    for (int k = 0; k < (Cols ? Layout.Width : Layout.Height); ++k)
        Result.push_back(Cols ? Layout.ColParts(k) : Layout.RowParts(k));
    return Result;
}

// Moves one part from one known total to another of the same direction: the totals still add up
// to the fleet, but seldom fit it.
void Unsettle(TRandom& R, std::vector<int>& Totals, int Across)
{
    const int From = R.Below(static_cast<int>(Totals.size())), To = R.Below(static_cast<int>(Totals.size()));
    int& a = Totals[static_cast<std::size_t>(From)];
    int& b = Totals[static_cast<std::size_t>(To)];
    // Nothing moves when both picks are one line, either total is unknown, the source is 0 or the
    // target has reached Across.
    if (From != To && a != U && b != U && a > 0 && b < Across) {
        --a;
        ++b;
    }
}

// Every draw comes from R in a fixed sequence, so adding or reordering draws changes the puzzle
// that a seed stands for.
TPuzzleData RandomPuzzle(TRandom& R, const TRandomShape& Shape)
{
    const auto& Size = Shape.Sizes[static_cast<std::size_t>(R.Below(static_cast<int>(Shape.Sizes.size())))];
    std::optional<TLayout> Laid;
    // A fleet that would not go is drawn anew, without a limit on rounds, so Shape must allow
    // fleets that fit its boards.
    while (!Laid) {
        std::vector<int> Fleet(static_cast<std::size_t>(Shape.Ships + R.Below(2)));
        for (int& Length : Fleet)
            Length = R.Chance(8) ? 5 : 1 + R.Below(4);
        Laid = RandomLayout(R, Size[0], Size[1], Fleet);
    }
    const TLayout& Layout = *Laid;
    TPuzzleData Data{.Width = Size[0], .Height = Size[1], .Fleet = Layout.Fleet,
                     .ColTotals = Totals(Layout, true), .RowTotals = Totals(Layout, false)};
    for (auto* Lines : {&Data.ColTotals, &Data.RowTotals})
        for (int& Total : *Lines)
            if (R.Chance(Shape.UnknownPercent))
                Total = U;
    if (R.Chance(10))
        Unsettle(R, R.Chance(50) ? Data.ColTotals : Data.RowTotals, R.Chance(50) ? Size[1] : Size[0]);
    // One given per square at most. A square drawn twice uses up its turn, so n is an upper limit
    // on the givens.
    std::set<std::pair<int, int>> Used;
    for (int n = R.Below(6); n > 0; --n) {
        const int c = R.Below(Size[0]), r = R.Below(Size[1]);
        if (!Used.emplace(c, r).second)
            continue;
        TPartKind Kind = Layout.PartAt(c, r);
        if (Kind != pkWater && R.Chance(30))
            Kind = pkShipPart;
        if (R.Chance(Shape.FalsePercent))
            Kind = static_cast<TPartKind>(R.Below(9));
        // A layout square is never pkNone, so this drops only what the random draw above may
        // yield.
        if (Kind != pkNone)
            Data.Givens.push_back({c + 1, r + 1, Kind});
    }
    return Data;
}


TPuzzleData RandomSmallPuzzle(TRandom& R)
{
    // Repeated sizes act as weights: 6 x 6 fills six of the ten entries. The numbers are 3 or 4
    // ships, 15 percent of totals unknown and 4 percent of givens redrawn.
    static const TRandomShape Small{{{6, 6}, {6, 6}, {6, 6}, {6, 6}, {6, 6}, {6, 6}, {7, 6}, {6, 8}, {15, 6}, {6, 15}}, 3, 15, 4};
    return RandomPuzzle(R, Small);
}

TPuzzleData RandomOpenPuzzle(TRandom& R)
{
    // With 60 percent of totals unknown, well over half are expected to be, which SolverTest.cpp
    // checks over all its puzzles.
    static const TRandomShape Open{{{6, 6}, {6, 6}, {7, 6}, {6, 7}}, 2, 60, 12};
    return RandomPuzzle(R, Open);
}

} // namespace skerrow::test
