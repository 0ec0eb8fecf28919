// Puzzles made ready for the board: refused with the reason the board cannot play them, else
// named, given a solution when they brought none, and graded, on boards of any size and fleet.
#include "game/Playable.h"

#include "Support.h"
#include "engine/Solver.h"
#include "model/Cases.h"

#include <gtest/gtest.h>

namespace skerrow {
namespace {

// Works on a copy, so the shared sample keeps its solution. With the solution cleared,
// MakePlayable has to find one itself.
TPuzzleData Unsolved(int Case)
{
    TPuzzleData Data = SampleCases()[static_cast<std::size_t>(Case)]->Data();
    Data.Solution.clear();
    return Data;
}

// The wording of the grade is left open here; it must only be present and be what Summary puts
// after the name.
TEST(Playable, ASampleKeepsItsSolutionAndGetsItsGrade)
{
    const TPlayable Sample = MakePlayable(SampleCases()[0]);
    EXPECT_EQ(Sample.Def, SampleCases()[0]);
    EXPECT_TRUE(Sample.Unique);
    EXPECT_FALSE(Sample.Grade.empty());
    EXPECT_EQ(Sample.Summary(), "Puzzle 202: " + Sample.Grade);
}

// The second argument of MakePlayable is the name for a puzzle that has none. As this puzzle has
// just one solution, the one filled in must equal the solver's first.
TEST(Playable, APuzzleWithoutSolutionOrNameGetsBoth)
{
    TPuzzleData Data = Unsolved(1);
    Data.Name.clear();
    const TPlayable Ready = MakePlayable(MakePuzzle(Data), "Pasted puzzle");
    EXPECT_EQ(Ready.Def->Name(), "Pasted puzzle");
    EXPECT_TRUE(Ready.Unique);
    ASSERT_TRUE(Ready.Def->HasSolution());
    EXPECT_EQ(SolutionProblems(*Ready.Def), std::vector<std::string>{});
    EXPECT_EQ(Ready.Def->Solution(), Solve(*SampleCases()[1]).Solutions.front());
}

// Without its givens the sample is held by its totals alone. The count is asserted first, so that
// a sample that no longer has several solutions fails there, with its reason, and not at the
// Unique check.
TEST(Playable, APuzzleOfManySolutionsIsPlayedWithOneOfThem)
{
    TPuzzleData Data = Unsolved(0);
    Data.Givens.clear();
    const TPuzzleDefPtr Open = MakePuzzle(Data);
    ASSERT_EQ(Solve(*Open).Count, 2) << "the first sample's totals alone have several solutions";
    const TPlayable Ready = MakePlayable(Open);
    EXPECT_FALSE(Ready.Unique);
    EXPECT_EQ(SolutionProblems(*Ready.Def), std::vector<std::string>{});
    EXPECT_EQ(Ready.Summary(), "Puzzle 202: more than one solution; \"Show me\" shows one of them");
}

// The node count is checked first because a bound of 1 proves nothing on a puzzle settled in one
// node. The last line plays the same puzzle under the default bound, which shows that the bound
// alone caused the refusal.
TEST(Playable, APuzzleTheSolverCannotSettleWithinItsBoundIsRefused)
{
    const TPuzzleDefPtr Open = MakePuzzle(Unsolved(1));
    ASSERT_GT(Solve(*Open).Nodes, 1) << "the second sample takes more than one node of search";
    try {
        MakePlayable(Open, "Puzzle", {.Nodes = 1});
        FAIL() << "accepted";
    } catch (const TBadPuzzle& Error) {
        EXPECT_STREQ(Error.what(), "the puzzle is undecided: the solver gave up before it could tell how many "
                                   "solutions it has");
    }
    EXPECT_TRUE(MakePlayable(Open, "Puzzle").Unique);
}

// Why is the complete message, compared character by character.
struct TRefusal {
    const char* Name;
    TPuzzleData Data;
    const char* Why;
};

std::ostream& operator<<(std::ostream& Out, const TRefusal& Refusal) { return Out << Refusal.Name; }

class NotForTheBoard : public testing::TestWithParam<TRefusal> {};

// MakePuzzle stands inside the try as well, so a refusal by the definition itself is caught too,
// but it passes only if its text is the expected one.
TEST_P(NotForTheBoard, IsRefusedWithItsReason)
{
    try {
        MakePlayable(MakePuzzle(GetParam().Data));
        FAIL() << "accepted";
    } catch (const TBadPuzzle& Error) {
        EXPECT_STREQ(Error.what(), GetParam().Why);
    }
}

// The added given is on the board and of a known kind, so the definition is accepted; the clash
// with the total of row 5 comes out only when the puzzle is solved.
TPuzzleData NoSolution()
{
    TPuzzleData Data = Unsolved(0);
    Data.Givens.push_back({1, 5, pkSingle});  // row 5 holds no part
    return Data;
}

INSTANTIATE_TEST_SUITE_P(Table, NotForTheBoard, testing::Values(
    TRefusal{"NoSolution", NoSolution(), "the puzzle has no solution"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Every size, fleet and total not told: the board takes them all, and finds their solution.
class AnyBoard : public testing::TestWithParam<std::size_t> {};

// The solution found is checked against the puzzle's own rules, not against the drawn one, and
// Unique is not asserted, so a board with several solutions passes too.
TEST_P(AnyBoard, IsPlayedWithASolutionOfItsOwn)
{
    const TPuzzleDefPtr& Drawn = test::OtherSizeCases()[GetParam()];
    TPuzzleData Data = Drawn->Data();
    Data.Solution.clear();
    const TPlayable Ready = MakePlayable(MakePuzzle(Data));
    ASSERT_TRUE(Ready.Def->HasSolution());
    EXPECT_EQ(SolutionProblems(*Ready.Def), std::vector<std::string>{});
    EXPECT_EQ(Ready.Def->Width(), Drawn->Width());
    EXPECT_EQ(Ready.Def->Height(), Drawn->Height());
    EXPECT_EQ(Ready.Def->Fleet(), Drawn->Fleet());
    EXPECT_FALSE(Ready.Grade.empty());
}

// The range excludes its end and yields 0, 1 and 2. It is not tied to the list's length: a board
// added to OtherSizeCases is tested only once the end is raised.
INSTANTIATE_TEST_SUITE_P(OtherSizes, AnyBoard, testing::Range<std::size_t>(0, 3),
                         [](const auto& Info) { return test::OtherSizeCases()[Info.param]->Name(); });

} // namespace
} // namespace skerrow
