// What a step carries: its lines as data (row or column, and the index from 1), its words only
// when they are asked for (and then the same as a step found with them), and an assumption's
// chain.
#include "LogicSupport.h"

#include "engine/TextFormat.h"
#include "model/Cases.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>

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

} // namespace
} // namespace skerrow
