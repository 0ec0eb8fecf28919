// Each technique on a small board that needs exactly it: the tiers below it get stuck short of the
// step, and its own tier's first step is that technique, deciding just the squares shown. Then
// positions that cannot be completed, which the solver must see as contradicted.
#include "LogicSupport.h"

#include <gtest/gtest.h>

namespace skerrow {
namespace {

struct TFixture {
    const char* Name;
    const char* Technique;
    int Tier;
    std::vector<int> Fleet;
    const char* Board;
    std::vector<TPlacement> Water;  // what the step decides (Kind unused)
    std::vector<TPlacement> Ship;   // with the part it shows after the step
};

std::ostream& operator<<(std::ostream& Out, const TFixture& F) { return Out << F.Name; }

std::vector<std::pair<int, int>> SquaresOf(const std::vector<TPlacement>& Squares)
{
    std::vector<std::pair<int, int>> Plain;
    for (const TPlacement& S : Squares)
        Plain.emplace_back(S.Col, S.Row);
    return Plain;
}

class Technique : public testing::TestWithParam<TFixture> {};

TEST_P(Technique, IsTheFirstStepOnceTheTiersBelowAreStuck)
{
    const TFixture& F = GetParam();
    const TPuzzleDef Def = test::AsciiPuzzle(F.Board, F.Fleet);
    TLogicSolver Solver(Def);
    while (std::optional<TLogicStep> Below = Solver.Next(F.Tier - 1))
        ASSERT_LT(Below->Tier, F.Tier);
    ASSERT_FALSE(Solver.Contradicted());
    ASSERT_FALSE(Solver.Solved()) << "the tiers below finished the board";

    const std::optional<TLogicStep> Step = Solver.Next(F.Tier);
    ASSERT_TRUE(Step.has_value()) << F.Technique << " made no step";
    EXPECT_EQ(Step->Technique, F.Technique);
    EXPECT_EQ(Step->Tier, F.Tier);
    EXPECT_EQ(SquaresOf(Step->Water), SquaresOf(F.Water));
    EXPECT_EQ(Step->Ship, F.Ship);
    EXPECT_FALSE(Step->Sentence.empty());
    EXPECT_EQ(Step->Sentence.find('\n'), std::string::npos);
    const std::vector<test::TGrid> Solutions = test::BruteForce(Def);
    ASSERT_FALSE(Solutions.empty());
    EXPECT_EQ(test::Disagreement(*Step, Solutions), "");
}

const TFixture Fixtures[] = {
    {"LineComplete", "Line complete", 1, {1},
     "   - - - - - -\n"
     " - . . . . . .\n"
     " 0 . . . . . .\n"
     " - . . . . . .\n"
     " - . . . . . .\n"
     " - . . . . . .\n"
     " - . . . . . .\n",
     {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}}, {}},
    {"LineNeedsAll", "Line needs all", 1, {2},
     "   - - - - - -\n"
     " - . . . . . .\n"
     " - . . . . . .\n"
     " 2 ~ ~ . . ~ ~\n"
     " - . . . . . .\n"
     " - . . . . . .\n"
     " - . . . . . .\n",
     {}, {{3, 3, pkHFront}, {4, 3, pkHLast}}},
    {"Diagonals", "Diagonals", 1, {2},
     "   - - - - - -\n"
     " - . . . . . .\n"
     " - . . . . . .\n"
     " - . . * . . .\n"
     " - . . . . . .\n"
     " - . . . . . .\n"
     " - . . . . . .\n",
     {{2, 2}, {4, 2}, {2, 4}, {4, 4}}, {}},
    // The diagonals are already water, so only the north end's own sides are left.
    {"GivenShapes", "Given shapes", 1, {2},
     "   - - - - - -\n"
     " - . . . . . .\n"
     " - . ~ . ~ . .\n"
     " - . . ^ . . .\n"
     " - . ~ . ~ . .\n"
     " - . . . . . .\n"
     " - . . . . . .\n",
     {{3, 2}, {2, 3}, {4, 3}}, {{3, 4, pkShipPart}}},
    {"MiddleAtTheEdge", "Middle's direction", 2, {3},
     "   - - - - - -\n"
     " - . . + . . .\n"
     " - . . . . . .\n"
     " - . . . . . .\n"
     " - . . . . . .\n"
     " - . . . . . .\n"
     " - . . . . . .\n",
     {{3, 2}}, {{2, 1, pkShipPart}, {4, 1, pkShipPart}}},
    // The destroyer is the longest ship: a third part beside it is too long.
    {"LongerThanAnyShip", "Longer than any ship", 2, {2, 1},
     "   - - - - - -\n"
     " - . . . . . .\n"
     " - . . . . . .\n"
     " - . * * . . .\n"
     " - . . . . . .\n"
     " - . . . . . .\n"
     " - . . . . . .\n",
     {{1, 3}}, {}},
    // Room for three in the row, but only ships of 4 and 2.
    {"ShipCannotGrow", "Ship cannot grow", 2, {4, 2},
     "   - - - - - -\n"
     " - . . . . . .\n"
     " - . . . . . .\n"
     " - ~ * * . ~ .\n"
     " - . . . . . .\n"
     " - . . . . . .\n"
     " - . . . . . .\n",
     {{4, 3}}, {}},
    {"ShipMustGrow", "Ship must grow", 2, {2},
     "   - - - - - -\n"
     " - * ~ . . . .\n"
     " - . . . . . .\n"
     " - . . . . . .\n"
     " - . . . . . .\n"
     " - . . . . . .\n"
     " - . . . . . .\n",
     {}, {{1, 2, pkShipPart}}},
    {"SinglesAllFound", "One-square ships all found", 2, {2, 1},
     "   - - - - - -\n"
     " - o . . . . .\n"
     " - . . . . . .\n"
     " - . . . ~ . .\n"
     " - . . ~ . ~ .\n"
     " - . . . ~ . .\n"
     " - . . . . . .\n",
     {{4, 4}}, {}},
    {"NoShipFits", "No ship fits", 3, {3},
     "   - - - - - -\n"
     " - . . ~ . . .\n"
     " - ~ ~ . . . .\n"
     " - . . . . . .\n"
     " - . . . . . .\n"
     " - . . . . . .\n"
     " - . . . . . .\n",
     {{1, 1}, {2, 1}}, {}},
    // The only run of four squares without water is at the top left.
    {"OnlyPlaceForAShip", "Only place for a ship", 3, {4, 1},
     "   - - - - - -\n"
     " - . . . . ~ .\n"
     " - . . ~ . . ~\n"
     " - . . ~ . . ~\n"
     " - ~ ~ ~ ~ ~ ~\n"
     " - . . ~ . . ~\n"
     " - . . ~ . . ~\n",
     {{1, 2}, {2, 2}, {4, 2}, {5, 2}},
     {{1, 1, pkHFront}, {2, 1, pkMiddle}, {3, 1, pkMiddle}, {4, 1, pkHLast}}},
    // The two parts can grow either way, but a ship of four fits between the waters just once.
    {"ShipsThroughAPart", "Ships through a part", 3, {4},
     "   - - - - - -\n"
     " - ~ . * * . ~\n"
     " - . . . . . .\n"
     " - . . . . . .\n"
     " - . . . . . .\n"
     " - . . . . . .\n"
     " - . . . . . .\n",
     {{1, 2}, {6, 2}}, {{2, 1, pkHFront}, {5, 1, pkHLast}}},
    {"EveryPlaceOfAShip", "Every place of a ship", 3, {5},
     "   - - - - - -\n"
     " - . . . . . .\n"
     " - ~ ~ ~ ~ ~ ~\n"
     " - ~ ~ ~ ~ ~ ~\n"
     " - ~ ~ ~ ~ ~ ~\n"
     " - ~ ~ ~ ~ ~ ~\n"
     " - ~ ~ ~ ~ ~ ~\n",
     {}, {{2, 1, pkShipPart}, {3, 1, pkMiddle}, {4, 1, pkMiddle}, {5, 1, pkShipPart}}},
    // Row 2 takes three parts in columns 2-5, never three in a row: a destroyer and a one-square
    // ship, either way round, so both ends are parts.
    {"LineCombinations", "Line combinations", 3, {2, 2, 1},
     "   0 1 1 - 1 0\n"
     " 0 . . . . . .\n"
     " 3 . . . . . .\n"
     " 0 . . . . . .\n"
     " 2 . . . . . .\n"
     " - . . ~ . . .\n"
     " 0 . . . . . .\n",
     {}, {{2, 2, pkShipPart}, {5, 2, pkShipPart}}},
    {"OneAssumption", "One assumption", 4, {3, 3, 2, 1},
     "   0 4 1 2 - 1\n"
     " 4 . . . . . .\n"
     " - . . . . . .\n"
     " 1 . . . . . .\n"
     " 1 . . . . . .\n"
     " 1 . . . . . .\n"
     " 2 . . . . . .\n",
     {}, {{3, 1, pkMiddle}}},
};

INSTANTIATE_TEST_SUITE_P(Fixtures, Technique, testing::ValuesIn(Fixtures),
                         [](const auto& Info) { return std::string(Info.param.Name); });

struct TBroken {
    const char* Name;
    std::vector<int> Fleet;
    const char* Board;
};

std::ostream& operator<<(std::ostream& Out, const TBroken& B) { return Out << B.Name; }

class Contradiction : public testing::TestWithParam<TBroken> {};

TEST_P(Contradiction, IsSeenAndGradesAsNoPuzzle)
{
    const TPuzzleDef Def = test::AsciiPuzzle(GetParam().Board, GetParam().Fleet);
    ASSERT_TRUE(test::BruteForce(Def).empty()) << "the fixture has a solution";
    TLogicSolver Solver(Def);
    while (Solver.Next()) {
    }
    EXPECT_TRUE(Solver.Contradicted());
    EXPECT_FALSE(Solver.Solved());
    EXPECT_FALSE(Grade(Def).Grade.has_value());
    EXPECT_EQ(QuickGrade(Def), TGrade::Search);
}

const TBroken Broken[] = {
    {"LineOverItsTotal", {2, 1},
     "   - - - - - -\n"
     " 1 * . . * . .\n"
     " - . . . . . .\n"
     " - . . . . . .\n"
     " - . . . . . .\n"
     " - . . . . . .\n"
     " - . . . . . .\n"},
    {"LineThatCannotReachItsTotal", {2, 1},
     "   - - - - - -\n"
     " 2 ~ ~ . ~ ~ ~\n"
     " - . . . . . .\n"
     " - . . . . . .\n"
     " - . . . . . .\n"
     " - . . . . . .\n"
     " - . . . . . .\n"},
    {"PartsTouchingAtACorner", {2, 1},
     "   - - - - - -\n"
     " - . . . . . .\n"
     " - . * . . . .\n"
     " - . . * . . .\n"
     " - . . . . . .\n"
     " - . . . . . .\n"
     " - . . . . . .\n"},
    {"EndFacingTheEdge", {2},
     "   - - - - - -\n"
     " - . . . . . <\n"
     " - . . . . . .\n"
     " - . . . . . .\n"
     " - . . . . . .\n"
     " - . . . . . .\n"
     " - . . . . . .\n"},
    {"MoreShipsOfALengthThanTheFleet", {2, 1},
     "   - - - - - -\n"
     " - o . . . . .\n"
     " - . . . . . .\n"
     " - . . o . . .\n"
     " - . . . . . .\n"
     " - . . . . . .\n"
     " - . . . . . .\n"},
    {"RunLongerThanTheLongestShip", {3, 1},
     "   - - - - - -\n"
     " - * * * * . .\n"
     " - . . . . . .\n"
     " - . . . . . .\n"
     " - . . . . . .\n"
     " - . . . . . .\n"
     " - . . . . . .\n"},
    // Both ships of three would need the only row with room for them.
    {"ShipsWithoutRoom", {3, 3},
     "   - - - - - -\n"
     " - . . . . . .\n"
     " - ~ ~ ~ ~ ~ ~\n"
     " - ~ ~ ~ ~ ~ ~\n"
     " - ~ ~ ~ ~ ~ ~\n"
     " - ~ ~ ~ ~ ~ ~\n"
     " - ~ ~ ~ ~ ~ ~\n"},
};

INSTANTIATE_TEST_SUITE_P(Positions, Contradiction, testing::ValuesIn(Broken),
                         [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace
} // namespace skerrow
