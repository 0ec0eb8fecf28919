// skerrow-puzzle solve and grade: the result lines, the solutions, the exit statuses; and the
// published puzzles, settled as their file's comments say.
#include "ToolRun.h"

#include "engine/Logic.h"
#include "engine/Solver.h"
#include "engine/TextFormat.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>

namespace skerrow {
namespace {

using test::Fixture;
using test::RunTool;

// The whole output is compared, blank lines included: a blank line closes each grid, and a puzzle
// with no solution has one right after its result line. For many solutions two grids are written
// as proof; here the ships of rows 1 and 3 trade columns 1 and 3.
TEST(ToolSolve, WritesEachResultWithItsSolutions)
{
    const auto Run = RunTool({"solve", Fixture("mixed.skerrow")});
    // One puzzle with many solutions or none is enough for status 1, though the last is unique.
    EXPECT_EQ(Run.Status, 1);
    EXPECT_EQ(Run.Err, "");
    EXPECT_EQ(Run.Out, R"(#1: many
fleet: 1 1
    1 0 1 0 0 0
 1  o ~ ~ ~ ~ ~
 0  ~ ~ ~ ~ ~ ~
 1  ~ ~ o ~ ~ ~
 0  ~ ~ ~ ~ ~ ~
 0  ~ ~ ~ ~ ~ ~
 0  ~ ~ ~ ~ ~ ~

fleet: 1 1
    1 0 1 0 0 0
 1  ~ ~ o ~ ~ ~
 0  ~ ~ ~ ~ ~ ~
 1  o ~ ~ ~ ~ ~
 0  ~ ~ ~ ~ ~ ~
 0  ~ ~ ~ ~ ~ ~
 0  ~ ~ ~ ~ ~ ~

Nowhere: none

Two ships: unique
fleet: 2 1
    2 0 - 0 0 0
 1  ^ ~ ~ ~ ~ ~
 1  v ~ ~ ~ ~ ~
 1  ~ ~ o ~ ~ ~
 0  ~ ~ ~ ~ ~ ~
 0  ~ ~ ~ ~ ~ ~
 0  ~ ~ ~ ~ ~ ~

)");
}

TEST(ToolSolve, ExitsZeroWhenEveryPuzzleIsUnique)
{
    // The dash reads the puzzle from standard input, which is RunTool's second argument. The
    // squares may stand close together here, while the tool writes them with blanks between.
    const auto Run = RunTool({"solve", "-"}, "fleet: 2 1\n2 0 - 0 0 0\n1 ^.....\n1 ......\n1 ..o...\n0 ......\n0 ......\n0 ......\n");
    EXPECT_EQ(Run.Status, 0);
    EXPECT_TRUE(Run.Out.starts_with("#1: unique\nfleet: 2 1\n")) << Run.Out;
}

// 25 one-square ships on 9 x 9, nothing told: one solution, after several hundred search nodes.
const std::string Singles = "fleet:" + [] {
    // Ships may not touch, so any 2 x 2 block holds at most one of them, and 25 is the most that 9
    // x 9 can take. They fit just one way, on the odd columns of the odd rows, 5 x 5.
    std::string Ones;
    for (int i = 0; i < 25; ++i)
        Ones += " 1";
    return Ones;
}() + "\n- - - - - - - - -\n" + [] {
    std::string Rows;
    for (int i = 0; i < 9; ++i)
        Rows += "- .........\n";
    return Rows;
}();

// A command line with the status and the texts it must give; Name becomes the last part of the
// test's name, so it must be unique and made of letters, digits or underscores.
struct TBoundCase {
    const char* Name;
    std::vector<std::string> Arguments;
    int Status;
    std::string Out;  // all of it; its start when it ends in "...", its end when it starts so
    std::string Err;
};

std::ostream& operator<<(std::ostream& Out, const TBoundCase& Case) { return Out << Case.Name; }

class ToolBound : public testing::TestWithParam<TBoundCase> {};

// The bound of 100 nodes lies below what Singles needs and the default lies above it, so the same
// puzzle comes out undecided or unique by the option alone.
TEST_P(ToolBound, SaysUndecidedAndExitsThreeOnceTheSearchReachesIt)
{
    const TBoundCase& Case = GetParam();
    std::vector<std::string> Arguments = Case.Arguments;
    // The parameter is const, so the fixture's path is put in place of the word MIXED in a copy.
    for (std::string& Word : Arguments)
        if (Word == "MIXED")
            Word = Fixture("mixed.skerrow");
    // Singles is on standard input in every case, and is read when the command line has a dash or
    // no operand at all.
    const auto Run = RunTool(Arguments, Singles);
    EXPECT_EQ(Run.Status, Case.Status);
    EXPECT_EQ(Run.Err, Case.Err);
    // The 3 here and in the next branch is the length of the dots, which are cut off before
    // comparing.
    if (Case.Out.ends_with("...")) {
        EXPECT_TRUE(Run.Out.starts_with(Case.Out.substr(0, Case.Out.size() - 3))) << Run.Out;
    } else if (Case.Out.starts_with("...")) {
        EXPECT_TRUE(Run.Out.ends_with(Case.Out.substr(3))) << Run.Out;
    } else {
        EXPECT_EQ(Run.Out, Case.Out);
    }
}

const std::string Usage = "Try 'skerrow-puzzle --help'.\n";

// Undecided outranks the others: with MIXED the run also meets many and none, which alone would
// give 1, but the status is 3. Singles is #4 there because mixed.skerrow has three puzzles. A bad
// --nodes gives 2 and leaves standard output empty. Both spellings, "--nodes 100" and
// "--nodes=100", are covered.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, ToolBound,
    testing::Values(
        TBoundCase{"SolveWithinTheDefaultBound", {"solve"}, 0, "#1: unique\n...", ""},
        TBoundCase{"SolveCutShort", {"solve", "--nodes", "100"}, 3, "#1: undecided\n\n", ""},
        TBoundCase{"SolveCutShortAfterManyAndNone", {"solve", "--nodes", "100", "MIXED", "-"}, 3,
                   "...\nTwo ships: unique\nfleet: 2 1\n    2 0 - 0 0 0\n 1  ^ ~ ~ ~ ~ ~\n 1  v ~ ~ ~ ~ ~\n"
                   " 1  ~ ~ o ~ ~ ~\n 0  ~ ~ ~ ~ ~ ~\n 0  ~ ~ ~ ~ ~ ~\n 0  ~ ~ ~ ~ ~ ~\n\n#4: undecided\n\n", ""},
        TBoundCase{"GradeCutShort", {"grade", "--nodes=100"}, 3, "#1: undecided\n", ""},
        TBoundCase{"GradeCutShortAfterManyAndNone", {"grade", "--nodes=100", "MIXED", "-"}, 3,
                   "#1: many solutions\nNowhere: no solution\nTwo ships: Easy\n#4: undecided\n", ""},
        TBoundCase{"NoNodes", {"solve", "--nodes", "0"}, 2, "",
                   "skerrow-puzzle: --nodes takes a whole number of at least 1, not '0'\n" + Usage},
        TBoundCase{"NotANumber", {"grade", "--nodes", "many"}, 2, "",
                   "skerrow-puzzle: --nodes takes a whole number of at least 1, not 'many'\n" + Usage}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// The grades the engine gives, with the techniques counted from its steps in the order of first use.
std::string EngineGrade(const TPuzzleDef& Def)
{
    // The result must hold a grade, as it is dereferenced below, so the caller passes a puzzle
    // with one solution.
    const TGradeResult Result = Grade(Def);
    std::vector<std::pair<std::string, int>> Used;
    for (const TLogicStep& Step : Result.Steps) {
        // A list searched from the front keeps the order of first use, which a map sorted by name
        // would lose: steps A, B, A give "A x2, B x1".
        auto It = std::find_if(Used.begin(), Used.end(), [&](const auto& Count) { return Count.first == Step.Technique; });
        if (It == Used.end())
            Used.emplace_back(Step.Technique, 1);
        else
            ++It->second;
    }
    std::string Text = GradeName(*Result.Grade);
    // The bracket opens before the first technique and closes below just when there was one, so a
    // grade without steps stays bare: "Easy (A x2, B x1)" or "Easy".
    for (std::size_t i = 0; i < Used.size(); ++i)
        Text += (i == 0 ? " (" : ", ") + Used[i].first + " x" + std::to_string(Used[i].second);
    return Text + (Used.empty() ? "" : ")");
}

TEST(ToolGrade, GradesUniquePuzzlesAndNamesTheOthers)
{
    const auto Run = RunTool({"grade", Fixture("mixed.skerrow"), Fixture("unique.skerrow")});
    EXPECT_EQ(Run.Status, 1);
    EXPECT_EQ(Run.Err, "");
    // The grade is asked of the engine rather than written here, so the test checks that the tool
    // reports it faithfully and survives a change in grading.
    const std::string Sample = GradeName(*Grade(*ReadPuzzleFile(Fixture("unique.skerrow")).at(0)).Grade);
    EXPECT_EQ(Run.Out, "#1: many solutions\nNowhere: no solution\nTwo ships: Easy\nPuzzle 202: " + Sample + "\n");

    const auto Techniques = RunTool({"grade", "--techniques", Fixture("unique.skerrow")});
    EXPECT_EQ(Techniques.Status, 0);
    EXPECT_EQ(Techniques.Out, "Puzzle 202: " + EngineGrade(*ReadPuzzleFile(Fixture("unique.skerrow")).at(0)) + "\n");
    // The short option must give the very same output.
    EXPECT_EQ(RunTool({"grade", "-t", Fixture("unique.skerrow")}).Out, Techniques.Out);
}

TEST(ToolGrade, RefusesAValueForItsFlag)
{
    const auto Run = RunTool({"grade", "--techniques=all", Fixture("unique.skerrow")});
    // A flag given a value is a usage error with status 2, not a flag quietly switched on.
    EXPECT_EQ(Run.Status, 2);
    EXPECT_EQ(Run.Err, "skerrow-puzzle: the option --techniques takes no value\nTry 'skerrow-puzzle --help'.\n");
}

// The published file's own word on each puzzle: its "# solutions: unique|many" comment, by name.
std::map<std::string, std::string> PublishedCounts(const std::string& Path)
{
    std::map<std::string, std::string> Counts;
    std::ifstream In(Path);
    std::string Count;
    for (std::string Line; std::getline(In, Line);) {
        // The count is remembered until the next name line takes it, so the comment must stand
        // above its puzzle's name. 13 and 6 are the lengths of the two prefixes. Puzzles that
        // share a name fall into one entry.
        if (Line.starts_with("# solutions: "))
            Count = Line.substr(13);
        else if (Line.starts_with("name: "))
            Counts[Line.substr(6)] = Count;
    }
    return Counts;
}

// A solved grid the tool wrote, checked against its puzzle without trusting the tool: the same
// totals and fleet, every given where it was, and itself a puzzle with exactly one solution (so
// its ships fit the fleet and the lines, and touch nowhere).
std::string GridProblem(const TPuzzleDef& Puzzle, const std::string& Text)
{
    // Returns the first problem found in words, or an empty string for a good grid, so that a
    // failed comparison prints the reason.
    const auto Grid = ReadPuzzleText(Text, "solution").at(0);
    if (Grid->ColTotals() != Puzzle.ColTotals() || Grid->RowTotals() != Puzzle.RowTotals() || Grid->Fleet() != Puzzle.Fleet())
        return "other totals or fleet";
    // In a solved grid every square, water included, reads back as a given. The lookup below needs
    // this, as it finds a square by its position in the list.
    if (Grid->Givens().size() != static_cast<std::size_t>(Puzzle.Width() * Puzzle.Height()))
        return "squares left undecided";
    for (const TPlacement& Given : Puzzle.Givens()) {
        // Columns and rows count from 1 and the list runs row by row: on a width of 10, column 3
        // of row 2 is at (2 - 1) * 10 + 3 - 1 = 12.
        const TPartKind There = Grid->Givens()[static_cast<std::size_t>((Given.Row - 1) * Puzzle.Width() + Given.Col - 1)].Kind;
        // A given that says no more than "ship" is kept by any part of a ship; every other kind,
        // water too, must come back exactly.
        if (Given.Kind == pkShipPart ? There == pkWater : There != Given.Kind)
            return "the given at " + SquareName(Given.Col, Given.Row) + " is not kept";
    }
    // With every square given there is nothing left to choose, so the count is 1 if the grid obeys
    // the rules and 0 if not.
    return Solve(*Grid, 2).Count == 1 ? "" : "not a fleet that fits its lines";
}

class PublishedTool : public testing::Test {
protected:
    void SetUp() override
    {
        // A skip in SetUp also keeps the test's body from running, so a machine without the file
        // reports these tests as skipped, not failed.
        if (!std::filesystem::exists(Path))
            GTEST_SKIP() << "no published puzzles at " << Path << " (set SKERROW_PUBLISHED_PUZZLES)";
    }
    const std::string Path = SKERROW_PUBLISHED_PUZZLES;
};

TEST_F(PublishedTool, SolveSettlesEveryPuzzleAsItsFileSays)
{
    const auto Run = RunTool({"solve", Path});
    EXPECT_EQ(Run.Status, 1);  // some have many solutions
    EXPECT_EQ(Run.Err, "");
    const auto Counts = PublishedCounts(Path);
    const auto Puzzles = ReadPuzzleFile(Path);
    // The map is keyed by name, so equal sizes also show that no two puzzles share one; the
    // lookups below depend on that.
    ASSERT_EQ(Counts.size(), Puzzles.size());
    // The place in the output up to which everything has been matched; each result line and grid
    // moves it on, so the puzzles must come in the file's order with nothing between them.
    std::size_t At = 0;
    for (const auto& Def : Puzzles) {
        const std::string Head = Def->Name() + ": " + Counts.at(Def->Name()) + "\n";
        ASSERT_EQ(Run.Out.substr(At, Head.size()), Head);
        At += Head.size();
        std::vector<std::string> Solutions;
        // One grid is due for a unique puzzle and two for one with many solutions.
        for (std::size_t Wanted = Counts.at(Def->Name()) == "unique" ? 1 : 2; Solutions.size() < Wanted;) {
            const auto End = Run.Out.find("\n\n", At);
            ASSERT_NE(End, std::string::npos);
            // Keeps the grid's own last newline and drops the blank line: with At at 20 and End at
            // 100, characters 20 to 100 are taken and At moves to 102.
            Solutions.push_back(Run.Out.substr(At, End + 1 - At));
            At = End + 2;
            EXPECT_EQ(GridProblem(*Def, Solutions.back()), "") << Def->Name() << ":\n" << Solutions.back();
        }
        if (Solutions.size() == 2) {
            // Two equal grids would not prove that there is more than one solution.
            EXPECT_NE(Solutions[0], Solutions[1]) << Def->Name();
        }
    }
    // Anything left over, such as a third grid, fails here.
    EXPECT_EQ(At, Run.Out.size());
}

TEST_F(PublishedTool, GradeGradesTheUniqueAndNamesTheMany)
{
    const auto Run = RunTool({"grade", Path});
    EXPECT_EQ(Run.Status, 1);
    EXPECT_EQ(Run.Err, "");
    const auto Counts = PublishedCounts(Path);
    std::istringstream Lines(Run.Out);
    std::size_t Read = 0;
    for (std::string Line; std::getline(Lines, Line); ++Read) {
        // Searched from the end, because a puzzle's name may itself contain a colon and a blank,
        // while the results do not.
        const auto Colon = Line.rfind(": ");
        ASSERT_NE(Colon, std::string::npos) << Line;
        const std::string Name = Line.substr(0, Colon), Result = Line.substr(Colon + 2);
        // A name the file does not have makes at() throw, which fails the test.
        if (Counts.at(Name) == "many")
            EXPECT_EQ(Result, "many solutions") << Name;
        else
            EXPECT_TRUE(Result == "Easy" || Result == "Medium" || Result == "Hard" || Result == "Expert" ||
                        Result == "Search")
                << Line;
    }
    // One line for each puzzle; without this an output cut short would pass.
    EXPECT_EQ(Read, Counts.size());
}

} // namespace
} // namespace skerrow
