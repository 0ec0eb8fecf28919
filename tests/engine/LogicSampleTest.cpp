// The two sample puzzles, built from their codes: the grader solves them, every step agrees with
// their only solution (from the exact solver), and the quick grade is the same.
#include "engine/Solver.h"

#include "LogicSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace skerrow {
namespace {

using test::TGrid;

// Case 0, 10x10:2423201141/5112030512/tTzkM: a north end at (1,3), a middle at (9,6).
TPuzzleDef CaseZero()
{
    // Size and fleet are left to the defaults of TPuzzleData. Both sets of totals add up to 20,
    // the ship squares in CaseZeroSolution.
    return TPuzzleDef({.Name = "Puzzle 202",
                       .ColTotals = {2, 4, 2, 3, 2, 0, 1, 1, 4, 1},
                       .RowTotals = {5, 1, 1, 2, 0, 3, 0, 5, 1, 2},
                       .Givens = {{1, 3, pkVFront}, {9, 6, pkMiddle}}});
}

// Case 1, 10x10:2132224211/4160131211/qTzgLzdT: north ends at (8,2) and (3,9), a west end at (2,6).
TPuzzleDef CaseOne()
{
    // The code's two groups of digits are the column totals and then the row totals, each adding
    // up to 20, so an edit here has to keep both sums equal.
    return TPuzzleDef({.Name = "Puzzle 229",
                       .ColTotals = {2, 1, 3, 2, 2, 2, 4, 2, 1, 1},
                       .RowTotals = {4, 1, 6, 0, 1, 3, 1, 2, 1, 1},
                       .Givens = {{8, 2, pkVFront}, {2, 6, pkHFront}, {3, 9, pkVFront}}});
}

// Case 0's solution as the puzzle notes print it.
const TGrid CaseZeroSolution = {
    "~<++>~~~^~",
    "~~~~~~~~v~",
    "^~~~~~~~~~",
    "v~o~~~~~~~",
    "~~~~~~~~~~",
    "~~~~~~~<+>",
    "~~~~~~~~~~",
    "~^~<>~o~o~",
    "~+~~~~~~~~",
    "~v~o~~~~~~",
};

struct TSample {
    const char* Name;
    // A function instead of a finished puzzle, so that the puzzle is built when the test runs and
    // not when the parameters are listed.
    TPuzzleDef (*Make)();
};

class Sample : public testing::TestWithParam<TSample> {};

TEST_P(Sample, IsSolvedByReasoningAndEveryStepAgreesWithItsOnlySolution)
{
    const TPuzzleDef Def = GetParam().Make();
    // A limit of two solutions is enough to tell a unique puzzle from one with several.
    std::vector<TGrid> Solutions;
    for (const std::vector<TPlacement>& Solution : Solve(Def, 2).Solutions)
        Solutions.push_back(test::SolutionGrid(Def, Solution));
    ASSERT_EQ(Solutions.size(), 1u) << "the sample should have exactly one solution";

    const TGradeResult Result = Grade(Def);
    ASSERT_TRUE(Result.Solved);
    ASSERT_TRUE(Result.Grade.has_value());
    // Steps that stopped early could all agree with the solution, so they are also replayed over
    // the givens, and the result must hold the solution's ships.
    TGrid Known = test::GivenGrid(Def);
    for (const TLogicStep& Step : Result.Steps) {
        EXPECT_EQ(test::Disagreement(Step, Solutions), "") << Step.Technique << ": " << Step.Sentence;
        test::AddStep(Known, Step);
    }
    EXPECT_EQ(test::Show(test::ShipsOnly(Known)), test::Show(test::ShipsOnly(Solutions[0])));
    EXPECT_EQ(QuickGrade(Def), *Result.Grade);
    std::cout << GetParam().Name << ": " << GradeName(*Result.Grade) << " in " << Result.Steps.size() << " steps\n";
}

// The prefix puts these tests in the suite Cases/Sample, apart from the plain Sample tests below,
// which use no fixture.
INSTANTIATE_TEST_SUITE_P(Cases, Sample,
                         testing::Values(TSample{"CaseZero", CaseZero}, TSample{"CaseOne", CaseOne}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST(Sample, TierOneAloneUsesOnlyTheFourRulesAndSolvesOnlyTheEasyCase)
{
    // Techniques are matched by their exact text, so renaming one in the solver means changing it
    // here.
    const std::vector<std::string> Easy = {"Line complete", "Line needs all", "Diagonals", "Given shapes"};
    using TCase = std::pair<TPuzzleDef (*)(), bool>;
    for (const auto& [Make, Finishes] : {TCase{CaseZero, false}, TCase{CaseOne, true}}) {
        TLogicSolver Solver(Make());
        // The loop ends both when the puzzle is finished and when tier 1 finds nothing more;
        // Solved() tells the two apart.
        while (std::optional<TLogicStep> Step = Solver.Next(1)) {
            EXPECT_EQ(Step->Tier, 1);
            EXPECT_NE(std::find(Easy.begin(), Easy.end(), Step->Technique), Easy.end()) << Step->Technique;
        }
        EXPECT_EQ(Solver.Solved(), Finishes);
        EXPECT_FALSE(Solver.Contradicted());
    }
}

TEST(Sample, CaseZeroHasTheSolutionItsNotesPrint)
{
    // The grader is checked against the solver elsewhere; this holds the solver itself to a grid
    // written out by hand.
    const TPuzzleDef Def = CaseZero();
    const TSolveResult Result = Solve(Def, 2);
    ASSERT_EQ(Result.Count, 1);
    EXPECT_EQ(test::SolutionGrid(Def, Result.Solutions[0]), CaseZeroSolution);
}

} // namespace
} // namespace skerrow
