// The exact solver: the samples, the published puzzles, boards built to have no solution or exactly
// one, and hundreds of random small puzzles counted both by the solver and by a brute force
// written here from the rules.
#include "engine/Solver.h"

#include "engine/TextFormat.h"
#include "model/Cases.h"

#include "FormatSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <cstdint>
#include <functional>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace skerrow {
namespace {

using TSolution = std::vector<TPlacement>;

struct TBefore {
    bool operator()(const TSolution& a, const TSolution& b) const
    {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](const TPlacement& x, const TPlacement& y) {
            return std::tie(x.Col, x.Row, x.Kind) < std::tie(y.Col, y.Row, y.Kind);
        });
    }
};
using TSolutionSet = std::set<TSolution, TBefore>;

// ---------------------------------------------------------------------------------------------
// Boards as text. A puzzle is a block of rows, one character per square: '.' undecided, '~' water,
// 'o' one-square ship, '<' '>' '^' 'v' ends, '+' middle, '*' part of unknown kind. A solved board
// uses only '~' and the parts.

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

std::vector<std::string> Rows(const std::string& Board)
{
    std::vector<std::string> Result;
    std::istringstream In(Board);
    for (std::string Line; std::getline(In, Line);)
        if (!Line.empty())
            Result.push_back(Line);
    return Result;
}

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
    std::vector<std::pair<int, TPlacement>> Keyed;
    for (std::size_t i = 0; i < Ships.size(); ++i)
        Keyed.push_back({Lengths[i], Ships[i]});
    std::sort(Keyed.begin(), Keyed.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first)
            return a.first > b.first;
        return a.second.Row != b.second.Row ? a.second.Row < b.second.Row : a.second.Col < b.second.Col;
    });
    for (std::size_t i = 0; i < Ships.size(); ++i)
        Ships[i] = Keyed[i].second;
}

// The ships of a solved board, each as its front square and direction, in the solver's order.
TSolution ShipsOf(const std::string& Solved)
{
    const std::vector<std::string> Lines = Rows(Solved);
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
            while (Part(c + (East ? Length : 0), r + (South ? Length : 0)) && (East || South))
                ++Length;
            Ships.push_back({c + 1, r + 1, East ? pkHFront : South ? pkVFront : pkNone});
            Lengths.push_back(Length);
        }
    Canonical(Ships, Lengths);
    return Ships;
}

// ---------------------------------------------------------------------------------------------
// The samples, from their puzzle codes: case 0 `10x10:2423201141/5112030512/tTzkM`, case 1
// `10x10:2132224211/4160131211/qTzgLzdT`.

TPuzzleDef Sample(int Case)
{
    if (Case == 0)
        return TPuzzleDef({.ColTotals = {2, 4, 2, 3, 2, 0, 1, 1, 4, 1},
                           .RowTotals = {5, 1, 1, 2, 0, 3, 0, 5, 1, 2},
                           .Givens = {{1, 3, pkVFront}, {9, 6, pkMiddle}}});
    return TPuzzleDef({.ColTotals = {2, 1, 3, 2, 2, 2, 4, 2, 1, 1},
                       .RowTotals = {4, 1, 6, 0, 1, 3, 1, 2, 1, 1},
                       .Givens = {{8, 2, pkVFront}, {2, 6, pkHFront}, {3, 9, pkVFront}}});
}

TEST(Solver, FindsTheFirstSampleAsItsOnlySolution)
{
    const TSolveResult Result = Solve(Sample(0));
    ASSERT_EQ(Result.Count, 1);
    ASSERT_EQ(Result.Solutions.size(), 1u);
    EXPECT_EQ(Result.Solutions[0], ShipsOf("~<++>~~~^~\n"
                                           "~~~~~~~~v~\n"
                                           "^~~~~~~~~~\n"
                                           "v~o~~~~~~~\n"
                                           "~~~~~~~~~~\n"
                                           "~~~~~~~<+>\n"
                                           "~~~~~~~~~~\n"
                                           "~^~<>~o~o~\n"
                                           "~+~~~~~~~~\n"
                                           "~v~o~~~~~~\n"));
}

