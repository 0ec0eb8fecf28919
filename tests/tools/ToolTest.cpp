// skerrow-puzzle's command line, help and version, and the code and show commands; bad input.
#include "ToolRun.h"

#include "AppInfo.h"
#include "FifoWatch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace skerrow {
namespace {

using test::Fixture;
using test::RunTool;

// Starts the built tool as a child process in each test and compares its exit status, standard
// output and standard error with exact text. Good calls must give status 0 and an empty standard
// error; refused ones must give status 2, an empty standard output and the exact fault.
// Command-line mistakes and unreadable puzzle input are tables of parameters, so one test body
// serves all their cases. FileText reads the fixtures that are then fed to the tool as standard
// input.
std::string FileText(const std::string& Path)
{
    std::ifstream In(Path);
    std::ostringstream Text;
    Text << In.rdbuf();
    return Text.str();
}

TEST(Tool, HelpNamesEveryCommandAndExitsZero)
{
    for (const char* Asked : {"--help", "-h"}) {
        const auto Run = RunTool({Asked});
        EXPECT_EQ(Run.Status, 0);
        EXPECT_EQ(Run.Err, "");
        // The line break, the indent and the space behind each name match only an entry of the
        // command list, not a mention of the word elsewhere in the help.
        for (const char* Command : {"\n  solve ", "\n  grade ", "\n  explain ", "\n  generate ", "\n  code ", "\n  show ", "\n  print "})
            EXPECT_NE(Run.Out.find(Command), std::string::npos) << Asked << " does not name" << Command;
    }
    // Asking for help after a command gives the general help, not a text of the command's own.
    EXPECT_EQ(RunTool({"solve", "--help"}).Out, RunTool({"--help"}).Out);
}

TEST(Tool, VersionIsTheProgramsOwn)
{
    const auto Run = RunTool({"--version"});
    EXPECT_EQ(Run.Status, 0);
    // The expected text is built from the same constants as the program's, so a new version number
    // needs no change here.
    EXPECT_EQ(Run.Out, std::string("skerrow-puzzle (") + appinfo::Name + ") " + appinfo::Version + "\n");
}

// A named pipe given as a file is refused at once: opened for reading, it would wait for ever.
TEST(Tool, ANamedPipeIsRefusedWithoutBeingOpened)
{
    // The process id keeps test processes running at the same time out of each other's folder.
    const std::filesystem::path Folder =
        std::filesystem::path(testing::TempDir()) / ("skerrow-tool-pipe-" + std::to_string(::getpid()));
    std::filesystem::create_directories(Folder);
    {
        // The inner block ends the watch before remove_all takes away the folder that holds its
        // pipe.
        const test::TFifoWatch Pipe((Folder / "pipe.skerrow").string());
        const auto Run = RunTool({"solve", Pipe.File()});
        EXPECT_EQ(Run.Status, 2);
        EXPECT_EQ(Run.Err, Pipe.File() + ": is a named pipe (FIFO), not a file of puzzles\n");
        // Status and message alone would not show whether the tool touched the pipe before
        // refusing it, so the watch is asked as well.
        EXPECT_FALSE(Pipe.OpenedForReading());
    }
    std::filesystem::remove_all(Folder);
}

struct TMisuse {
    const char* Name;
    std::vector<std::string> Arguments;
    // Only the part that differs: the test puts the program's name before it and the hint about
    // --help after it.
    const char* Fault;
};

// GoogleTest prints a parameter through this operator when a case fails; without it the struct
// would appear as raw bytes.
std::ostream& operator<<(std::ostream& Out, const TMisuse& Misuse) { return Out << Misuse.Name; }

class Misuse : public testing::TestWithParam<TMisuse> {};

TEST_P(Misuse, ExitsTwoSayingWhy)
{
    const auto Run = RunTool(GetParam().Arguments);
    EXPECT_EQ(Run.Status, 2);
    EXPECT_EQ(Run.Out, "");
    // The whole of standard error is compared, so a second message or a missing hint fails too.
    EXPECT_EQ(Run.Err, std::string("skerrow-puzzle: ") + GetParam().Fault + "\nTry 'skerrow-puzzle --help'.\n");
}

// Each Name becomes part of a test's name, so it must be unique and hold only letters, digits and
// underscores.
const TMisuse Misuses[] = {
    {"NoCommand", {}, "no command given"},
    {"UnknownCommand", {"frobnicate", "x.skerrow"}, "unknown command 'frobnicate'"},
    {"UnknownOption", {"--frobnicate"}, "unknown option '--frobnicate'"},
    {"UnknownOptionOfACommand", {"code", "--seed", "3"}, "unknown option '--seed'"},
    {"ShowWithoutCodes", {"show"}, "show needs a puzzle code or name"},
    {"PrintWithoutFile", {"print", "Hard #48213"}, "print needs --pdf FILE, the file to write"},
    {"PrintWithoutPuzzles", {"print", "--pdf", "never.pdf"},
     "print needs a puzzle: a file, a puzzle code or a generated puzzle's name"},
    {"PrintThreeToAPage", {"print", "--pdf", "never.pdf", "--per-page", "3", "Hard #48213"},
     "--per-page takes 1, 2 or 4, not '3'"},
    {"PrintOnOtherPaper", {"print", "--pdf", "never.pdf", "--paper", "a5", "Hard #48213"},
     "--paper takes a4 or letter, not 'a5'"},
};

INSTANTIATE_TEST_SUITE_P(CommandLines, Misuse, testing::ValuesIn(Misuses),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST(Tool, CodePrintsOneCodePerPuzzleFromFilesAndStandardInput)
{
    const std::string Codes = "10x10:2423201141/5112030512/tTzkM\n"
                              "6x6f11:101000/101000/\n6x6f1:100000/100000/W\n6x6f21:20-000/111000/TmO\n";
    const auto Run = RunTool({"code", Fixture("unique.skerrow"), Fixture("mixed.skerrow")});
    EXPECT_EQ(Run.Status, 0);
    EXPECT_EQ(Run.Err, "");
    EXPECT_EQ(Run.Out, Codes);
    // The added line break keeps the last line of the first file apart from the first line of the
    // second.
    const std::string Both = FileText(Fixture("unique.skerrow")) + "\n" + FileText(Fixture("mixed.skerrow"));
    // No file at all and the file name "-" both mean standard input, and the codes must come out
    // in the same order as from the files.
    EXPECT_EQ(RunTool({"code"}, Both).Out, Codes);
    EXPECT_EQ(RunTool({"code", "-"}, Both).Out, Codes);
}

TEST(Tool, ShowWritesTheTextOfEachCode)
{
    // The spaces around the second code are there on purpose: they must be ignored.
    const auto Run = RunTool({"show", "10x10:2423201141/5112030512/tTzkM", " 6x6f21:20-000/111000/TmO "});
    EXPECT_EQ(Run.Status, 0);
    EXPECT_EQ(Run.Err, "");
    // The raw string starts right behind its bracket, so the first line has no break before it. In
    // the second puzzle the column part 20-000 becomes "2 0 - 0 0 0", with "-" kept for the total
    // that is not told, and f21 becomes the line "fleet: 2 1". A blank line parts the two puzzles.
    EXPECT_EQ(Run.Out, R"(    2 4 2 3 2 0 1 1 4 1
 5  . . . . . . . . . .
 1  . . . . . . . . . .
 1  ^ . . . . . . . . .
 2  . . . . . . . . . .
 0  . . . . . . . . . .
 3  . . . . . . . . + .
 0  . . . . . . . . . .
 5  . . . . . . . . . .
 1  . . . . . . . . . .
 2  . . . . . . . . . .

fleet: 2 1
    2 0 - 0 0 0
 1  ^ . . . . .
 1  . . . . . .
 1  . . o . . .
 0  . . . . . .
 0  . . . . . .
 0  . . . . . .
)");
}

TEST(Tool, ShowRefusesEveryBadCodeAndShowsNothing)
{
    // The first code is good, yet nothing of it may be shown, so the codes have to be checked
    // before any output. Both bad codes are reported, not just the first. Characters count from 1:
    // in "10x:" the colon, where the height should stand, is character 4.
    const auto Run = RunTool({"show", "6x6f21:20-000/111000/TmO", "10x10:242320114/5112030512/", "10x:"});
    EXPECT_EQ(Run.Status, 2);
    EXPECT_EQ(Run.Out, "");
    EXPECT_EQ(Run.Err, "skerrow-puzzle: '10x10:242320114/5112030512/': 9 column totals for a board 10 squares wide\n"
                       "skerrow-puzzle: '10x:': the board's height is missing at character 4; a code starts "
                       "with the size, like 10x10\n");
}

// Every command that reads puzzles refuses unreadable input the same way: nothing on standard
// output, each fault with its file and line on standard error, status 2.
class UnreadableInput : public testing::TestWithParam<const char*> {};

TEST_P(UnreadableInput, ExitsTwoNamingFileLineAndFault)
{
    // A good file comes first to show that its puzzles give no output once a later file fails. The
    // run also goes on past bad.skerrow, so that none.skerrow is reported too.
    const auto Run = RunTool({GetParam(), Fixture("unique.skerrow"), Fixture("bad.skerrow"), Fixture("none.skerrow")});
    EXPECT_EQ(Run.Status, 2);
    EXPECT_EQ(Run.Out, "");
    EXPECT_EQ(Run.Err, Fixture("bad.skerrow") + ":5: row 2 has 5 squares for the 6 columns\n" + Fixture("none.skerrow") +
                           ": cannot be read: No such file or directory\n");
    // The literal is split because a hex escape takes every hex digit that follows: unsplit, the E
    // would become part of the number.
    const auto Piped = RunTool({GetParam()}, "\x7f" "ELF");
    EXPECT_EQ(Piped.Status, 2);
    EXPECT_EQ(Piped.Err, "standard input:1: byte 0x7F in column 1: this is binary data, not puzzle text\n");
}

// No name generator is given, so the cases are numbered from 0 in this order.
INSTANTIATE_TEST_SUITE_P(Commands, UnreadableInput, testing::Values("solve", "grade", "explain", "code"));

} // namespace
} // namespace skerrow
