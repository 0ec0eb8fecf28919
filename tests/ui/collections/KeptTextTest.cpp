// What the player's data folder keeps of collections: the collection chosen from last and the
// positions of its puzzles, written and read back whole, and every damaged text refused with the
// line and the fault.
#include "engine/PuzzleCode.h"
#include "ui/collections/Collection.h"
#include "ui/collections/Progress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include <string>
#include <vector>

namespace skerrow {
namespace {

// Checks the two kept texts by writing them, reading them back and comparing, and by feeding the
// readers damaged ones. The collection tests go through MakeCollection, CollectionText and
// ReadCollection; the progress tests put positions into a TProgress, take its Text and give that
// to TProgress::Read along with the sample puzzles. Both readers report damage by throwing
// TBadSave, so one parameterised test, KeptTextRefused, serves both, and a flag in TDamage picks
// the reader. The puzzle codes here are shared by the good and the damaged texts.
const char Code229[] = "10x10:2132224211/4160131211/qTzgLzdT";
const char Code202[] = "10x10:2423201141/5112030512/tTzkM";
const char Code6x6[] = "6x6f322111:-12--2/-30-3-/eWlL";

// A puzzle's name is no part of its code, so it is set on a copy of the data, from which a new
// puzzle is made.
TPuzzleDefPtr Named(const char* Code, const std::string& Name)
{
    TPuzzleData Data = ReadPuzzleCode(Code)->Data();
    Data.Name = Name;
    return MakePuzzle(std::move(Data));
}

TEST(KeptCollection, ReadsBackWhatItWrote)
{
    // The first and third puzzles come without a name and must get one from the last argument and
    // their place counted from 1: "week 12 (1)" and "week 12 (3)". Puzzle 202 keeps its own name,
    // yet still counts as the second.
    TCollection Made = MakeCollection("week\n12.txt", {ReadPuzzleCode(Code229), Named(Code202, "Puzzle 202"), ReadPuzzleCode(Code6x6)},
                                      "week\n12");
    // Puzzle 0 is left without a grade, so that reading back an empty grade is covered as well.
    Made.SetGrade(1, "Medium");
    Made.SetGrade(2, "several");
    const TCollection Read = ReadCollection(CollectionText(Made));
    EXPECT_EQ(Read.Title(), "week 12.txt") << "a line break of a file's name is no line break of the text";
    ASSERT_EQ(Read.Size(), 3u);
    const std::vector<std::string> Names = {"week 12 (1)", "Puzzle 202", "week 12 (3)"};
    const std::vector<std::string> Grades = {"", "Medium", "several"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(Read.Puzzle(i)->Name(), Names[i]);
        // Puzzles are compared by their codes, since reading makes new puzzle objects.
        EXPECT_EQ(PuzzleCode(*Read.Puzzle(i)), PuzzleCode(*Made.Puzzle(i)));
        EXPECT_EQ(Read.Grade(i), Grades[i]);
        EXPECT_EQ(Read.Find(Read.Key(i)), static_cast<int>(i));
    }
    // Same code as the second puzzle but another name, so the key differs and nothing is found.
    EXPECT_EQ(Read.Find(PuzzleKey(*Named(Code202, "Puzzle 229"))), -1) << "the name is part of what a puzzle is known by";
}

TEST(KeptCollection, APuzzleHeldTwiceIsFoundWhereItIsPlayed)
{
    // The first and third puzzles have the same code and name, hence the same key.
    const TCollection Twice("twice", {Named(Code202, "A"), Named(Code229, "B"), Named(Code202, "A")});
    EXPECT_EQ(Twice.Find(Twice.Key(2)), 0);
    // The second argument is the place to try first. Place 2 holds the key, so 2 comes back; place
    // 1 holds another puzzle, so the search falls back to the first match, 0.
    EXPECT_EQ(Twice.Find(Twice.Key(2), 2), 2);
    EXPECT_EQ(Twice.Find(Twice.Key(2), 1), 0) << "the puzzle at 1 is another one";
}

TEST(KeptCollection, ShowsFleetsAndGradesForTheChooser)
{
    EXPECT_EQ(FleetShown(StandardFleet()), "4, 3 \u00d72, 2 \u00d73, 1 \u00d74");
    // The lengths are given in rising order and must be shown from the longest down.
    EXPECT_EQ(FleetShown({1, 2, 3}), "3, 2, 1");
    EXPECT_EQ(GradeShown(""), "…");
    EXPECT_EQ(GradeShown("several"), "More than one solution");
    EXPECT_EQ(GradeOf(*ReadPuzzleCode(Code202)), "Medium");
    EXPECT_EQ(GradeOf(*ReadPuzzleCode(Code6x6)), "Hard");
    // The totals of Code202 without its given squares: more than one solution fits them then.
    EXPECT_EQ(GradeOf(*ReadPuzzleCode("10x10:2423201141/5112030512/")), "several");
    EXPECT_EQ(GradeOf(*ReadPuzzleCode("10x10:2423201141/5112030512/znO")), "none") << "a ship in a row of total 0";
}

// A damaged kept text: of a collection, or of the positions.
struct TDamage {
    const char* Name;
    std::string Text;
    const char* Fault;
    // Picks the reader: false for ReadCollection, true for TProgress::Read. The collection cases
    // leave it out.
    bool Positions = false;
};

// GoogleTest takes only letters, digits and underscores in a test's name, so "cut short" becomes
// "cut_short". The cast is needed because isalnum is undefined for negative char values.
std::string CaseName(const testing::TestParamInfo<TDamage>& Info)
{
    std::string Name = Info.param.Name;
    for (char& c : Name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return Name;
}

class KeptTextRefused : public testing::TestWithParam<TDamage> {};

TEST_P(KeptTextRefused, WithTheLineAndTheFault)
{
    try {
        if (GetParam().Positions)
            TProgress::Read(GetParam().Text, SampleCases());
        else
            ReadCollection(GetParam().Text);
        // Reached only when the reader took the damaged text. An exception other than TBadSave is
        // not caught here and fails the test as well.
        FAIL() << "read";
    } catch (const TBadSave& Error) {
        EXPECT_NE(std::string(Error.what()).find(GetParam().Fault), std::string::npos) << Error.what();
    }
}

const std::string Head = "skerrow-collection 1\ntitle week.txt\n";
const std::string Line202 = std::string("puzzle Medium ") + Code202 + " Puzzle 202\n";

INSTANTIATE_TEST_SUITE_P(
    Collection, KeptTextRefused,
    testing::Values(TDamage{"empty", "", "line 1: the kept collection ends before its last line"},
                    TDamage{"another file", "skerrow-game 1\n", "line 1: this is no kept Skerrow collection"},
                    TDamage{"newer", "skerrow-collection 2\n", "line 1: kept by a newer Skerrow (format 2)"},
                    TDamage{"no title", "skerrow-collection 1\n" + Line202, "line 2: 'title' expected"},
                    TDamage{"cut short", Head + Line202, "line 4: the kept collection ends before its last line"},
                    TDamage{"no puzzles", Head + "end\n", "line 3: a collection without puzzles"},
                    TDamage{"an unknown grade", Head + "puzzle Tricky " + Code202 + " A\nend\n", "line 3: 'Tricky' is no grade"},
                    TDamage{"a broken code", Head + "puzzle - 10x10:2423201141/5112030512/tTzkQ A\nend\n", "line 3: "},
                    TDamage{"no name", Head + "puzzle - " + Code202 + "\nend\n", "line 3: a puzzle without a name"},
                    TDamage{"something else", Head + Line202 + "solution H2,1\nend\n", "line 4: 'solution' is no puzzle"},
                    TDamage{"more after the end", Head + Line202 + "end\nend\n", "line 5: something after the last line"}),
    CaseName);

// Puzzle 202 with a Battleship and a note, two hints and a check asked for, "Show me" pressed once.
TKeptPosition Played202()
{
    TGame Game;
    Game.LoadCase(0);
    EXPECT_TRUE(Game.Apply(TMove::Place(1, 2, 8, 'V')));
    EXPECT_TRUE(Game.Apply(TMove::Pencil(4, 4, TPencil::Water)));
    // After the position come the counts of Shows, Hints and Checks, then the clock.
    return {Game.Position(), 1, 2, 1, {83.5, false, 1}};
}

TEST(KeptProgress, ReadsBackEachPositionWithItsCountsAndClock)
{
    TProgress Progress;
    const TKeptPosition Played = Played202();
    Progress.Put(Played);
    TGame Other;
    Other.LoadCase(1);
    Progress.Put({Other.Position(), 0, 0, 0, {12, true, 0}});

    // Starts at 1 so that the check for 0 proves Text sets it, even when nothing is dropped.
    std::size_t Dropped = 1;
    const TProgress Read = TProgress::Read(Progress.Text(Dropped), SampleCases());
    EXPECT_EQ(Dropped, 0u);
    ASSERT_EQ(Read.Size(), 2u);
    const TKeptPosition* Found = Read.Find(PuzzleKey(*SampleCases()[0]));
    ASSERT_NE(Found, nullptr);
    EXPECT_EQ(Found->Position, Played.Position);
    // Compares pointers, not contents: the reader must hand back the very puzzle from the list it
    // was given.
    EXPECT_EQ(Found->Position.Def, SampleCases()[0]) << "a sample is the program's own";
    EXPECT_EQ(Found->Shows, 1);
    EXPECT_EQ(Found->Hints, 2);
    EXPECT_EQ(Found->Checks, 1);
    EXPECT_EQ(Found->Clock, (TKeptClock{83.5, false, 1}));
    EXPECT_EQ(Found->State(), TPlayState::InProgress);
    const TKeptPosition* Solved = Read.Find(PuzzleKey(*SampleCases()[1]));
    ASSERT_NE(Solved, nullptr);
    EXPECT_EQ(Solved->State(), TPlayState::Solved);
}

TEST(KeptProgress, StatesFollowWhatThePlayerDid)
{
    TGame Game;
    Game.LoadCase(0);
    // Taken before the note is made, so Fresh and Noted differ by that one move.
    const TPosition Fresh = Game.Position();
    ASSERT_TRUE(Game.Apply(TMove::Pencil(4, 4, TPencil::Ship)));
    const TPosition Noted = Game.Position();
    const struct {
        TKeptPosition Kept;
        TPlayState State;
    } Cases[] = {
        {{Fresh, 0, 0, 0, {300, false, 0}}, TPlayState::Untouched},  // looked at only
        {{Noted, 0, 0, 0, {}}, TPlayState::InProgress},
        {{Fresh, 0, 1, 0, {}}, TPlayState::InProgress},
        {{Fresh, 0, 0, 0, {0, false, 1}}, TPlayState::InProgress},  // "Show me" pressed
        {{Fresh, 0, 0, 0, {95, true, 0}}, TPlayState::Solved},      // solved, then started again
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(Case.Kept.State(), Case.State);
}

TEST(KeptProgress, ThePositionsPlayedLongestAgoGiveWayFirst)
{
    TProgress Progress;
    const TPuzzleDefPtr Base = SampleCases()[0];
    // Stands in for the function Named above within this test: the same sample each time, told
    // apart by its name alone.
    const auto Named = [&Base](std::size_t N) {
        TPuzzleData Data = Base->Data();
        Data.Name = "Puzzle " + std::to_string(N);
        return MakePuzzle(std::move(Data));
    };
    const std::size_t More = 5;
    for (std::size_t n = 0; n < MaxKeptPositions + More; ++n)
        Progress.Put({{Named(n), {}, {}}, 0, 0, 0, {}});
    // Putting a known puzzle again replaces its entry and makes it the latest, so the number of
    // entries does not grow. There are MaxKeptPositions + 5 of them, and numbers 1 to 5 are now
    // the oldest.
    Progress.Put({{Named(0), {}, {}}, 0, 0, 0, {}});  // played again: now the latest
    std::size_t Dropped = 0;
    // Text drops the surplus from Progress itself and not just from what it writes, which the
    // check of Size below relies on.
    const std::string Text = Progress.Text(Dropped);
    EXPECT_EQ(Dropped, More);
    EXPECT_EQ(Progress.Size(), MaxKeptPositions);
    const TProgress Read = TProgress::Read(Text, SampleCases());
    EXPECT_NE(Read.Find(PuzzleKey(*Named(0))), nullptr);
    for (std::size_t n = 1; n <= More; ++n)
        EXPECT_EQ(Read.Find(PuzzleKey(*Named(n))), nullptr) << n;
    // Number 6 is the oldest that still has room, which pins the border from the other side.
    EXPECT_NE(Read.Find(PuzzleKey(*Named(More + 1))), nullptr);
}

// One kept position of Puzzle 202, as "position N" and its lines; Board its ship and notes.
std::string Position202(const std::string& Board = "P1V2,8", const std::string& Steps = "done 0\n")
{
    const std::string Game = std::string("skerrow-game 1\npuzzle 0 ") + Code202 +
                             "\nname 0 Puzzle 202\nsolution 0 H2,1 V2,8 H8,6 V1,3 H4,8 V9,1 S3,4 S4,10 S7,8 S9,8\n"
                             "board 0 " + Board + "\nshows 0\naids 0 0\nclock 5 0 0\n" + Steps + "end\n";
    return "position " + std::to_string(std::count(Game.begin(), Game.end(), '\n')) + "\n" + Game;
}

const std::string ProgressHead = "skerrow-progress 1\n";

// P1V2,8 puts a ship of three squares on rows 8 to 10; from row 9 it would need row 11, so it does
// not fit. The case with two positions leaves the second board empty to show that the puzzle alone
// makes them the same. Cutting at 40 characters ends the text within the game's second line, long
// before the 10 promised.
INSTANTIATE_TEST_SUITE_P(
    Positions, KeptTextRefused,
    testing::Values(TDamage{"another file", "skerrow-collection 1\n", "line 1: this is no kept Skerrow progress", true},
                    TDamage{"newer", "skerrow-progress 3\n", "line 1: kept by a newer Skerrow (format 3)", true},
                    TDamage{"cut short", ProgressHead + Position202(), "line 13: the kept progress ends before its last line", true},
                    TDamage{"cut inside a position", ProgressHead + Position202().substr(0, 40),
                            "the kept progress ends before its last line", true},
                    TDamage{"a ship that does not fit", ProgressHead + Position202("P1V2,9") + "end\n",
                            "line 3: the position kept here: ", true},
                    TDamage{"a history", ProgressHead + Position202("P1V2,8", "done 1\nmove P1V2,8 R2,8\n") + "end\n",
                            "line 3: the position kept here has a history", true},
                    TDamage{"twice the same puzzle", ProgressHead + Position202() + Position202("") + "end\n",
                            "two positions kept for Puzzle 202", true},
                    TDamage{"something else", ProgressHead + "puzzle 0\nend\n", "line 2: 'position' expected", true},
                    TDamage{"more after the end", ProgressHead + Position202() + "end\nx\n",
                            "line 14: something after the last line", true}),
    CaseName);

} // namespace
} // namespace skerrow
