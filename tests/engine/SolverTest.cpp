// The exact solver: the samples, the published puzzles, boards built to have no solution or exactly
// one, and hundreds of random small puzzles counted both by the solver and by a brute force
// written from the rules alone (SolverSupport.h).
#include "engine/Solver.h"

#include "engine/SolverBoard.h"
#include "engine/TextFormat.h"
#include "model/Cases.h"

#include "FormatSupport.h"
#include "SolverSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace skerrow {
namespace {

using test::Canonical;
using test::GivensOf;
using test::ShipsOf;
using test::TLayout;
using test::TSolution;
using test::TSolutionSet;

// ---------------------------------------------------------------------------------------------
// The samples, from their puzzle codes: case 0 `10x10:2423201141/5112030512/tTzkM`, case 1
// `10x10:2132224211/4160131211/qTzgLzdT`.

TPuzzleDef Sample(int Case)
{
    // Size and fleet are left at the defaults of TPuzzleData. Any Case other than 0 gives the
    // second sample.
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
    // ASSERT rather than EXPECT, here and on the size, because Solutions[0] is read below.
    ASSERT_EQ(Result.Count, 1);
    ASSERT_EQ(Result.Solutions.size(), 1u);
    // The comparison covers order as well as squares. ShipsOf puts the ship of four at (2,1) first
    // and the one-square ships last, as (3,4), (7,8), (9,8) and (4,10).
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
    TSolution Expected = SampleCases()[1]->Solution();
    // The case may list its ships in another order than the solver. Canonical pairs ship i with
    // length i of the standard fleet, so the case's solution has to follow that fleet's lengths.
    Canonical(Expected, StandardFleet());
    EXPECT_EQ(Result.Solutions[0], Expected);
}

// ---------------------------------------------------------------------------------------------
// The published puzzles, read where they lie. Each one's comment "# solutions: unique" (or many,
// or none) is the count an exact solver elsewhere found.

std::string Trimmed(std::string Text)
{
    // Removes spaces only. Text that is empty or all spaces gives an empty string, and the check
    // on First keeps substr from being called with npos.
    const auto First = Text.find_first_not_of(' ');
    const auto Last = Text.find_last_not_of(' ');
    return First == std::string::npos ? std::string() : Text.substr(First, Last - First + 1);
}

// The verdict of the comment before each name line, by name.
std::map<std::string, std::string> PublishedVerdicts(const std::string& Path)
{
    std::map<std::string, std::string> Verdicts;
    std::ifstream In(Path);
    // Holds the latest verdict until a name line takes it. The exchange then empties it, so a
    // puzzle without a comment of its own gets "" and not the verdict of the puzzle before.
    std::string Verdict;
    for (std::string Line; std::getline(In, Line);) {
        // rfind from position 0 is a test for a prefix. The 12 and 5 below are the lengths of "#
        // solutions:" and "name:".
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
    // The puzzle file is optional: without it the test is skipped, not failed.
    if (!std::filesystem::exists(Path))
        GTEST_SKIP() << "no published puzzles at " << Path << " (set SKERROW_PUBLISHED_PUZZLES)";
    const std::map<std::string, std::string> Verdicts = PublishedVerdicts(Path);
    const std::vector<TPuzzleDefPtr> Puzzles = ReadPuzzleFile(Path);
    // An empty list would pass the loop below without checking anything.
    ASSERT_FALSE(Puzzles.empty());
    for (const TPuzzleDefPtr& Def : Puzzles) {
        // Verdicts are matched by name, not by position, so the name the reader returns must equal
        // the trimmed text of the name line.
        const auto Verdict = Verdicts.find(Def->Name());
        ASSERT_NE(Verdict, Verdicts.end()) << Def->Name() << " has no comment with its solutions";
        const TSolveResult Result = Solve(*Def);
        // A count of 2 stands for two or more. An empty verdict equals none of the three words, so
        // it fails here too.
        EXPECT_EQ(Result.Count == 0 ? "none" : Result.Count == 1 ? "unique" : "many", Verdict->second)
            << Def->Name();
        for (const TSolution& Solution : Result.Solutions) {
            // The solution is put into a copy of the puzzle's data and checked against the puzzle
            // by SolutionProblems, so a right count with wrong ships still fails.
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
    // The fleet is written longest first, the order in which ShipsOf lists the ships of
    // OnlySolution.
    std::vector<int> Fleet;
    // The number of column totals is the board's width and the number of row totals its height;
    // there is no separate size.
    std::vector<int> ColTotals;
    std::vector<int> RowTotals;
    const char* Givens;
    // Must stay below the limit of 1000 passed to Solve, or the count would be cut off.
    int Solutions;  // all of them
    const char* OnlySolution = nullptr;  // when there is one
};

// GoogleTest prints a parameter with this operator; without it a failure would show the bytes of
// the struct.
std::ostream& operator<<(std::ostream& Out, const TBoardCase& Case) { return Out << Case.Name; }

class SolverBoard : public testing::TestWithParam<TBoardCase> {};

TEST_P(SolverBoard, CountsItsSolutions)
{
    const TBoardCase& Case = GetParam();
    const TPuzzleDef Def({.Width = static_cast<int>(Case.ColTotals.size()),
                          .Height = static_cast<int>(Case.RowTotals.size()), .Fleet = Case.Fleet,
                          .ColTotals = Case.ColTotals, .RowTotals = Case.RowTotals,
                          .Givens = GivensOf(Case.Givens)});
    // A limit far above the largest expected count, 24, so that Count is the full number of
    // solutions and not where the solver stopped.
    const TSolveResult Result = Solve(Def, 1000);
    EXPECT_EQ(Result.Count, Case.Solutions) << WritePuzzle(Def);
    EXPECT_EQ(Result.Solutions.size(), static_cast<std::size_t>(Case.Solutions));
    // The EXPECTs above do not end the test, so Solutions may be empty here even when one solution
    // was expected.
    if (Case.OnlySolution && !Result.Solutions.empty()) {
        EXPECT_EQ(Result.Solutions[0], ShipsOf(Case.OnlySolution));
    }
}

constexpr int U = UnknownTotal;

// How some answers come about: '<' in column 6 would need a column 7. Parts at (2,2) and (3,3)
// touch at a corner, which no two ships may do. A middle in the last column cannot run across, so
// it runs down. A ship of five on an open 6 x 6 board has 2 starts in each of 6 rows and 6
// columns, 24 in all. With ships of 3 and 2 and the other rows adding up to 3, the unknown row
// must hold 2.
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
    // The open 6 x 6 board with one ship of five, which has 24 solutions, so each limit below is
    // reached before they run out; 23 stops just one short.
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
// SKERROW_SOLVER_PUZZLES says how many to try. Small ones with a few totals unknown, by the
// solver; and small ones with most totals unknown, by the solver and by each of its two searches
// alone.

struct TRandomCase {
    const char* Name;
    // Draws one puzzle from the generator it is given, and from nothing else, so a seed is enough
    // to repeat it.
    TPuzzleData (*Draw)(TRandom& R);
    // Both searches together, or one of them alone.
    solver::TStrategy Strategy;
    bool MostUnknown;  // most totals are unknown
};

std::ostream& operator<<(std::ostream& Out, const TRandomCase& Case) { return Out << Case.Name; }

class SolverAgainstBruteForce : public testing::TestWithParam<TRandomCase> {};

TEST_P(SolverAgainstBruteForce, FindsEverySolutionOfRandomSmallPuzzles)
{
    const TRandomCase& Case = GetParam();
    // Both values can be set from outside to replay a failure; the defaults are seed 1 and 400
    // puzzles.
    const std::uint64_t Seed = test::FromEnv("SKERROW_SOLVER_SEED", 1);
    const int Puzzles = static_cast<int>(test::FromEnv("SKERROW_SOLVER_PUZZLES", 400));
    std::cout << "random puzzles from seed " << Seed << " (SKERROW_SOLVER_SEED), " << Puzzles
              << " of them (SKERROW_SOLVER_PUZZLES)\n";
    int Verdicts[3] = {};  // none, one, more
    int Unknown = 0, Lines = 0;
    for (int i = 0; i < Puzzles; ++i) {
        // Each puzzle has a generator of its own, so puzzle i can be drawn again without the ones
        // before it: with seed 1, puzzle 7 is what seed 8 draws first. The replay line relies on
        // this.
        TRandom R(Seed + static_cast<std::uint64_t>(i));
        const TPuzzleData Data = Case.Draw(R);
        const TPuzzleDef Def(Data);
        // Counts unknown totals over all puzzles, for the check on MostUnknown at the end.
        for (const auto* Totals : {&Data.ColTotals, &Data.RowTotals}) {
            Unknown += static_cast<int>(std::count(Totals->begin(), Totals->end(), UnknownTotal));
            Lines += static_cast<int>(Totals->size());
        }
        const std::string Replay = "replay: SKERROW_SOLVER_SEED=" + std::to_string(Seed + static_cast<std::uint64_t>(i)) +
                                   " SKERROW_SOLVER_PUZZLES=1\n" + WritePuzzle(Def);
        const TSolutionSet Expected = test::BruteForce(Def);
        // The limit is far above what these boards are expected to hold, so all solutions are
        // asked for. The first {} means no squares known besides the givens, the last one the
        // default bound.
        const TSolveResult All = solver::SolveBy(Case.Strategy, Def, {}, 1'000'000, {});
        ASSERT_FALSE(All.Undecided) << Replay;
        ASSERT_EQ(All.Count, static_cast<int>(Expected.size())) << Replay;
        // The set comparison below would hide a solution found twice, as a set drops repeats;
        // comparing the sizes first catches it.
        ASSERT_EQ(All.Solutions.size(), Expected.size()) << Replay;
        ASSERT_EQ(TSolutionSet(All.Solutions.begin(), All.Solutions.end()), Expected) << Replay;
        for (const TSolution& Solution : All.Solutions) {
            TSolution Sorted = Solution;
            // Sorting a copy and finding it unchanged proves the solver's order. Def.Fleet() is
            // longest first because RandomLayout sorted it, so its lengths match the ships one by
            // one.
            Canonical(Sorted, Def.Fleet());
            ASSERT_EQ(Solution, Sorted) << "not longest first in reading order\n" << Replay;
            TPuzzleData Solved = Data;
            Solved.Solution = Solution;
            ASSERT_EQ(SolutionProblems(TPuzzleDef(Solved)), std::vector<std::string>{}) << Replay;
        }
        // The same puzzle with a limit of 2, where the search may stop early. Which two solutions
        // it meets is left open, so they are only looked up among the expected ones.
        const TSolveResult Two = solver::SolveBy(Case.Strategy, Def, {}, 2, {});
        ASSERT_EQ(Two.Count, std::min(2, All.Count)) << Replay;
        for (const TSolution& Solution : Two.Solutions)
            ASSERT_TRUE(Expected.count(Solution)) << Replay;
        // Index 2 gathers two or more. After the loop each index must exceed a twentieth of the
        // puzzles, so at least 21 of the default 400.
        ++Verdicts[std::min(2, All.Count)];
    }
    // The puzzles must have tried every answer, or the comparison proves little.
    EXPECT_GT(Verdicts[0], Puzzles / 20);
    EXPECT_GT(Verdicts[1], Puzzles / 20);
    EXPECT_GT(Verdicts[2], Puzzles / 20);
    // Guards the generator rather than the solver: if its share of unknown totals were lowered,
    // these cases would no longer test what their names say.
    if (Case.MostUnknown) {
        EXPECT_GT(Unknown, Lines / 2);
    }
    std::cout << "none " << Verdicts[0] << ", one " << Verdicts[1] << ", more " << Verdicts[2] << "\n";
}

// The last three cases use the same generator and seeds, so they meet the same puzzles. A failure
// in only one of them points to that choice of search.
INSTANTIATE_TEST_SUITE_P(
    Random, SolverAgainstBruteForce,
    testing::Values(TRandomCase{"FewTotalsUnknown", test::RandomSmallPuzzle, solver::TStrategy::Both, false},
                    TRandomCase{"MostTotalsUnknown", test::RandomOpenPuzzle, solver::TStrategy::Both, true},
                    TRandomCase{"MostTotalsUnknownShipsAlone", test::RandomOpenPuzzle, solver::TStrategy::Ships, true},
                    TRandomCase{"MostTotalsUnknownSquaresAlone", test::RandomOpenPuzzle, solver::TStrategy::Squares, true}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Boards up to 15 x 15 with long ships: every ship square given (as its part or as a part of
// unknown kind) and every total told leave exactly the layout.
TEST(Solver, FindsLargeBoardsFromTheirParts)
{
    const std::uint64_t Seed = test::FromEnv("SKERROW_SOLVER_SEED", 1);
    // Already longest first, so the sorting in RandomLayout changes nothing and this list can
    // serve as the puzzle's fleet below. It takes up 39 squares.
    const std::vector<int> Fleet{5, 5, 4, 4, 3, 3, 3, 2, 2, 2, 2, 1, 1, 1, 1};
    for (const auto& [W, H] : {std::pair{15, 15}, {15, 9}, {9, 15}, {12, 13}})
        for (int i = 0; i < 5; ++i) {
            TRandom R(Seed + static_cast<std::uint64_t>(i));
            const std::optional<TLayout> Laid = test::RandomLayout(R, W, H, Fleet);
            // RandomLayout may give up, and the layout is read through Laid right after this.
            ASSERT_TRUE(Laid) << "seed " << Seed + static_cast<std::uint64_t>(i);
            const TLayout& Layout = *Laid;
            TPuzzleData Data{.Width = W, .Height = H, .Fleet = Fleet, .ColTotals = test::Totals(Layout, true),
                             .RowTotals = test::Totals(Layout, false)};
            // Only ship squares are given, never water. The totals add up to exactly those
            // squares, so no other square can be a part, and as ships never touch, each connected
            // group is one ship. That is why a single solution remains even where kinds are
            // hidden.
            for (int r = 0; r < H; ++r)
                for (int c = 0; c < W; ++c)
                    if (Layout.PartAt(c, r) != pkWater)
                        Data.Givens.push_back({c + 1, r + 1, R.Chance(50) ? Layout.PartAt(c, r) : pkShipPart});
            const TPuzzleDef Def(Data);
            const TSolveResult Result = Solve(Def);
            ASSERT_EQ(Result.Count, 1) << "seed " << Seed + static_cast<std::uint64_t>(i) << "\n" << WritePuzzle(Def);
            // Layout.Solution() sorts the ships as the solver does, while Layout.Ships holds ships
            // of one length in the order they were laid.
            EXPECT_EQ(Result.Solutions[0], Layout.Solution()) << WritePuzzle(Def);
        }
}

} // namespace
} // namespace skerrow
