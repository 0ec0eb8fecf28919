// skerrow-puzzle generate, and show for a generated puzzle's name: named puzzles of the grade, size
// and fleet asked for, each with one solution, made again from the name alone; and the daily puzzle.
#include "ToolRun.h"

#include "engine/TextFormat.h"

#include <gtest/gtest.h>

namespace skerrow {
namespace {

using test::RunTool;

TEST(ToolGenerate, MakesNamedPuzzlesOfTheGradeAskedForFromConsecutiveSeeds)
{
    // The seed is that of the first puzzle and each further one takes the next: 41, 42 and 43.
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
    // Options may be written with '=' and in another order. The output must be the same to the
    // letter, which also shows that a seed makes the same puzzles on every run.
    EXPECT_EQ(RunTool({"generate", "--grade=medium", "--count=3", "--seed=41"}).Out, Run.Out);
}

TEST(ToolGenerate, ShowMakesAPuzzleAgainFromItsName)
{
    // Without --seed the test cannot know the name beforehand, so it reads it from the output.
    // Whatever seed was drawn, the name alone must lead back to the same text.
    const auto Run = RunTool({"generate", "--grade", "hard"});  // a random seed
    ASSERT_EQ(Run.Status, 0);
    const auto Made = ReadPuzzleText(Run.Out, "generated");
    ASSERT_EQ(Made.size(), 1u);
    ASSERT_TRUE(Made[0]->Name().starts_with("Hard #")) << Made[0]->Name();
    const auto Shown = RunTool({"show", Made[0]->Name()});
    EXPECT_EQ(Shown.Status, 0);
    EXPECT_EQ(Shown.Out, Run.Out);
    // Status 0 from solve means that the puzzle has exactly one solution.
    EXPECT_EQ(RunTool({"solve"}, Run.Out).Status, 0);  // unique
}

TEST(ToolGenerate, MakesPuzzlesOfTheSizeAskedWithItsFleetNamedBySize)
{
    const auto Run = RunTool({"generate", "--grade", "easy", "--size", "12x9", "--seed", "7", "--count", "2"});
    EXPECT_EQ(Run.Status, 0);
    EXPECT_EQ(Run.Err, "");
    const auto Puzzles = ReadPuzzleText(Run.Out, "generated");
    ASSERT_EQ(Puzzles.size(), 2u);
    for (std::size_t i = 0; i < Puzzles.size(); ++i) {
        // A puzzle made with a size carries it in its name: with 12x9, the seeds 7 and 8 give
        // "Easy 12x9 #7" and "Easy 12x9 #8".
        EXPECT_EQ(Puzzles[i]->Name(), "Easy 12x9 #" + std::to_string(7 + i));
        EXPECT_EQ(Puzzles[i]->Width(), 12);
        EXPECT_EQ(Puzzles[i]->Height(), 9);
        EXPECT_TRUE(Puzzles[i]->HasStandardFleet());  // the fleet of 10 x 10, nearest in area
    }
    EXPECT_EQ(RunTool({"grade"}, Run.Out).Out, "Easy 12x9 #7: Easy\nEasy 12x9 #8: Easy\n");
    // Each name brings its puzzle back.
    EXPECT_EQ(RunTool({"show", "Easy 12x9 #7", "Easy 12x9 #8"}).Out, Run.Out);
}

// Both ways of giving a fleet say the same; a fleet other than the size's own is named so.
TEST(ToolGenerate, TakesTheFleetAsLengthsOrAsCounts)
{
    // A fleet that is not the size's own must appear in the name, because the grade, size and seed
    // alone would stand for a different puzzle.
    const auto Lengths = RunTool({"generate", "--grade", "medium", "--size", "12x12", "--fleet", "5 4 4 3 3 2 2 1", "--seed", "3"});
    EXPECT_EQ(Lengths.Status, 0);
    EXPECT_EQ(Lengths.Err, "");
    const auto Made = ReadPuzzleText(Lengths.Out, "generated");
    ASSERT_EQ(Made.size(), 1u);
    EXPECT_EQ(Made[0]->Name(), "Medium 12x12 #3 (fleet 5 4 4 3 3 2 2 1)");
    EXPECT_EQ(Made[0]->Fleet(), (std::vector<int>{5, 4, 4, 3, 3, 2, 2, 1}));
    // Lengths may be run together and come in any order; the name and the puzzle still list them
    // from the longest down.
    EXPECT_EQ(RunTool({"generate", "--grade", "medium", "--size", "12x12", "--fleet", "12233445", "--seed", "3"}).Out,
              Lengths.Out);
    // Counts start at the shortest ship: one of 1, two of 2, two of 3, two of 4 and one of 5
    // squares, the same eight ships as above.
    EXPECT_EQ(RunTool({"generate", "--grade", "medium", "--size", "12x12", "--fleet-counts", "1 2 2 2 1", "--seed", "3"}).Out,
              Lengths.Out);
    // The size's own fleet given in full is the size's puzzle, under its usual name.
    const auto Own = RunTool({"generate", "--grade", "hard", "--size", "12x12", "--fleet-counts", "5,4,3,2,1", "--seed", "9"});
    EXPECT_EQ(Own.Out, RunTool({"show", "Hard 12x12 #9"}).Out);
    // Without --size, the fleet goes on the 10 x 10 board.
    const auto Standard = ReadPuzzleText(RunTool({"generate", "--grade", "easy", "--fleet", "4 3 2 1", "--seed", "1"}).Out, "generated");
    ASSERT_EQ(Standard.size(), 1u);
    EXPECT_EQ(Standard[0]->Name(), "Easy 10x10 #1 (fleet 4 3 2 1)");
    EXPECT_EQ(Standard[0]->Width(), 10);
}

TEST(ToolShow, ReadsEveryFormOfName)
{
    // The size may be written out even where the usual name omits it: "Hard 10x10 #48213" comes
    // back as "Hard #48213".
    const auto Run = RunTool({"show", "Hard 10x10 #48213", "Daily Medium 2026-12-24", "Expert 6x7 #2"});
    EXPECT_EQ(Run.Status, 0);
    EXPECT_EQ(Run.Err, "");
    const auto Shown = ReadPuzzleText(Run.Out, "shown");
    ASSERT_EQ(Shown.size(), 3u);
    EXPECT_EQ(Shown[0]->Name(), "Hard #48213");
    EXPECT_EQ(Shown[1]->Name(), "Daily Medium 2026-12-24");
    EXPECT_EQ(Shown[2]->Name(), "Expert 6x7 #2");
    // Fixes the very puzzles behind these names. A change to the generator that alters them would
    // make names already passed around stand for other puzzles, and this comparison shows it.
    EXPECT_EQ(RunTool({"code"}, Run.Out).Out, "10x10:2302332212/1511503202/iWcWgMzpRmS\n"
                                              "10x10:2312224130/1105061312/aTzxSoTaOlOkW\n"
                                              "6x7f322111:203212/3103102/eO\n");
}

// A daily puzzle's name stands for its puzzle wherever a file or a code may: it holds neither a
// ':' nor a '#'.
TEST(ToolNames, EveryCommandTakesADailyPuzzlesName)
{
    const std::string Daily = "Daily Medium 2026-12-24";
    const std::string Shown = RunTool({"show", Daily}).Out;
    const std::string Code = RunTool({"code"}, Shown).Out;
    // An empty code would make the comparison below pass with two empty outputs, so the test stops
    // here instead.
    ASSERT_FALSE(Code.empty());
    const auto Coded = RunTool({"code", Daily});
    EXPECT_EQ(Coded.Status, 0) << Coded.Err;
    EXPECT_EQ(Coded.Out, Code);
    // Each command gets the puzzle once by name and once as the text that show wrote for it; both
    // must give the same answer, label included.
    for (const char* Command : {"grade", "solve"}) {
        const auto Run = RunTool({Command, Daily});
        EXPECT_EQ(Run.Status, 0) << Command << ": " << Run.Err;
        EXPECT_EQ(Run.Out, RunTool({Command}, Shown).Out) << Command;
    }
}

TEST(ToolShow, RefusesABadDailyDateSayingWhy)
{
    // Both names have the right form but impossible contents, so each gets its own reason: 2026 is
    // no leap year, and 16 is one more than the widest board.
    const auto Run = RunTool({"show", "Daily Hard 2026-02-29", "Hard 16x9 #1"});
    EXPECT_EQ(Run.Status, 2);
    EXPECT_EQ(Run.Out, "");
    EXPECT_EQ(Run.Err, "skerrow-puzzle: 'Daily Hard 2026-02-29': 2026-02-29 is not a day: February 2026 has 28 days\n"
                       "skerrow-puzzle: 'Hard 16x9 #1': a generated puzzle's board is 6 to 15 squares wide and high, "
                       "not 16x9\n");
}

TEST(ToolGenerate, HelpTellsTheSizesFleetsAndNames)
{
    const auto Help = RunTool({"generate", "--help"}).Out;
    // Pieces of the help rather than its whole text, so the wording around them can change without
    // touching this test.
    for (const char* Said : {"--size WxH", "--fleet \"L L ...\"", "--fleet-counts \"N1 N2 ...\"", "\"<Grade> <W>x<H> #<seed>\"",
                             "\"Hard 12x9 #48213\"", "\"Daily Medium 2026-12-24\"", "11x11 to 13x13: 5 4 3 2 1"})
        EXPECT_NE(Help.find(Said), std::string::npos) << Said;
}

TEST(ToolShow, RefusesWhatIsNeitherACodeNorAName)
{
    // The seed is not a whole number, so this is no generated puzzle's name, and the message lists
    // everything that could have stood there.
    const auto Run = RunTool({"show", "Hard #12x"});
    EXPECT_EQ(Run.Status, 2);
    EXPECT_EQ(Run.Out, "");
    EXPECT_EQ(Run.Err, "skerrow-puzzle: 'Hard #12x': neither a puzzle code (like 10x10:2423201141/5112030512/tTzkM) "
                       "nor a generated puzzle's name (like Hard #48213), nor a puzz.link URL or a Boats game ID\n");
}

// One command line that generate must refuse.
struct TBadGenerate {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* Name;
    std::vector<std::string> Arguments;
    // The message without the program's name before it and the hint to --help after it, which the
    // test adds.
    const char* Fault;
};

// Lets GoogleTest show a failed case by its name instead of the bytes of the struct.
std::ostream& operator<<(std::ostream& Out, const TBadGenerate& Bad) { return Out << Bad.Name; }

class BadGenerate : public testing::TestWithParam<TBadGenerate> {};

// A refused command line writes nothing to its output, so a script that saves the output never
// keeps half a result.
TEST_P(BadGenerate, ExitsTwoSayingWhy)
{
    const auto Run = RunTool(GetParam().Arguments);
    EXPECT_EQ(Run.Status, 2);
    EXPECT_EQ(Run.Out, "");
    EXPECT_EQ(Run.Err, std::string("skerrow-puzzle: ") + GetParam().Fault + "\nTry 'skerrow-puzzle --help'.\n");
}

// Some cases lie right at a limit. The last seed is 2^64 - 1, so a count of 2 would need one more
// than there is. The counts "0 0 0 0 4" are four ships of 5, 20 squares, refused as too much for 6
// x 6 whatever the layout. "5551" has only 16 squares and gets another message, because the
// trouble there is that no arrangement keeps the ships apart.
const TBadGenerate BadGenerates[] = {
    {"NoGrade", {"generate", "--seed", "4"}, "generate needs --grade easy|medium|hard|expert"},
    {"UnknownGrade", {"generate", "--grade", "search"}, "--grade is easy, medium, hard or expert, not 'search'"},
    {"GradeWithoutValue", {"generate", "--grade"}, "the option --grade needs a value"},
    {"SeedNotANumber", {"generate", "--grade", "easy", "--seed", "-3"},
     "--seed takes a whole number from 0 to 18446744073709551615, not '-3'"},
    {"NoPuzzles", {"generate", "--grade", "easy", "--count", "0"},
     "--count takes a whole number from 1 to 18446744073709551615, not '0'"},
    {"CountOfNoNumber", {"generate", "--grade", "easy", "--count", "x"},
     "--count takes a whole number from 1 to 18446744073709551615, not 'x'"},
    {"PastTheLastSeed", {"generate", "--grade", "easy", "--seed", "18446744073709551615", "--count", "2"},
     "--seed 18446744073709551615 with --count 2 runs past the last seed"},
    {"AFile", {"generate", "--grade", "easy", "puzzles.skerrow"},
     "generate takes no file, but was given 'puzzles.skerrow'"},
    {"UnknownOption", {"generate", "--grade", "easy", "--width", "12"}, "unknown option '--width'"},
    {"SizeOfOneNumber", {"generate", "--grade", "easy", "--size", "12"},
     "--size is WIDTHxHEIGHT, each 6 to 15, like 12x9, not '12'"},
    {"SizeTooSmall", {"generate", "--grade", "easy", "--size", "5x12"},
     "--size is WIDTHxHEIGHT, each 6 to 15, like 12x9, not '5x12'"},
    {"SizeTooLarge", {"generate", "--grade", "easy", "--size=12x16"},
     "--size is WIDTHxHEIGHT, each 6 to 15, like 12x9, not '12x16'"},
    {"SizeNotNumbers", {"generate", "--grade", "easy", "--size", "axb"},
     "--size is WIDTHxHEIGHT, each 6 to 15, like 12x9, not 'axb'"},
    {"FleetOfALongShip", {"generate", "--grade", "easy", "--fleet", "6 4 3"},
     "--fleet lists ship lengths of 1 to 5 squares, like \"4 3 3 2 2 2 1 1 1 1\", not '6 4 3'"},
    {"FleetOfNoShips", {"generate", "--grade", "easy", "--fleet", " "}, "--fleet names no ships"},
    {"TwoFleets", {"generate", "--grade", "easy", "--fleet", "4 3", "--fleet-counts", "1 1"},
     "--fleet and --fleet-counts are two ways to say one thing: give one of them"},
    {"CountsOfSixLengths", {"generate", "--grade", "easy", "--fleet-counts", "1 1 1 1 1 1"},
     "--fleet-counts gives the number of ships of 1, 2, 3, 4 and 5 squares, like \"4 3 2 1\", not '1 1 1 1 1 1'"},
    {"CountNotANumber", {"generate", "--grade", "easy", "--fleet-counts", "4 -3"},
     "--fleet-counts gives the number of ships of 1, 2, 3, 4 and 5 squares, like \"4 3 2 1\", not '4 -3'"},
    {"CountsOfNoShips", {"generate", "--grade", "easy", "--fleet-counts", "0 0"}, "--fleet-counts names no ships"},
    {"FleetTooLarge", {"generate", "--grade", "easy", "--size", "6x6", "--fleet-counts", "0 0 0 0 4"},
     "a fleet of 4 ships and 20 squares cannot fit on a 6 x 6 board without ships touching"},
    {"FleetWithoutALayout", {"generate", "--grade", "easy", "--size", "6x6", "--fleet", "5551"},
     "the fleet 5 5 5 1 does not fit on a 6 x 6 board without ships touching"},
};

// Makes one test of each entry, named after it, so a single refusal can be run alone with a
// filter.
INSTANTIATE_TEST_SUITE_P(CommandLines, BadGenerate, testing::ValuesIn(BadGenerates),
                         [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace
} // namespace skerrow
