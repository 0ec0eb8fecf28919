// The exact solver where totals are unknown: puzzles that once ran for minutes, and the bound that
// makes every solve answer: past it, "undecided". (The random puzzles with most totals unknown are
// in SolverTest.cpp, with the others.)
#include "engine/Solver.h"

#include "engine/PuzzleCode.h"
#include "engine/SolverBoard.h"
#include "engine/TextFormat.h"

#include "SolverSupport.h"

#include <gtest/gtest.h>

#include <iostream>
#include <limits>
#include <string>
#include <vector>

namespace skerrow {
namespace {

using solver::TStrategy;
using test::ShipsOf;
using test::TSolution;

// Each solution found solves the puzzle, and two found are two different ones.
void ExpectTrueSolutions(const TPuzzleDef& Def, const TSolveResult& Result)
{
    for (const TSolution& Solution : Result.Solutions) {
        TPuzzleData Solved = Def.Data();
        Solved.Solution = Solution;
        EXPECT_EQ(SolutionProblems(TPuzzleDef(Solved)), std::vector<std::string>{});
    }
    if (Result.Solutions.size() == 2) {
        EXPECT_NE(Result.Solutions[0], Result.Solutions[1]);
    }
}

struct TFixture {
    const char* Name;
    const char* Code;
    int Count;                      // 0, 1 or 2 (two or more)
    const char* Only = nullptr;     // the solution when there is one
};

std::ostream& operator<<(std::ostream& Out, const TFixture& Fixture) { return Out << Fixture.Name; }

const TFixture Fixtures[] = {
    // One column's total told: countless solutions, found at once.
    {"OneColumnTold", "10x10:-7--------/----------/", 2},
    {"SomeTotalsAndAWater", "10x10:-63--4--3-/2------611/zW", 2},
    // 25 one-square ships on 9 x 9, nothing told: only every other square of every other row
    // holds them all.
    {"TwentyFiveOneSquareShips", "9x9f1111111111111111111111111:---------/---------/", 1,
     "o~o~o~o~o\n~~~~~~~~~\no~o~o~o~o\n~~~~~~~~~\no~o~o~o~o\n~~~~~~~~~\no~o~o~o~o\n~~~~~~~~~\no~o~o~o~o\n"},
    // Two row totals unknown on a 15 x 15 board.
    {"FifteenByFifteenTwoRowsUnknown", "15x15f554433322221111:312314326014432/-2715160403222-/", 2},
};

class SolverFixture : public testing::TestWithParam<TFixture> {};

TEST_P(SolverFixture, IsSettledWithinTheDefaultBound)
{
    const TFixture& Fixture = GetParam();
    const TPuzzleDefPtr Def = ReadPuzzleCode(Fixture.Code);
    const TSolveResult Result = Solve(*Def);
    ASSERT_FALSE(Result.Undecided) << Result.Nodes << " nodes";
    EXPECT_EQ(Result.Count, Fixture.Count);
    EXPECT_EQ(Result.Solutions.size(), static_cast<std::size_t>(Fixture.Count));
    ExpectTrueSolutions(*Def, Result);
    if (Fixture.Only && !Result.Solutions.empty()) {
        EXPECT_EQ(Result.Solutions[0], ShipsOf(Fixture.Only));
    }
}

INSTANTIATE_TEST_SUITE_P(UnknownTotals, SolverFixture, testing::ValuesIn(Fixtures),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// ---------------------------------------------------------------------------------------------
// The bound.

TEST(SolverBound, ASolveThatReachesItsNodesIsUndecided)
{
    const TPuzzleDefPtr Def = ReadPuzzleCode("9x9f1111111111111111111111111:---------/---------/");
    const TSolveResult Settled = Solve(*Def);
    ASSERT_FALSE(Settled.Undecided);
    ASSERT_GT(Settled.Nodes, 100) << "the puzzle must need more nodes than the bound below";
    const TSolveResult Cut = Solve(*Def, 2, {.Nodes = 100});
    EXPECT_TRUE(Cut.Undecided);
    EXPECT_LE(Cut.Nodes, 101);
    EXPECT_LT(Cut.Count, 2);
    // Just enough nodes: the same answer as without a bound worth the name.
    const TSolveResult Enough = Solve(*Def, 2, {.Nodes = Settled.Nodes});
    EXPECT_FALSE(Enough.Undecided);
    EXPECT_EQ(Enough.Solutions, Settled.Solutions);
}

TEST(SolverBound, EachSearchAloneStopsAtTheBound)
{
    const TPuzzleDefPtr Def = ReadPuzzleCode("10x10:-63--4--3-/2------611/zW");
    for (const TStrategy Strategy : {TStrategy::Both, TStrategy::Ships, TStrategy::Squares}) {
        const TSolveResult Cut = solver::SolveBy(Strategy, *Def, {}, 1'000'000, {.Nodes = 20});
        EXPECT_TRUE(Cut.Undecided) << static_cast<int>(Strategy);
        EXPECT_LE(Cut.Nodes, 21) << static_cast<int>(Strategy);
    }
}

TEST(SolverBound, ATimeFarOffChangesNothing)
{
    const TPuzzleDefPtr Def = ReadPuzzleCode("10x10:2132224211/4160131211/qTzgLzdT");
    const TSolveResult Result = Solve(*Def, 2, {.Time = std::chrono::hours(1)});
    EXPECT_FALSE(Result.Undecided);
    EXPECT_EQ(Result.Count, 1);
}

TEST(SolverBound, TheLargestBoundIsNoBound)
{
    const TPuzzleDefPtr Def = ReadPuzzleCode("9x9f1111111111111111111111111:---------/---------/");
    const TSolveResult Result = Solve(*Def, 2, {.Nodes = std::numeric_limits<std::int64_t>::max()});
    EXPECT_FALSE(Result.Undecided);
    EXPECT_EQ(Result.Count, 1);
}

TEST(SolverBound, RefusesABoundOfNoNodes)
{
    const TPuzzleDefPtr Def = ReadPuzzleCode("10x10:2132224211/4160131211/qTzgLzdT");
    EXPECT_THROW(Solve(*Def, 2, {.Nodes = 0}), std::invalid_argument);
}

} // namespace
} // namespace skerrow
