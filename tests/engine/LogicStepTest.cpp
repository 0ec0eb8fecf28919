// What a step carries: its lines as data (row or column, and the index from 1), its words only
// when they are asked for (and then the same as a step found with them), and an assumption's
// chain.
#include "LogicSupport.h"

#include "FormatSupport.h"
#include "SolverSupport.h"
#include "engine/Solver.h"

#include "engine/TextFormat.h"
#include "model/Cases.h"

#include <gtest/gtest.h>

#include <cctype>
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <stdexcept>

namespace skerrow {
namespace {

using TKind = TBoardLine::TKind;

struct TLinesCase {
    const char* Name;
    std::vector<int> Fleet;
    const char* Board;
    const char* Technique;
    std::vector<TBoardLine> Lines;
};

std::ostream& operator<<(std::ostream& Out, const TLinesCase& Case) { return Out << Case.Name; }

class StepLines : public testing::TestWithParam<TLinesCase> {};

TEST_P(StepLines, NameTheirLinesAsData)
{
    const TLinesCase& Case = GetParam();
    TLogicSolver Solver(test::AsciiPuzzle(Case.Board, Case.Fleet));
    const std::optional<TLogicStep> Step = Solver.Next();
    ASSERT_TRUE(Step);
    EXPECT_EQ(Step->Technique, Case.Technique);
    EXPECT_EQ(Step->Lines, Case.Lines);
    std::string Lower = Step->Sentence;
    for (char& c : Lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const TBoardLine& Line : Step->Lines)
        EXPECT_NE(Lower.find(LineWords(Line)), std::string::npos) << "the sentence names " << LineWords(Line) << ": "
                                                                  << Step->Sentence;
}

const TLinesCase LinesCases[] = {
    {"ARowOfTotalZero", {1},
     "   - - - - - -\n"
     " - . . . . . .\n"
     " 0 . . . . . .\n"
     " - . . . . . .\n"
     " - . . . . . .\n"
     " - . . . . . .\n"
     " - . . . . . .\n",
     "Line complete", {{TKind::Row, 2}}},
    {"AColumnOfTotalZero", {1},
     "   - - - - 0 -\n"
     " - . . . . . .\n"
     " - . . . . . .\n"
     " - . . . . . .\n"
     " - . . . . . .\n"
     " - . . . . . .\n"
     " - . . . . . .\n",
     "Line complete", {{TKind::Column, 5}}},
    {"AColumnThatNeedsAll", {2},
     "   - - 2 - - -\n"
     " - . . ~ . . .\n"
     " - . . ~ . . .\n"
     " - . . . . . .\n"
     " - . . . . . .\n"
     " - . . ~ . . .\n"
     " - . . ~ . . .\n",
     "Line needs all", {{TKind::Column, 3}}},
};

INSTANTIATE_TEST_SUITE_P(Boards, StepLines, testing::ValuesIn(LinesCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST(StepLines, ReadAsWords)
{
    EXPECT_EQ(LineWords({TKind::Row, 7}), "row 7");
    EXPECT_EQ(LineWords({TKind::Column, 12}), "column 12");
}

// ---------------------------------------------------------------------------------------------
// Words on demand. Two solvers walk the same puzzle: one asks for every step with its words, the
// other without them and adds them afterwards; the steps and the words must be the same.

void ExpectSameSteps(const TPuzzleDef& Def)
{
    TLogicSolver Worded(Def), Bare(Def);
    int Steps = 0;
    for (;;) {
        std::optional<TLogicStep> With = Worded.Next();
        std::optional<TLogicStep> Without = Bare.Next(4, TWords::Without);
        ASSERT_EQ(With.has_value(), Without.has_value()) << "step " << Steps;
        if (!With)
            break;
        ++Steps;
        EXPECT_TRUE(Without->Sentence.empty()) << Without->Technique;
        EXPECT_TRUE(Without->Chain.empty()) << Without->Technique;
        EXPECT_FALSE(With->Sentence.empty()) << With->Technique;
        Bare.AddWords(*Without);
        EXPECT_EQ(Without->Technique, With->Technique);
        EXPECT_EQ(Without->Reasons, With->Reasons) << With->Technique;
        EXPECT_EQ(Without->Lines, With->Lines) << With->Technique;
        EXPECT_EQ(Without->Water, With->Water) << With->Technique;
        EXPECT_EQ(Without->Ship, With->Ship) << With->Technique;
        EXPECT_EQ(Without->Sentence, With->Sentence);
        EXPECT_EQ(Without->Chain.size(), With->Chain.size()) << With->Sentence;
    }
    EXPECT_GT(Steps, 0);
    EXPECT_EQ(Worded.Solved(), Bare.Solved());
}

TEST(StepWords, ComeTheSameWhenAddedAfterwards)
{
    for (const TPuzzleDefPtr& Case : SampleCases())
        ExpectSameSteps(*Case);
}

// The published puzzles reach every tier, the assumptions included.
TEST(StepWords, ComeTheSameWhenAddedAfterwardsOnThePublishedPuzzles)
{
    const std::string Path = SKERROW_PUBLISHED_PUZZLES;
    if (!std::filesystem::exists(Path))
        GTEST_SKIP() << "no published puzzles at " << Path << " (set SKERROW_PUBLISHED_PUZZLES)";
    for (const TPuzzleDefPtr& Def : ReadPuzzleFile(Path)) {
        SCOPED_TRACE(Def->Name());
        ExpectSameSteps(*Def);
    }
}

// A 10 x 10 puzzle with the standard fleet and one solution: a random layout's totals, and givens
// from the layout where two solutions differ until there is one.
TPuzzleDef RandomUnique(TRandom& R)
{
    std::optional<test::TLayout> Layout;
    while (!Layout)
        Layout = test::RandomLayout(R, 10, 10, StandardFleet());
    TPuzzleData Data{.ColTotals = test::Totals(*Layout, true), .RowTotals = test::Totals(*Layout, false)};
    for (;;) {
        const TSolveResult Found = Solve(TPuzzleDef(Data), 2);
        if (Found.Count == 1)
            return TPuzzleDef(Data);
        const test::TGrid First = test::SolutionGrid(TPuzzleDef(Data), Found.Solutions[0]);
        const test::TGrid Second = test::SolutionGrid(TPuzzleDef(Data), Found.Solutions[1]);
        std::vector<std::pair<int, int>> Apart;
        for (int r = 0; r < 10; ++r)
            for (int c = 0; c < 10; ++c)
                if ((First[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] == '~') !=
                    (Second[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] == '~'))
                    Apart.emplace_back(c, r);
        const auto [c, r] = Apart[static_cast<std::size_t>(R.Below(static_cast<int>(Apart.size())))];
        Data.Givens.push_back({c + 1, r + 1, Layout->PartAt(c, r)});
    }
}

// The grader, step by step, and the quick grade, every instance of a technique at once, reach the
// same closure: the same grade, and the same verdict with each tier as the highest allowed, on
// random puzzles with one solution.
TEST(StepWords, TheQuickGradeIsTheGradersOnRandomPuzzles)
{
    const std::uint64_t Seed = test::FromEnv("SKERROW_SOLVER_SEED", 1);
    int Graded[5] = {};
    for (std::uint64_t i = 0; i < 300; ++i) {
        TRandom R(Seed + i);
        const TPuzzleDef Def = RandomUnique(R);
        const TGradeResult Result = Grade(Def);
        ASSERT_TRUE(Result.Grade) << test::AsciiOf(Def);
        for (const TGrade Limit : {TGrade::Easy, TGrade::Medium, TGrade::Hard, TGrade::Expert, TGrade::Search})
            EXPECT_EQ(QuickGrade(Def, Limit), *Result.Grade <= Limit ? *Result.Grade : TGrade::Search)
                << "up to " << GradeName(Limit) << "\n" << test::AsciiOf(Def);
        ++Graded[static_cast<int>(*Result.Grade) - 1];
    }
    // Puzzles of every grade up to Expert, or the comparison proves little.
    for (int g = 0; g < 4; ++g)
        EXPECT_GT(Graded[g], 5) << GradeName(static_cast<TGrade>(g + 1));
}

// A Medium puzzle that needs Longer than any ship at its 29th step: every instance of it gathered
// at once must reach the board too.
TEST(StepWords, TheQuickGradeKeepsWhatLongerThanAnyShipFinds)
{
    const TPuzzleDef Def = test::AsciiPuzzle("    1 3 2 5 1 2 1 1 2 2\n"
                                             " 0  . . . . . . . . . .\n"
                                             " 6  . . . . . ~ ~ . . .\n"
                                             " 0  . . . . . . . . . .\n"
                                             " 3  . ^ . ^ . . ~ . . o\n"
                                             " 2  . . . . . . . . ~ .\n"
                                             " 1  . . . . . . . . ~ .\n"
                                             " 4  . . . < . . . . . .\n"
                                             " 0  . . . . . . . . . .\n"
                                             " 2  . . . . . . . ~ ~ ~\n"
                                             " 2  ~ . ~ . . o . . . ~\n",
                                             StandardFleet());
    const TGradeResult Result = Grade(Def);
    ASSERT_EQ(Result.Grade, TGrade::Medium);
    EXPECT_TRUE(std::any_of(Result.Steps.begin(), Result.Steps.end(),
                            [](const TLogicStep& Step) { return Step.Technique == "Longer than any ship"; }));
    EXPECT_EQ(QuickGrade(Def, TGrade::Medium), TGrade::Medium);
}

TEST(StepWords, AreLeftOutOfTheGradersSteps)
{
    const TGradeResult Result = Grade(*SampleCases()[0]);
    ASSERT_FALSE(Result.Steps.empty());
    for (const TLogicStep& Step : Result.Steps)
        EXPECT_TRUE(Step.Sentence.empty()) << Step.Technique;
}

TEST(StepWords, AreNotAddedToAStepThatIsNotTheLast)
{
    TLogicSolver Solver(*SampleCases()[0]);
    std::optional<TLogicStep> First = Solver.Next(4, TWords::Without);
    ASSERT_TRUE(First);
    ASSERT_TRUE(Solver.Next(4, TWords::With));
    Solver.AddWords(*First);
    EXPECT_TRUE(First->Sentence.empty()) << "words of another position: " << First->Sentence;
}

// ---------------------------------------------------------------------------------------------
// Reasons in the words, and a one-square ship's ring in one step. The board of the one
// assumption fixture (LogicTechniqueTest.cpp), followed step by step.

const char* const AssumptionBoard = "   0 4 1 2 - 1\n"
                                    " 4 . . . . . .\n"
                                    " - . . . . . .\n"
                                    " 1 . . . . . .\n"
                                    " 1 . . . . . .\n"
                                    " 1 . . . . . .\n"
                                    " 2 . . . . . .\n";

std::vector<TLogicStep> StepsOf(const TPuzzleDef& Def)
{
    std::vector<TLogicStep> Steps;
    TLogicSolver Solver(Def);
    while (std::optional<TLogicStep> Step = Solver.Next())
        Steps.push_back(std::move(*Step));
    return Steps;
}

TEST(StepReasons, NoShipFitsNamesTheLineThatWouldFallShortOrOverflow)
{
    const std::vector<TLogicStep> Steps = StepsOf(test::AsciiPuzzle(AssumptionBoard, {3, 3, 2, 1}));
    ASSERT_GT(Steps.size(), 2u);
    // Row 1 takes 4 of its 6 squares, the first of them water: a ship on row 2 would turn to water
    // squares of row 1 that it needs.
    EXPECT_EQ(Steps[1].Technique, "No ship fits");
    EXPECT_EQ(Steps[1].Lines, (std::vector<TBoardLine>{{TKind::Row, 1}}));
    EXPECT_EQ(Steps[1].Sentence, "A ship over any of (3,2), (4,2) and (5,2) would leave row 1 short of its 4 ship parts "
                                 "(the water around the ship would take squares it needs), so they are water.");
    // A ship over (3,3): along row 3 more than its one part, down column 3 it would shut column 2
    // out of the squares it needs.
    EXPECT_EQ(Steps[3].Technique, "No ship fits");
    EXPECT_EQ(Steps[3].Lines, (std::vector<TBoardLine>{{TKind::Row, 3}, {TKind::Column, 2}}));
    EXPECT_NE(Steps[3].Sentence.find("give row 3 more than its 1 ship part or leave column 2 short of its 4 ship parts"),
              std::string::npos)
        << Steps[3].Sentence;
}

TEST(StepReasons, LineCombinationsSayWhyASquareIsDecided)
{
    const std::vector<TLogicStep> Steps = StepsOf(test::AsciiPuzzle(AssumptionBoard, {3, 3, 2, 1}));
    const auto Combination = std::find_if(Steps.begin(), Steps.end(),
                                          [](const TLogicStep& S) { return S.Technique == "Line combinations"; });
    ASSERT_NE(Combination, Steps.end());
    EXPECT_EQ(Combination->Sentence, "In every way row 1 can take its 4 ship parts, (2,1), (4,1) and (6,1) are ship "
                                     "(without any one of them the row could take only 3).");
}

TEST(StepReasons, AOneSquareShipsRingOfWaterIsOneStep)
{
    const std::vector<TLogicStep> Steps = StepsOf(test::AsciiPuzzle("   - - - - - -\n"
                                                                    " - . . . . . .\n"
                                                                    " - . . . . . .\n"
                                                                    " - . . o . . .\n"
                                                                    " - . . . . . .\n"
                                                                    " - . . . . . .\n"
                                                                    " - . . . . . .\n",
                                                                    {1, 1}));
    ASSERT_FALSE(Steps.empty());
    EXPECT_EQ(Steps[0].Technique, "Given shapes");
    EXPECT_EQ(Steps[0].Reasons, (std::vector<TPlacement>{{3, 3, pkNone}}));
    EXPECT_EQ(Steps[0].Water.size(), 8u);
    EXPECT_EQ(Steps[0].Sentence, "(3,3) is a one-square ship, so the squares around it, beside and diagonal, are water.");
    for (const TLogicStep& Step : Steps)
        EXPECT_TRUE(Step.Technique != "Diagonals" || Step.Reasons != Steps[0].Reasons) << Step.Sentence;
}

// An assumption's chain, replayed onto the position it was made on, with the assumption itself,
// must reach a position that cannot be completed. Returns "" when it does.
std::string ChainFault(const TPuzzleDef& Def, const std::vector<TPlacement>& Before, const TLogicStep& Step)
{
    if (Step.Chain.empty())
        return "no chain: " + Step.Sentence;
    TLogicSolver Replay(Def);
    try {
        for (const TPlacement& Square : Before)
            Replay.Know(Square.Col, Square.Row, Square.Kind == pkWater ? pkWater : pkShipPart);
        // The step decides the square the other way from the assumption.
        const TPlacement Assumed = Step.Water.empty() ? Step.Ship.front() : Step.Water.front();
        Replay.Know(Assumed.Col, Assumed.Row, Step.Water.empty() ? pkWater : pkShipPart);
        for (const TLogicStep& Link : Step.Chain) {
            if (Link.Tier > 3 || Link.Sentence.empty())
                return "a link of tier " + std::to_string(Link.Tier) + " or without words: " + Link.Technique;
            for (const TPlacement& Square : Link.Water)
                Replay.Know(Square.Col, Square.Row, pkWater);
            for (const TPlacement& Square : Link.Ship)
                Replay.Know(Square.Col, Square.Row, pkShipPart);
        }
    } catch (const std::invalid_argument&) {
        return "";  // a square both ship and water: contradicted
    }
    return Replay.Contradicted() ? "" : "the chain ends on a position that can be completed: " + Step.Sentence;
}

// Every assumption of Def's solve, with what its chain comes to; counts those whose contradiction
// a rule of the board shows at once (the others end on one a technique finds).
int ExpectChainsReachTheirContradictions(const TPuzzleDef& Def, int& Assumptions)
{
    TLogicSolver Solver(Def);
    std::vector<TPlacement> Known;
    int Shown = 0;
    while (std::optional<TLogicStep> Step = Solver.Next()) {
        if (Step->Technique == "One assumption") {
            ++Assumptions;
            EXPECT_EQ(Step->Sentence.find("reasoning on from there"), std::string::npos) << Step->Sentence;
            const std::string Fault = ChainFault(Def, Known, *Step);
            Shown += Fault.empty();
        }
        for (const std::vector<TPlacement>* Squares : {&Step->Water, &Step->Ship})
            Known.insert(Known.end(), Squares->begin(), Squares->end());
    }
    return Shown;
}

TEST(StepChains, LeadFromTheAssumptionToItsContradiction)
{
    int Assumptions = 0;
    EXPECT_EQ(ExpectChainsReachTheirContradictions(test::AsciiPuzzle(AssumptionBoard, {3, 3, 2, 1}), Assumptions), 1);
    EXPECT_EQ(Assumptions, 1);
}

TEST(StepChains, LeadFromTheAssumptionToItsContradictionOnThePublishedPuzzles)
{
    const std::string Path = SKERROW_PUBLISHED_PUZZLES;
    if (!std::filesystem::exists(Path))
        GTEST_SKIP() << "no published puzzles at " << Path << " (set SKERROW_PUBLISHED_PUZZLES)";
    int Assumptions = 0, Shown = 0;
    for (const TPuzzleDefPtr& Def : ReadPuzzleFile(Path))
        Shown += ExpectChainsReachTheirContradictions(*Def, Assumptions);
    ASSERT_GT(Assumptions, 20);
    // A few end on a fault only a technique sees (no way for a line, no room for a ship): the
    // board's own rules show the rest at once.
    EXPECT_GT(Shown, Assumptions * 3 / 4) << Shown << " of " << Assumptions;
    std::cout << Shown << " of " << Assumptions << " chains end on a fault the board's rules show\n";
}

} // namespace
} // namespace skerrow
