// The program's command line: what it asks for, and what it refuses.
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace skerrow {
namespace {

using A = TCommandLine::TAction;

// One row of the table. Name becomes the end of the test's name, so GoogleTest needs it unique and
// free of spaces and punctuation.
struct TCase {
    const char* Name;
    std::vector<std::string> Arguments;
    A Action;
    std::string Puzzle;
    // The exact wording shown on a refusal, empty in the rows that are not refused.
    std::string Message;
};

// GoogleTest prints a failing row through this, found by argument lookup because it shares TCase's
// namespace.
std::ostream& operator<<(std::ostream& Out, const TCase& Case) { return Out << Case.Name; }

class CommandLine : public testing::TestWithParam<TCase> {};

// All three fields are compared for each row, so a refusal must also leave Puzzle empty.
TEST_P(CommandLine, IsReadAsMeant)
{
    const TCase& Case = GetParam();
    const TCommandLine Line = ReadCommandLine(Case.Arguments);
    EXPECT_EQ(Line.Action, Case.Action);
    EXPECT_EQ(Line.Puzzle, Case.Puzzle);
    EXPECT_EQ(Line.Message, Case.Message);
}

// In the toolkit row "-platform" takes "offscreen" as its value and "-reverse" takes none, which
// leaves "a.skerrow" as the one puzzle. After "--" a leading dash no longer marks an option.
INSTANTIATE_TEST_SUITE_P(Table, CommandLine, testing::Values(
    TCase{"Nothing", {}, A::Play, "", ""},
    TCase{"AFile", {"puzzles/easy.skerrow"}, A::Play, "puzzles/easy.skerrow", ""},
    TCase{"AName", {"Hard #48213"}, A::Play, "Hard #48213", ""},
    TCase{"Help", {"--help"}, A::Help, "", ""},
    TCase{"ShortHelp", {"-h"}, A::Help, "", ""},
    TCase{"HelpWinsOverAPuzzle", {"x.skerrow", "--help"}, A::Help, "", ""},
    TCase{"Version", {"--version"}, A::Version, "", ""},
    TCase{"ToolkitOptionsAreLeftAlone", {"-platform", "offscreen", "-reverse", "a.skerrow"}, A::Play, "a.skerrow", ""},
    TCase{"AToolkitOptionWithoutItsValue", {"-style"}, A::Refuse, "", "the option -style needs a value"},
    TCase{"UnknownOption", {"--bogus"}, A::Refuse, "", "unknown option '--bogus'"},
    TCase{"AFileThatLooksLikeAnOption", {"--", "-odd.skerrow"}, A::Play, "-odd.skerrow", ""},
    TCase{"JustADash", {"-"}, A::Play, "-", ""},
    TCase{"TwoPuzzles", {"a.skerrow", "b.skerrow"}, A::Refuse, "", "one puzzle at a time: 'a.skerrow' and 'b.skerrow'"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(CommandLineTexts, HelpNamesTheProgramAndTheOptions)
{
    const std::string Help = HelpText("skerrow");
    // Searching backwards from position 0 can match only at the start, so this tests a prefix.
    EXPECT_EQ(Help.rfind("Usage: skerrow [PUZZLE]\n", 0), 0u);
    EXPECT_NE(Help.find("--version"), std::string::npos);
    EXPECT_NE(Help.find("\"Hard #48213\""), std::string::npos);
    EXPECT_EQ(VersionText(), "Skerrow 2.0.0\n");
}

} // namespace
} // namespace skerrow
