// skerrow-puzzle explain: the step lines' shape, and that the steps of a solved puzzle decide its
// solution.
#include "ToolRun.h"

#include "engine/TextFormat.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <cstdio>
#include <sstream>

namespace skerrow {
namespace {

using test::Fixture;
using test::RunTool;

// One puzzle's part of explain's output.
struct TExplained {
    // The puzzle's heading without its closing ':', a name like "Puzzle 202" or a place like "#1".
    std::string Label;
    std::vector<std::string> Grid;  // the squares the steps decide: '~' water, '#' ship, '.' not decided
    std::string Ending;             // "solved" or "stuck: ..."
};

// A step's number, or 0 when the line is no "<k>. <technique>: <sentence> => ..." line.
int StepNumber(const std::string& Line)
{
    const auto Dot = Line.find(". ");
    const auto Arrow = Line.rfind(" => ");
    // The first character that is no digit must be the dot itself, and the dot must not open the
    // line, so "12. " passes while "a1. " and ". " do not.
    const bool Digits = Dot > 0 && Dot != std::string::npos &&
                        Line.find_first_not_of("0123456789") == Dot;
    // The last arrow counts, so a sentence may hold one of its own. A missing ": " is npos, which
    // is greater than any position, so the same comparison refuses it.
    if (!Digits || Arrow == std::string::npos || Line.find(": ", Dot) > Arrow)
        return 0;
    return std::stoi(Line.substr(0, Dot));
}

// Marks the squares a step's "=> water (c,r) ...; ship (c,r) ..." decides on Grid; false when that
// part is not of this shape.
bool MarkDecided(const std::string& Line, std::vector<std::string>& Grid)
{
    std::istringstream Words(Line.substr(Line.rfind(" => ") + 4));
    char Mark = 0;  // '~' after "water", '#' after "ship"
    bool Any = false, ShipNext = false;
    for (std::string Word; Words >> Word;) {
        // "water" may only come first; "ship" may come first or after the ';' that ends the water
        // squares. Any other order falls through and is refused as no square.
        if ((Word == "water" && Mark == 0) || (Word == "ship" && (Mark == 0 || ShipNext))) {
            Mark = Word == "water" ? '~' : '#';
            ShipNext = false;
            continue;
        }
        if (Mark == 0 || ShipNext)
            return false;
        // Only the water list may end in ';', and then "ship" has to follow. In "water (1,2)
        // (3,4); ship (5,6)" this is set at (3,4) and cleared at "ship".
        ShipNext = Mark == '~' && Word.ends_with(";");
        int Col = 0, Row = 0, Length = 0;
        // %n stores how many characters were read and does not count in the result of 2. Comparing
        // it with the word's length refuses trailing text, as in "(3,4)x"; without the ')' it is
        // never reached and Length stays 0.
        if (std::sscanf(Word.c_str(), "(%d,%d)%n", &Col, &Row, &Length) != 2 ||
            Length != static_cast<int>(Word.size()) - (ShipNext ? 1 : 0))
            return false;
        // The text gives the column first, counting from 1, while Grid holds rows: (3,1) is
        // Grid[0][2]. A square off the board makes at() throw, which fails the test.
        Grid.at(Row - 1).at(Col - 1) = Mark;
        Any = true;
    }
    // Refuses a step that decides nothing, and one that stops after the ';'.
    return Any && !ShipNext;
}

// Reads explain's output, checking every line's shape and the steps' numbering. Puzzles are
// separated by one blank line.
std::vector<TExplained> ReadExplained(const std::string& Out, int Width, int Height)
{
    std::vector<TExplained> Puzzles;
    for (std::size_t At = 0; At < Out.size();) {
        // The last puzzle has no blank line after it, so its part runs to the end of the output.
        // Stepping 2 past that end also stops the loop.
        const auto End = std::min(Out.find("\n\n", At), Out.size());
        std::istringstream Block(Out.substr(At, End - At));
        At = End + 2;
        std::string Line;
        std::getline(Block, Line);
        EXPECT_TRUE(Line.ends_with(":")) << Line;
        // Refers into the vector, which is good for this round only: the next emplace_back may
        // move the elements.
        TExplained& Puzzle = Puzzles.emplace_back(
            TExplained{Line.substr(0, Line.size() - 1), std::vector<std::string>(Height, std::string(Width, '.')), ""});
        // Every puzzle's steps count from 1 again. The first line that is no step is taken as the
        // ending, and nothing may follow it.
        for (int Number = 1; std::getline(Block, Line); ++Number) {
            if (StepNumber(Line) == 0) {
                EXPECT_TRUE(Line == "solved" || Line.starts_with("stuck: ")) << "not a step: " << Line;
                Puzzle.Ending = Line;
                break;
            }
            EXPECT_EQ(StepNumber(Line), Number) << Line;
            EXPECT_TRUE(MarkDecided(Line, Puzzle.Grid)) << "not what a step decides: " << Line;
        }
        EXPECT_FALSE(Puzzle.Ending.empty()) << Puzzle.Label << " ends without solved or stuck";
        EXPECT_FALSE(std::getline(Block, Line)) << "more after the end: " << Line;
    }
    return Puzzles;
}

// Joins the rows into one text, so that a failed comparison shows the two grids line by line.
std::string Shown(const std::vector<std::string>& Grid)
{
    std::string Text;
    for (const auto& Row : Grid)
        Text += Row + '\n';
    return Text;
}

TEST(ToolExplain, StepsOfASolvedPuzzleDecideItsSolution)
{
    const auto Run = RunTool({"explain", Fixture("unique.skerrow")});
    EXPECT_EQ(Run.Status, 0);
    EXPECT_EQ(Run.Err, "");
    const auto Puzzles = ReadExplained(Run.Out, 10, 10);
    ASSERT_EQ(Puzzles.size(), 1u);
    EXPECT_EQ(Puzzles[0].Label, "Puzzle 202");
    EXPECT_EQ(Puzzles[0].Ending, "solved");
    auto Decided = Puzzles[0].Grid;
    const auto Def = ReadPuzzleFile(Fixture("unique.skerrow")).at(0);
    // The steps tell only what they decide, so the ships given by the puzzle are filled in here. A
    // square that neither covers stays '.' and fails the comparison, as the solution has none.
    for (const TPlacement& Given : Def->Givens())
        Decided.at(Given.Row - 1).at(Given.Col - 1) = '#';
    EXPECT_EQ(Shown(Decided), "~####~~~#~\n"
                              "~~~~~~~~#~\n"
                              "#~~~~~~~~~\n"
                              "#~#~~~~~~~\n"
                              "~~~~~~~~~~\n"
                              "~~~~~~~###\n"
                              "~~~~~~~~~~\n"
                              "~#~##~#~#~\n"
                              "~#~~~~~~~~\n"
                              "~#~#~~~~~~\n");
}

TEST(ToolExplain, SaysHowManySquaresAreLeftWhenStuckAndExitsOne)
{
    const auto Run = RunTool({"explain", Fixture("mixed.skerrow")});
    // One stuck puzzle is enough for status 1, even though the last of the three is solved.
    EXPECT_EQ(Run.Status, 1);
    const auto Puzzles = ReadExplained(Run.Out, 6, 6);
    ASSERT_EQ(Puzzles.size(), 3u);
    EXPECT_EQ(Puzzles[0].Label, "#1");
    EXPECT_EQ(Puzzles[0].Ending, "stuck: 4 squares undecided");  // the two ways of the two ships
    EXPECT_EQ(Puzzles[1].Label, "Nowhere");
    EXPECT_TRUE(Puzzles[1].Ending.starts_with("stuck: ")) << Puzzles[1].Ending;
    EXPECT_EQ(Puzzles[2].Label, "Two ships");
    EXPECT_EQ(Puzzles[2].Ending, "solved");
}

TEST(ToolExplain, EveryPublishedPuzzleIsExplainedStepByStep)
{
    const std::string Path = SKERROW_PUBLISHED_PUZZLES;
    if (!std::filesystem::exists(Path))
        GTEST_SKIP() << "no published puzzles at " << Path << " (set SKERROW_PUBLISHED_PUZZLES)";
    const auto Run = RunTool({"explain", Path});
    EXPECT_EQ(Run.Err, "");
    const auto Puzzles = ReadExplained(Run.Out, 10, 10);
    ASSERT_EQ(Puzzles.size(), 35u);
    bool AllSolved = true;
    for (const auto& Puzzle : Puzzles)
        AllSolved = AllSolved && Puzzle.Ending == "solved";
    // A published puzzle may be beyond the steps, so being stuck is no failure here; the status
    // only has to agree with the endings.
    EXPECT_EQ(Run.Status, AllSolved ? 0 : 1);
}

} // namespace
} // namespace skerrow
