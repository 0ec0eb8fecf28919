// The tool with the exchange formats: convert to each format, what a format cannot hold, every
// command reading every format from files and from the command line.
#include "ToolRun.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace skerrow {
namespace {

using test::Fixture;
using test::RunTool;

// Url and Id are the same puzzle in two notations, so either one must give the same code as the
// other.
const char Url[] = "https://puzz.link/p?battleship/6/6/g12h2g30g3gk0r3w//c";
// After "f" come the longest ship and then the number of ships of each length from 1 up: 3,3,2,1
// is three ships of 1, two of 2 and one of 3. The skerrow code lists the lengths themselves,
// f322111. A '-' is a total that is not told.
const char Id[] = "6x6f3,3,2,1:-,1,2,-,-,2,-,3,0,-,3,-,eWlL";
// The puzzle of Url and Id, and the first sample.
const std::string TwoPuzzles = std::string(Url) + "\n10x10:2423201141/5112030512/tTzkM\n";

// One case: the name given to --to, and the whole output expected for TwoPuzzles.
struct TConversion {
    const char* Format;
    const char* Out;
};

// GoogleTest prints a case's parameter through this; without it a failure would show the raw bytes
// of the struct.
std::ostream& operator<<(std::ostream& Out, const TConversion& Conversion) { return Out << Conversion.Format; }

// Adds nothing to the base class; TEST_P needs a class that fixes the parameter's type.
class Conversion : public testing::TestWithParam<TConversion> {};

TEST_P(Conversion, WritesEveryPuzzleInTheFormat)
{
    const auto Run = RunTool({"convert", "--to", GetParam().Format}, TwoPuzzles);
    EXPECT_EQ(Run.Status, 0);
    EXPECT_EQ(Run.Err, "");
    EXPECT_EQ(Run.Out, GetParam().Out);
    // Reading the output back and comparing codes shows that no total, ship or given square was
    // lost, independent of the exact text checked above.
    EXPECT_EQ(RunTool({"code"}, Run.Out).Out, RunTool({"code"}, TwoPuzzles).Out) << "read back";
}

// These formats take one line for each puzzle. The first lines expected for puzzlink and boats are
// Url and Id themselves, so those two must come back unchanged from a conversion.
const TConversion Conversions[] = {
    {"puzzlink", "https://puzz.link/p?battleship/6/6/g12h2g30g3gk0r3w//c\n"
                 "https://puzz.link/p?battleship/10/10/24232011415112030512z1zw5zzg//d\n"},
    {"boats", "6x6f3,3,2,1:-,1,2,-,-,2,-,3,0,-,3,-,eWlL\n"
              "10x10f4,4,3,2,1:2,4,2,3,2,0,1,1,4,1,5,1,1,2,0,3,0,5,1,2,tTzkC\n"},
    {"code", "6x6f322111:-12--2/-30-3-/eWlL\n10x10:2423201141/5112030512/tTzkM\n"},
};

// The format's name becomes part of the test's name, where GoogleTest allows only letters, digits
// and underscores, and no name twice.
INSTANTIATE_TEST_SUITE_P(Formats, Conversion, testing::ValuesIn(Conversions),
                         [](const auto& Info) { return std::string(Info.param.Format); });

TEST(Convert, WritesTextLikeShow)
{
    const auto Run = RunTool({"convert", "--to", "skerrow"}, TwoPuzzles);
    EXPECT_EQ(Run.Status, 0);
    // One puzzle is given as a URL and the other as a code, so the text depends on the puzzle and
    // not on the notation it was read from.
    EXPECT_EQ(Run.Out, RunTool({"show", Url, "10x10:2423201141/5112030512/tTzkM"}).Out);
    // Cuts at the first blank line, which ends the first puzzle. The column totals stand above the
    // grid and the row totals to its left, with '-' where a total is not told.
    EXPECT_EQ(Run.Out.substr(0, Run.Out.find("\n\n")), "fleet: 3 2 2 1 1 1\n    - 1 2 - - 2\n -  . . . . . ~\n"
                                                       " 3  . . . . . .\n 0  . . . . . .\n -  < . . . . .\n"
                                                       " 3  . . . . . .\n -  . . . . . .");
}

TEST(Convert, WritesBlocksSeparatedByABlankLine)
{
    // The same file twice gives two equal blocks, so the output can be put together from one
    // expected block.
    const auto Run = RunTool({"convert", "--to", "janko", Fixture("course.txt"), Fixture("course.txt")});
    EXPECT_EQ(Run.Status, 0);
    const std::string Block = "begin\npuzzle battleships\nsize 10\nships 4 3 2 1\nclabels\n2 4 2 3 2 0 1 1 4 1\n"
                              "rlabels\n5 1 1 2 0 3 0 5 1 2\nproblem\n- - - - - - - - - -\n- - - - - - - - - -\n"
                              "n - - - - - - - - -\n- - - - - - - - - -\n- - - - - - - - - -\n- - - - - - - - m -\n"
                              "- - - - - - - - - -\n- - - - - - - - - -\n- - - - - - - - - -\n- - - - - - - - - -\nend\n";
    // The blank line stands between blocks only: none follows the last one.
    EXPECT_EQ(Run.Out, Block + "\n" + Block);
}

TEST(Convert, WritesNothingWhenTheFormatCannotHoldAPuzzle)
{
    // Only two of the five puzzles read here lack a total, yet nothing is written for the other
    // three either. Each puzzle that does not fit gets a line of its own, which names its first
    // missing total: the first puzzle lacks columns 1, 4 and 5, and only column 1 is named.
    const auto Run = RunTool({"convert", "--to", "janko", "-", Fixture("mixed.skerrow")}, TwoPuzzles);
    EXPECT_EQ(Run.Status, 1);
    EXPECT_EQ(Run.Out, "");
    EXPECT_EQ(Run.Err, "skerrow-puzzle: #1: a janko.at block tells every total, and column 1's is not told\n"
                       "skerrow-puzzle: Two ships: a janko.at block tells every total, and column 3's is not told\n");
    const auto Fleet = RunTool({"convert", "--to", "puzzlink", Fixture("mixed.skerrow")});
    EXPECT_EQ(Fleet.Status, 1);
    EXPECT_EQ(Fleet.Out, "");
    // Only the first line is compared, because the file's other puzzles may add theirs.
    EXPECT_EQ(Fleet.Err.substr(0, Fleet.Err.find('\n')),
              "skerrow-puzzle: #1: a puzz.link URL holds only the fleets c (3 2 2 1 1 1), d (4 3 3 2 2 2 1 1 1 1) or "
              "e (5 4 4 3 3 3 2 2 2 2 1 1 1 1 1), not 1 1");
}

TEST(Convert, NeedsAFormatItWrites)
{
    // Arguments and the fault they must bring; the program's name before it and the hint after it
    // are the same for all and are added in the loop.
    const std::pair<std::vector<std::string>, std::string> Misuses[] = {
        {{"convert", "-"}, "convert needs --to and a format: skerrow, code, puzzlink, boats, janko"},
        {{"convert", "--to", "pdf"}, "convert writes skerrow, code, puzzlink, boats or janko, not 'pdf'"},
        {{"convert", "--to"}, "the option --to needs a value"},
    };
    for (const auto& [Arguments, Fault] : Misuses) {
        const auto Run = RunTool(Arguments, TwoPuzzles);
        // Status 2 is for a command line that cannot be used; a puzzle the format cannot hold
        // gives 1, as in the test above.
        EXPECT_EQ(Run.Status, 2) << Fault;
        EXPECT_EQ(Run.Out, "");
        EXPECT_EQ(Run.Err, "skerrow-puzzle: " + Fault + "\nTry 'skerrow-puzzle --help'.\n");
    }
    // The line break and indent in the pattern make sure that the command starts a line of the
    // help and is not just mentioned in a sentence.
    EXPECT_NE(RunTool({"--help"}).Out.find("\n  convert --to skerrow|code|puzzlink|boats|janko"), std::string::npos);
}

TEST(ExchangeInput, EveryFormatIsReadFromFiles)
{
    // The codes come out in the order of the files: two from blocks.txt, one from course.txt and
    // three from links.txt.
    const auto Run = RunTool({"code", Fixture("blocks.txt"), Fixture("course.txt"), Fixture("links.txt")});
    EXPECT_EQ(Run.Status, 0);
    EXPECT_EQ(Run.Err, "");
    EXPECT_EQ(Run.Out, "6x6f322111:412012/404101/LhWdOcB\n8x6f421:11111101/211111/ThWiMjLeOjR\n"
                       "10x10:2423201141/5112030512/tTzkM\n"
                       "6x6f322111:-12--2/-30-3-/eWlL\n6x6f322111:-12--2/-30-3-/eWlL\n10x10:2423201141/5112030512/tTzkM\n");
    const auto Solved = RunTool({"solve", Fixture("course.txt")});
    EXPECT_EQ(Solved.Status, 0);
    EXPECT_EQ(Solved.Out.substr(0, Solved.Out.find('\n')), "#1: unique");
}

TEST(ExchangeInput, PuzzlesOnTheCommandLineAreReadLikeFiles)
{
    const auto Run = RunTool({"code", Url, Id, "10x10:2423201141/5112030512/tTzkM", Fixture("course.txt")});
    EXPECT_EQ(Run.Status, 0);
    EXPECT_EQ(Run.Out, "6x6f322111:-12--2/-30-3-/eWlL\n6x6f322111:-12--2/-30-3-/eWlL\n"
                       "10x10:2423201141/5112030512/tTzkM\n10x10:2423201141/5112030512/tTzkM\n");
    // The first argument is a good puzzle, but with two bad ones beside it nothing is graded. Each
    // bad argument is reported, not just the first. Characters count from 1: "6x6f3,3,2,1" has 11,
    // so '#' is the twelfth.
    const auto Cut = RunTool({"grade", Url, "https://puzz.link/p?battleship/6/6/g12h2", "6x6f3,3,2,1#7"});
    EXPECT_EQ(Cut.Status, 2);
    EXPECT_EQ(Cut.Out, "");
    EXPECT_EQ(Cut.Err, "skerrow-puzzle: 'https://puzz.link/p?battleship/6/6/g12h2': the URL stops after 6 of the 12 "
                       "totals: it is cut short\n"
                       "skerrow-puzzle: '6x6f3,3,2,1#7': '#' at character 12 starts a random seed, from which a "
                       "puzzle is made: this ID is no puzzle; a puzzle's ID has ':' and the puzzle after the fleet\n");
    const auto Show = RunTool({"show", Url});
    EXPECT_EQ(Show.Status, 0);
    EXPECT_EQ(Show.Out.substr(0, Show.Out.find('\n')), "fleet: 3 2 2 1 1 1");
}

TEST(ExchangeInput, PublishedPuzzlesSurviveEveryFormatThatHoldsThem)
{
    if (!std::filesystem::exists(SKERROW_PUBLISHED_PUZZLES))
        GTEST_SKIP() << "skipped: no published puzzles at " << SKERROW_PUBLISHED_PUZZLES;
    const std::string Codes = RunTool({"code", SKERROW_PUBLISHED_PUZZLES}).Out;
    // Without this, a tool that printed nothing at all would pass the comparisons below, empty
    // against empty.
    ASSERT_NE(Codes, "");
    // The format "code" is left out, since Codes is already that form and serves as the measure
    // for the others.
    for (const char* Format : {"skerrow", "puzzlink", "boats", "janko"}) {
        const auto Converted = RunTool({"convert", "--to", Format, SKERROW_PUBLISHED_PUZZLES});
        ASSERT_EQ(Converted.Status, 0) << Format << ": " << Converted.Err;
        EXPECT_EQ(RunTool({"code"}, Converted.Out).Out, Codes) << Format;
    }
}

} // namespace
} // namespace skerrow
