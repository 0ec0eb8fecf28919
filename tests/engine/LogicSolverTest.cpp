// The solver over a player's position (Know), the grade limits and names.
#include "LogicSupport.h"

#include "engine/Generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <thread>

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

// The steps of a grade, one line each: the technique and the squares it decides.
std::string StepsOf(const TGradeResult& Result)
{
    std::string Text = std::string(Result.Grade ? GradeName(*Result.Grade) : "no grade") + "\n";
    for (const TLogicStep& Step : Result.Steps) {
        Text += Step.Technique;
        for (const TPlacement& Square : Step.Water)
            Text += " ~" + SquareName(Square.Col, Square.Row);
        for (const TPlacement& Square : Step.Ship)
            Text += " +" + SquareName(Square.Col, Square.Row);
        Text += "\n";
    }
    return Text;
}

TPuzzleDef WithSolution(const TPuzzleDef& Def, std::vector<TPlacement> Solution)
{
    TPuzzleData Data = Def.Data();
    Data.Solution = std::move(Solution);
    return TPuzzleDef(std::move(Data));
}

// The solution with its first one-square ship that is not given moved to a square of water that is
// neither given nor beside a ship: a layout that still shows every given, but no solution.
std::vector<TPlacement> MovedSingle(const TPuzzleDef& Def)
{
    const test::TGrid Truth = test::SolutionGrid(Def, Def.Solution());
    auto Given = [&](int c, int r) {
        return std::any_of(Def.Givens().begin(), Def.Givens().end(),
                           [&](const TPlacement& G) { return G.Col == c && G.Row == r; });
    };
    auto Clear = [&](int c, int r) {
        for (int dc = -1; dc <= 1; ++dc)
            for (int dr = -1; dr <= 1; ++dr) {
                const int x = c + dc, y = r + dr;
                if (x >= 1 && y >= 1 && x <= Def.Width() && y <= Def.Height() &&
                    Truth[static_cast<std::size_t>(y - 1)][static_cast<std::size_t>(x - 1)] != '~')
                    return false;
            }
        return true;
    };
    std::vector<TPlacement> Ships = Def.Solution();
    for (std::size_t i = 0; i < Ships.size(); ++i) {
        if (Def.Fleet()[i] != 1 || Given(Ships[i].Col, Ships[i].Row))
            continue;
        for (int r = 1; r <= Def.Height(); ++r)
            for (int c = 1; c <= Def.Width(); ++c)
                if (!Given(c, r) && Clear(c, r)) {
                    Ships[i].Col = c;
                    Ships[i].Row = r;
                    return Ships;
                }
    }
    return {};
}

// One assumption spares the assumptions a solution agrees with, and takes the puzzle's own when it
// has one. Expert puzzles graded with their solution, without it, and with a layout in its place
// that shows every given but is no solution (and must not be trusted) take the same steps.
TEST(LogicSolver, OneAssumptionTakesTheSameStepsWhateverSolutionThePuzzleCarries)
{
    for (std::uint64_t Seed = 1; Seed <= 6; ++Seed) {
        const TPuzzleDefPtr Def = Generate(TGrade::Expert, Seed);
        const std::string Steps = StepsOf(Grade(*Def));
        EXPECT_NE(Steps.find("One assumption"), std::string::npos) << Def->Name();
        EXPECT_EQ(StepsOf(Grade(WithSolution(*Def, {}))), Steps) << Def->Name();
        const std::vector<TPlacement> Moved = MovedSingle(*Def);
        ASSERT_FALSE(Moved.empty()) << Def->Name();
        EXPECT_EQ(StepsOf(Grade(WithSolution(*Def, Moved))), Steps) << Def->Name();
    }
}

// The ways of a line are remembered by what they depend on, for every solve on the thread: a line
// of one puzzle and one of the next that look alike but differ in a shape shown or a total must not
// share them. Expert puzzles, each after itself with its shapes given only as ship parts and before
// itself with a part of its largest row total moved to its smallest, graded one after the other on
// one thread take the steps each takes alone on a thread of its own.
TEST(LogicSolver, GradesOneAfterAnotherTakeTheStepsEachTakesAlone)
{
    std::vector<TPuzzleDef> Puzzles;
    for (std::uint64_t Seed = 1; Seed <= 4; ++Seed) {
        const TPuzzleDefPtr Def = Generate(TGrade::Expert, Seed);
        TPuzzleData Data = Def->Data();
        for (TPlacement& Given : Data.Givens)
            if (Given.Kind != pkWater)
                Given.Kind = pkShipPart;
        Puzzles.push_back(TPuzzleDef(Data));
        Puzzles.push_back(*Def);
        Data = Def->Data();
        const auto Most = std::max_element(Data.RowTotals.begin(), Data.RowTotals.end());
        --*Most;
        ++*std::min_element(Data.RowTotals.begin(), Data.RowTotals.end());
        Puzzles.push_back(TPuzzleDef(Data));
    }
    std::vector<std::string> Alone;
    for (const TPuzzleDef& Def : Puzzles)
        std::thread([&] { Alone.push_back(StepsOf(Grade(Def))); }).join();
    for (int Round = 0; Round < 2; ++Round)
        for (std::size_t i = 0; i < Puzzles.size(); ++i)
            EXPECT_EQ(StepsOf(Grade(Puzzles[i])), Alone[i]) << Puzzles[i].Name() << ", variant " << i % 3;
}

} // namespace
} // namespace skerrow