TEST(Solver, FindsTheSecondSampleAsItsOnlySolution)
{
    const TSolveResult Result = Solve(Sample(1));
    ASSERT_EQ(Result.Count, 1);
    ASSERT_EQ(Result.Solutions.size(), 1u);
    const auto& Stored = SampleCases().CaseSolutions[1];
    TSolution Expected(Stored.begin(), Stored.end());
    Canonical(Expected, StandardFleet());
    EXPECT_EQ(Result.Solutions[0], Expected);
}

// ---------------------------------------------------------------------------------------------
// The published puzzles, read where they lie. Each one's comment "# solutions: unique" (or many,
// or none) is the count an exact solver elsewhere found.

std::string Trimmed(std::string Text)
{
    const auto First = Text.find_first_not_of(' ');
    const auto Last = Text.find_last_not_of(' ');
    return First == std::string::npos ? std::string() : Text.substr(First, Last - First + 1);
}

// The verdict of the comment before each name line, by name.
std::map<std::string, std::string> PublishedVerdicts(const std::string& Path)
{
    std::map<std::string, std::string> Verdicts;
    std::ifstream In(Path);
    std::string Verdict;
    for (std::string Line; std::getline(In, Line);) {
        if (Line.rfind("# solutions:", 0) == 0)
            Verdict = Trimmed(Line.substr(12));
        else if (Line.rfind("name:", 0) == 0)
            Verdicts[Trimmed(Line.substr(5))] = std::exchange(Verdict, "");
    }
    return Verdicts;
}

