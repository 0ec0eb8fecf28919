// skerrow-puzzle generate, and show for a generated puzzle's name: named puzzles of the grade
// asked for, each with one solution, made again from the name alone.
#include "ToolRun.h"

#include "engine/TextFormat.h"

#include <gtest/gtest.h>

namespace skerrow {
namespace {

using test::RunTool;

TEST(ToolGenerate, MakesNamedPuzzlesOfTheGradeAskedForFromConsecutiveSeeds)
{
    const auto Run = RunTool({"generate", "--grade", "medium", "--seed", "41", "--count", "3"});
    EXPECT_EQ(Run.Status, 0);
    EXPECT_EQ(Run.Err, "");
    const auto Puzzles = ReadPuzzleText(Run.Out, "generated");
    ASSERT_EQ(Puzzles.size(), 3u);
    for (std::size_t i = 0; i < Puzzles.size(); ++i) {
        EXPECT_EQ(Puzzles[i]->Name(), "Medium #" + std::to_string(41 + i));
        EXPECT_EQ(Puzzles[i]->Width(), 10);
        EXPECT_TRUE(Puzzles[i]->HasStandardFleet());
    }
    // The tool's own verdict on what it made, read back from its output.
    const auto Grades = RunTool({"grade"}, Run.Out);
    EXPECT_EQ(Grades.Status, 0);
    EXPECT_EQ(Grades.Out, "Medium #41: Medium\nMedium #42: Medium\nMedium #43: Medium\n");
    EXPECT_EQ(RunTool({"generate", "--grade=medium", "--count=3", "--seed=41"}).Out, Run.Out);
}

TEST(ToolGenerate, ShowMakesAPuzzleAgainFromItsName)
{
    const auto Run = RunTool({"generate", "--grade", "hard"});  // a random seed
    ASSERT_EQ(Run.Status, 0);
    const auto Made = ReadPuzzleText(Run.Out, "generated");
    ASSERT_EQ(Made.size(), 1u);
    ASSERT_TRUE(Made[0]->Name().starts_with("Hard #")) << Made[0]->Name();
    const auto Shown = RunTool({"show", Made[0]->Name()});
    EXPECT_EQ(Shown.Status, 0);
    EXPECT_EQ(Shown.Out, Run.Out);
    EXPECT_EQ(RunTool({"solve"}, Run.Out).Status, 0);  // unique
}

TEST(ToolShow, RefusesWhatIsNeitherACodeNorAName)
{
    const auto Run = RunTool({"show", "Hard #12x"});
    EXPECT_EQ(Run.Status, 2);
    EXPECT_EQ(Run.Out, "");
    EXPECT_EQ(Run.Err, "skerrow-puzzle: 'Hard #12x': neither a puzzle code (like 10x10:2423201141/5112030512/tTzkM) "
                       "nor a generated puzzle's name (like Hard #48213), nor a puzz.link URL or a Boats game ID\n");
}

struct TBadGenerate {
    const char* Name;
    std::vector<std::string> Arguments;
    const char* Fault;
};

std::ostream& operator<<(std::ostream& Out, const TBadGenerate& Bad) { return Out << Bad.Name; }

class BadGenerate : public testing::TestWithParam<TBadGenerate> {};

TEST_P(BadGenerate, ExitsTwoSayingWhy)
{
    const auto Run = RunTool(GetParam().Arguments);
    EXPECT_EQ(Run.Status, 2);
    EXPECT_EQ(Run.Out, "");
    EXPECT_EQ(Run.Err, std::string("skerrow-puzzle: ") + GetParam().Fault + "\nTry 'skerrow-puzzle --help'.\n");
}

const TBadGenerate BadGenerates[] = {
    {"NoGrade", {"generate", "--seed", "4"}, "generate needs --grade easy|medium|hard|expert"},
    {"UnknownGrade", {"generate", "--grade", "search"}, "--grade is easy, medium, hard or expert, not 'search'"},
    {"GradeWithoutValue", {"generate", "--grade"}, "the option --grade needs a value"},
    {"SeedNotANumber", {"generate", "--grade", "easy", "--seed", "-3"},
     "--seed takes a whole number from 0 to 18446744073709551615, not '-3'"},
    {"NoPuzzles", {"generate", "--grade", "easy", "--count", "0"},
     "--count takes a whole number from 1 to 18446744073709551615, not '0'"},
    {"CountNotANumber", {"generate", "--grade", "easy", "--count", "x"},
     "--count takes a whole number from 1 to 18446744073709551615, not 'x'"},
    {"PastTheLastSeed", {"generate", "--grade", "easy", "--seed", "18446744073709551615", "--count", "2"},
     "--seed 18446744073709551615 with --count 2 runs past the last seed"},
    {"AFile", {"generate", "--grade", "easy", "puzzles.skerrow"},
     "generate takes no file, but was given 'puzzles.skerrow'"},
    {"UnknownOption", {"generate", "--grade", "easy", "--size", "12"}, "unknown option '--size'"},
};

INSTANTIATE_TEST_SUITE_P(CommandLines, BadGenerate, testing::ValuesIn(BadGenerates),
                         [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace
} // namespace skerrow
