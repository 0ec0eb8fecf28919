// The solver over a player's position (Know), the grade limits and names.
#include "LogicSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace skerrow {
namespace {

// Case 0 (10x10:2423201141/5112030512/tTzkM), a Medium puzzle: a north end at (1,3) and a middle
// at (9,6).
TPuzzleDef CaseZero()
{
    return TPuzzleDef({.ColTotals = {2, 4, 2, 3, 2, 0, 1, 1, 4, 1},
                       .RowTotals = {5, 1, 1, 2, 0, 3, 0, 5, 1, 2},
                       .Givens = {{1, 3, pkVFront}, {9, 6, pkMiddle}, {6, 5, pkWater}}});
}

struct TRefused {
    const char* Name;
    int Col, Row;
    TPartKind What;
};

std::ostream& operator<<(std::ostream& Out, const TRefused& R) { return Out << R.Name; }

class RefusedKnowledge : public testing::TestWithParam<TRefused> {};

TEST_P(RefusedKnowledge, ThrowsAndLeavesThePositionAsItWas)
{
    TLogicSolver Solver(CaseZero());
    const int Before = Solver.Undecided();
    EXPECT_THROW(Solver.Know(GetParam().Col, GetParam().Row, GetParam().What), std::invalid_argument);
    EXPECT_EQ(Solver.Undecided(), Before);
    EXPECT_FALSE(Solver.Contradicted());
}

const TRefused Refusals[] = {
    {"OffTheBoard", 11, 1, pkWater},
    {"ColumnZero", 0, 4, pkShipPart},
    {"KindThatShowsNothing", 4, 4, pkNone},
    {"WaterOnAGivenPart", 1, 3, pkWater},
    {"PartOnGivenWater", 6, 5, pkShipPart},
    {"AnotherShapeOnAGivenShape", 9, 6, pkHFront},
};

INSTANTIATE_TEST_SUITE_P(Squares, RefusedKnowledge, testing::ValuesIn(Refusals),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST(LogicSolver, TakesWhatAgreesWithTheGivens)
{
    TLogicSolver Solver(CaseZero());
    const int Before = Solver.Undecided();
    Solver.Know(1, 3, pkShipPart);  // the given north end says more
    Solver.Know(9, 6, pkMiddle);
    Solver.Know(6, 5, pkWater);
    EXPECT_EQ(Solver.Undecided(), Before);
    Solver.Know(6, 1, pkWater);
    EXPECT_EQ(Solver.Undecided(), Before - 1);
    EXPECT_FALSE(Solver.Contradicted());
}

TEST(LogicSolver, NextStepFromAPlayersPositionUsesThePlacedShip)
{
    // The player has placed the battleship (2,8)-(2,10) of the solution; rows 5 and 7 (total 0)
    // and column 6 come first, then the placed ship's ends.
    TLogicSolver Solver(CaseZero());
    Solver.Know(2, 8, pkVFront);
    Solver.Know(2, 9, pkMiddle);
    Solver.Know(2, 10, pkVLast);
    std::vector<std::string> Used;
    while (std::optional<TLogicStep> Step = Solver.Next(1))
        Used.push_back(Step->Technique);
    ASSERT_FALSE(Used.empty());
    EXPECT_NE(std::find(Used.begin(), Used.end(), "Given shapes"), Used.end());
    // Tier 1 alone stops where the middle at (9,6) needs Medium reasoning.
    EXPECT_FALSE(Solver.Solved());
    while (Solver.Next()) {
    }
    EXPECT_TRUE(Solver.Solved());
    EXPECT_EQ(Solver.Undecided(), 0);
}

TEST(LogicSolver, AMistakenShipEndsInAContradiction)
{
    // A ship of 4 across row 3, where the solution has water, against row 3's total of 1.
    TLogicSolver Solver(CaseZero());
    for (int c = 4; c <= 7; ++c)
        Solver.Know(c, 3, c == 4 ? pkHFront : c == 7 ? pkHLast : pkMiddle);
    EXPECT_TRUE(Solver.Contradicted());
    EXPECT_FALSE(Solver.Next().has_value());
    EXPECT_FALSE(Solver.Solved());
}

TEST(LogicSolver, APuzzleWithManySolutionsNeedsSearch)
{
    const TPuzzleDef Open = test::AsciiPuzzle("   - - - - - -\n"
                                              " - . . . . . .\n"
                                              " - . . . . . .\n"
                                              " - . . . . . .\n"
                                              " - . . . . . .\n"
                                              " - . . . . . .\n"
                                              " - . . . . . .\n",
                                              {2, 1});
    const TGradeResult Result = Grade(Open);
    EXPECT_EQ(Result.Grade, TGrade::Search);
    EXPECT_FALSE(Result.Solved);
    EXPECT_EQ(QuickGrade(Open), TGrade::Search);
}

TEST(QuickGrade, AnswersSearchOnceATierAboveTheLimitIsNeeded)
{
    const TPuzzleDef Medium = CaseZero();
    EXPECT_EQ(QuickGrade(Medium), TGrade::Medium);
    EXPECT_EQ(QuickGrade(Medium, TGrade::Medium), TGrade::Medium);
    EXPECT_EQ(QuickGrade(Medium, TGrade::Hard), TGrade::Medium);
    EXPECT_EQ(QuickGrade(Medium, TGrade::Easy), TGrade::Search);
}

TEST(GradeName, NamesEveryGrade)
{
    EXPECT_STREQ(GradeName(TGrade::Easy), "Easy");
    EXPECT_STREQ(GradeName(TGrade::Medium), "Medium");
    EXPECT_STREQ(GradeName(TGrade::Hard), "Hard");
    EXPECT_STREQ(GradeName(TGrade::Expert), "Expert");
    EXPECT_STREQ(GradeName(TGrade::Search), "Search");
}

} // namespace
} // namespace skerrow