TEST(SolverOnPublishedPuzzles, SettlesEachAsItsCommentSays)
{
    const std::string Path = SKERROW_PUBLISHED_PUZZLES;
    if (!std::filesystem::exists(Path))
        GTEST_SKIP() << "no published puzzles at " << Path << " (set SKERROW_PUBLISHED_PUZZLES)";
    const std::map<std::string, std::string> Verdicts = PublishedVerdicts(Path);
    const std::vector<TPuzzleDefPtr> Puzzles = ReadPuzzleFile(Path);
    ASSERT_FALSE(Puzzles.empty());
    for (const TPuzzleDefPtr& Def : Puzzles) {
        const auto Verdict = Verdicts.find(Def->Name());
        ASSERT_NE(Verdict, Verdicts.end()) << Def->Name() << " has no comment with its solutions";
        const TSolveResult Result = Solve(*Def);
        EXPECT_EQ(Result.Count == 0 ? "none" : Result.Count == 1 ? "unique" : "many", Verdict->second)
            << Def->Name();
        for (const TSolution& Solution : Result.Solutions) {
            TPuzzleData Solved = Def->Data();
            Solved.Solution = Solution;
            EXPECT_EQ(SolutionProblems(TPuzzleDef(Solved)), std::vector<std::string>{}) << Def->Name();
        }
        if (Result.Count == 2) {
            EXPECT_NE(Result.Solutions[0], Result.Solutions[1]) << Def->Name();
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Small boards whose answer can be seen by eye.

struct TBoardCase {
    const char* Name;
    std::vector<int> Fleet;
    std::vector<int> ColTotals;
    std::vector<int> RowTotals;
    const char* Givens;
    int Solutions;  // all of them
    const char* OnlySolution = nullptr;  // when there is one
};

std::ostream& operator<<(std::ostream& Out, const TBoardCase& Case) { return Out << Case.Name; }

class SolverBoard : public testing::TestWithParam<TBoardCase> {};

TEST_P(SolverBoard, CountsItsSolutions)
{
    const TBoardCase& Case = GetParam();
    const TPuzzleDef Def({.Width = static_cast<int>(Case.ColTotals.size()),
                          .Height = static_cast<int>(Case.RowTotals.size()), .Fleet = Case.Fleet,
                          .ColTotals = Case.ColTotals, .RowTotals = Case.RowTotals,
                          .Givens = GivensOf(Case.Givens)});
    const TSolveResult Result = Solve(Def, 1000);
    EXPECT_EQ(Result.Count, Case.Solutions) << WritePuzzle(Def);
    EXPECT_EQ(Result.Solutions.size(), static_cast<std::size_t>(Case.Solutions));
    if (Case.OnlySolution && !Result.Solutions.empty()) {
        EXPECT_EQ(Result.Solutions[0], ShipsOf(Case.OnlySolution));
    }
}

constexpr int U = UnknownTotal;

const TBoardCase BoardCases[] = {
    {"EndPointingOffTheBoard", {2, 1}, {1, 0, 0, 0, 1, 1}, {2, 0, 1, 0, 0, 0},
     ".....<\n......\n......\n......\n......\n......\n", 0},
    {"PartOnALineOfTotalZero", {2, 1}, {1, 1, 1, 0, 0, 0}, {2, 0, 1, 0, 0, 0},
     "......\n...*..\n......\n......\n......\n......\n", 0},
    {"PartsTouchingAtACorner", {2, 1, 1}, {U, U, U, U, U, U}, {U, U, U, U, U, U},
     "......\n.o....\n..o...\n......\n......\n......\n", 0},
    {"MiddleBesideTheEdgeRunsAlong", {3, 1}, {0, 0, 0, 0, 1, 3}, {1, 1, 1, 0, 0, 1},
     "......\n.....+\n......\n......\n......\n......\n", 1,
     "~~~~~^\n~~~~~+\n~~~~~v\n~~~~~~\n~~~~~~\n~~~~o~\n"},
    {"OneSquareShipsThatSwap", {1, 1}, {1, 1, 0, 0, 0, 0}, {1, 0, 1, 0, 0, 0},
     "......\n......\n......\n......\n......\n......\n", 2},
    {"SwappedSquaresPinnedByAWater", {1, 1}, {1, 1, 0, 0, 0, 0}, {1, 0, 1, 0, 0, 0},
     "~.....\n......\n......\n......\n......\n......\n", 1,
     "~o~~~~\n~~~~~~\no~~~~~\n~~~~~~\n~~~~~~\n~~~~~~\n"},
    {"EveryTotalUnknownAndNoGiven", {5}, {U, U, U, U, U, U}, {U, U, U, U, U, U},
     "......\n......\n......\n......\n......\n......\n", 24},
    {"OneUnknownTotalTakesTheRest", {3, 2}, {1, 1, 1, 0, 1, 1}, {3, 0, U, 0, 0, 0},
     "......\n......\n......\n......\n......\n......\n", 1,
     "<+>~~~\n~~~~~~\n~~~~<>\n~~~~~~\n~~~~~~\n~~~~~~\n"},
    {"WideShortBoardWithShipsOfFive", {5, 5, 1},
     {1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 0, 0, 0, 1}, {5, 0, 0, 0, 5, 1},
     "<..............\n...............\n...............\n...............\n"
     "...............\n..............o\n", 1,
     "<+++>~~~~~~~~~~\n~~~~~~~~~~~~~~~\n~~~~~~~~~~~~~~~\n~~~~~~~~~~~~~~~\n"
     "~~~~~~<+++>~~~~\n~~~~~~~~~~~~~~o\n"},
};

INSTANTIATE_TEST_SUITE_P(Boards, SolverBoard, testing::ValuesIn(BoardCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST(Solver, StopsAtItsLimit)
{
    const TPuzzleDef Def({.Width = 6, .Height = 6, .Fleet = {5}, .ColTotals = std::vector<int>(6, U),
                          .RowTotals = std::vector<int>(6, U)});
    for (int Limit : {1, 2, 23}) {
        const TSolveResult Result = Solve(Def, Limit);
        EXPECT_EQ(Result.Count, Limit);
        EXPECT_EQ(Result.Solutions.size(), static_cast<std::size_t>(Limit));
    }
}

TEST(Solver, RefusesALimitBelowOne)
{
    EXPECT_THROW(Solve(Sample(0), 0), std::invalid_argument);
}

// ---------------------------------------------------------------------------------------------
// Random puzzles. Their seeds are printed; SKERROW_SOLVER_SEED replays from one, and
// SKERROW_SOLVER_PUZZLES says how many to try.

// SplitMix64: the test's own generator, so that a seed means the same puzzles everywhere.
class TRandom {
public:
    explicit TRandom(std::uint64_t Seed) : State(Seed) {}
    int Below(int n)
    {
        State += 0x9e3779b97f4a7c15u;
        std::uint64_t z = State;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
        return static_cast<int>((z ^ (z >> 31)) % static_cast<std::uint64_t>(n));
    }
    bool Chance(int Percent) { return Below(100) < Percent; }

private:
    std::uint64_t State;
};

// A fleet laid out on a board, square by square: which ship, and which part of it.
struct TLayout {
    int Width = 6, Height = 6;
    std::vector<int> Fleet;
    TSolution Ships;                    // front squares, in fleet order
    std::vector<std::vector<int>> Owner;        // [row][col]: ship index, or -1
    std::vector<std::vector<TPartKind>> Part;   // [row][col]: the part, or pkWater

    TLayout(int W, int H, std::vector<int> Lengths)
        : Width(W), Height(H), Fleet(std::move(Lengths)),
          Owner(static_cast<std::size_t>(H), std::vector<int>(static_cast<std::size_t>(W), -1)),
          Part(static_cast<std::size_t>(H), std::vector<TPartKind>(static_cast<std::size_t>(W), pkWater))
    {
    }

    bool OnBoard(int c, int r) const { return c >= 0 && c < Width && r >= 0 && r < Height; }
    int& OwnerAt(int c, int r) { return Owner[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]; }
    int OwnerAt(int c, int r) const { return Owner[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]; }
    TPartKind PartAt(int c, int r) const { return Part[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]; }

    // Whether ship Ship fits from (c, r) (from 0) running east or south: on the board, and no
    // other ship on or beside any of its squares.
    bool Fits(std::size_t Ship, int c, int r, bool East) const
    {
        for (int k = 0; k < Fleet[Ship]; ++k) {
            const int x = East ? c + k : c, y = East ? r : r + k;
            if (!OnBoard(x, y))
                return false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (OnBoard(x + dx, y + dy) && OwnerAt(x + dx, y + dy) != -1)
                        return false;
        }
        return true;
    }

    void Put(std::size_t Ship, int c, int r, bool East, bool On)
    {
        const int n = Fleet[Ship];
        for (int k = 0; k < n; ++k) {
            const int x = East ? c + k : c, y = East ? r : r + k;
            OwnerAt(x, y) = On ? static_cast<int>(Ship) : -1;
            Part[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] =
                !On      ? pkWater
                : n == 1 ? pkSingle
                : k == 0 ? (East ? pkHFront : pkVFront)
                : k == n - 1 ? (East ? pkHLast : pkVLast)
                             : pkMiddle;
        }
        if (On)
            Ships[Ship] = {c + 1, r + 1, n == 1 ? pkNone : East ? pkHFront : pkVFront};
    }

    int ColParts(int c) const
    {
        int n = 0;
        for (int r = 0; r < Height; ++r)
            n += OwnerAt(c, r) != -1;
        return n;
    }
    int RowParts(int r) const
    {
        int n = 0;
        for (int c = 0; c < Width; ++c)
            n += OwnerAt(c, r) != -1;
        return n;
    }

    TSolution Solution() const
    {
        TSolution Sorted = Ships;
        Canonical(Sorted, Fleet);
        return Sorted;
    }
};

// Every solution of Def, by putting each ship of the fleet in turn on every square in both
// directions (ships of one length in every order; the set drops the repeats), checking the givens
// and totals square by square once all are placed.
class TBruteForce {
public:
    explicit TBruteForce(const TPuzzleDef& Def) : Def(Def), Board(Def.Width(), Def.Height(), Def.Fleet())
    {
        Board.Ships.resize(Def.Fleet().size());
    }

    TSolutionSet Solutions()
    {
        Add(0);
        return Found;
    }

private:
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
                    if ((Def.Fleet()[Ship] == 1 && !East) || !Board.Fits(Ship, c, r, East))
                        continue;
                    Board.Put(Ship, c, r, East, true);
                    if (WithinTotals())
                        Add(Ship + 1);
                    Board.Put(Ship, c, r, East, false);
                }
    }

    const TPuzzleDef& Def;
    TLayout Board;
    TSolutionSet Found;
};

// A random fleet laid out at random on a W x H board; nullopt when it would not go.
std::optional<TLayout> RandomLayout(TRandom& R, int W, int H, std::vector<int> Fleet)
{
    std::sort(Fleet.begin(), Fleet.end(), std::greater<>());
    for (int Attempt = 0; Attempt < 50; ++Attempt) {
        TLayout Layout(W, H, Fleet);
        Layout.Ships.resize(Fleet.size());
        bool Done = true;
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
    if (From != To && a != U && b != U && a > 0 && b < Across) {
        --a;
        ++b;
    }
}

// A small random puzzle: a random layout's totals, some unknown and now and then one moved, and a
// few givens, each true to the layout (a ship part shown as its part or as a part of unknown kind)
// but now and then one false.
TPuzzleData RandomPuzzle(TRandom& R)
{
    static const int Sizes[][2] = {{6, 6}, {6, 6}, {6, 6}, {6, 6}, {6, 6}, {6, 6}, {7, 6}, {6, 8}, {15, 6}, {6, 15}};
    const auto& Size = Sizes[R.Below(10)];
    std::optional<TLayout> Laid;
    while (!Laid) {
        std::vector<int> Fleet(static_cast<std::size_t>(3 + R.Below(2)));
        for (int& Length : Fleet)
            Length = R.Chance(8) ? 5 : 1 + R.Below(4);
        Laid = RandomLayout(R, Size[0], Size[1], Fleet);
    }
    const TLayout& Layout = *Laid;
    TPuzzleData Data{.Width = Size[0], .Height = Size[1], .Fleet = Layout.Fleet,
                     .ColTotals = Totals(Layout, true), .RowTotals = Totals(Layout, false)};
    for (auto* Lines : {&Data.ColTotals, &Data.RowTotals})
        for (int& Total : *Lines)
            if (R.Chance(15))
                Total = U;
    if (R.Chance(10))
        Unsettle(R, R.Chance(50) ? Data.ColTotals : Data.RowTotals, R.Chance(50) ? Size[1] : Size[0]);
    std::set<std::pair<int, int>> Used;
    for (int n = R.Below(6); n > 0; --n) {
        const int c = R.Below(Size[0]), r = R.Below(Size[1]);
        if (!Used.emplace(c, r).second)
            continue;
        TPartKind Kind = Layout.PartAt(c, r);
        if (Kind != pkWater && R.Chance(30))
            Kind = pkShipPart;
        if (R.Chance(4))
            Kind = static_cast<TPartKind>(R.Below(9));
        if (Kind != pkNone)
            Data.Givens.push_back({c + 1, r + 1, Kind});
    }
    return Data;
}

TEST(SolverAgainstBruteForce, FindsEverySolutionOfRandomSmallPuzzles)
{
    const std::uint64_t Seed = test::FromEnv("SKERROW_SOLVER_SEED", 1);
    const int Puzzles = static_cast<int>(test::FromEnv("SKERROW_SOLVER_PUZZLES", 400));
    std::cout << "random puzzles from seed " << Seed << " (SKERROW_SOLVER_SEED), " << Puzzles
              << " of them (SKERROW_SOLVER_PUZZLES)\n";
    int Verdicts[3] = {};  // none, one, more
    for (int i = 0; i < Puzzles; ++i) {
        TRandom R(Seed + static_cast<std::uint64_t>(i));
        const TPuzzleData Data = RandomPuzzle(R);
        const TPuzzleDef Def(Data);
        const std::string Replay = "replay: SKERROW_SOLVER_SEED=" + std::to_string(Seed + static_cast<std::uint64_t>(i)) +
                                   " SKERROW_SOLVER_PUZZLES=1\n" + WritePuzzle(Def);
        const TSolutionSet Expected = TBruteForce(Def).Solutions();
        const TSolveResult All = Solve(Def, 1'000'000);
        ASSERT_EQ(All.Count, static_cast<int>(Expected.size())) << Replay;
        ASSERT_EQ(All.Solutions.size(), Expected.size()) << Replay;
        ASSERT_EQ(TSolutionSet(All.Solutions.begin(), All.Solutions.end()), Expected) << Replay;
        for (const TSolution& Solution : All.Solutions) {
            TSolution Sorted = Solution;
            Canonical(Sorted, Def.Fleet());
            ASSERT_EQ(Solution, Sorted) << "not longest first in reading order\n" << Replay;
            TPuzzleData Solved = Data;
            Solved.Solution = Solution;
            ASSERT_EQ(SolutionProblems(TPuzzleDef(Solved)), std::vector<std::string>{}) << Replay;
        }
        const TSolveResult Two = Solve(Def, 2);
        ASSERT_EQ(Two.Count, std::min(2, All.Count)) << Replay;
        for (const TSolution& Solution : Two.Solutions)
            ASSERT_TRUE(Expected.count(Solution)) << Replay;
        ++Verdicts[std::min(2, All.Count)];
    }
    // The puzzles must have tried every answer, or the comparison proves little.
    EXPECT_GT(Verdicts[0], Puzzles / 20);
    EXPECT_GT(Verdicts[1], Puzzles / 20);
    EXPECT_GT(Verdicts[2], Puzzles / 20);
    std::cout << "none " << Verdicts[0] << ", one " << Verdicts[1] << ", more " << Verdicts[2] << "\n";
}

// Boards up to 15 x 15 with long ships: every ship square given (as its part or as a part of
// unknown kind) and every total told leave exactly the layout.
TEST(Solver, FindsLargeBoardsFromTheirParts)
{
    const std::uint64_t Seed = test::FromEnv("SKERROW_SOLVER_SEED", 1);
    const std::vector<int> Fleet{5, 5, 4, 4, 3, 3, 3, 2, 2, 2, 2, 1, 1, 1, 1};
    for (const auto& [W, H] : {std::pair{15, 15}, {15, 9}, {9, 15}, {12, 13}})
        for (int i = 0; i < 5; ++i) {
            TRandom R(Seed + static_cast<std::uint64_t>(i));
            const std::optional<TLayout> Laid = RandomLayout(R, W, H, Fleet);
            ASSERT_TRUE(Laid) << "seed " << Seed + static_cast<std::uint64_t>(i);
            const TLayout& Layout = *Laid;
            TPuzzleData Data{.Width = W, .Height = H, .Fleet = Fleet, .ColTotals = Totals(Layout, true),
                             .RowTotals = Totals(Layout, false)};
            for (int r = 0; r < H; ++r)
                for (int c = 0; c < W; ++c)
                    if (Layout.PartAt(c, r) != pkWater)
                        Data.Givens.push_back({c + 1, r + 1, R.Chance(50) ? Layout.PartAt(c, r) : pkShipPart});
            const TPuzzleDef Def(Data);
            const TSolveResult Result = Solve(Def);
            ASSERT_EQ(Result.Count, 1) << "seed " << Seed + static_cast<std::uint64_t>(i) << "\n" << WritePuzzle(Def);
            EXPECT_EQ(Result.Solutions[0], Layout.Solution()) << WritePuzzle(Def);
        }
}

} // namespace
} // namespace skerrow
