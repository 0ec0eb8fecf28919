// The game kept between runs: written and read back it is the same game, history included, and a
// damaged text is refused whole, leaving the game as it was.
//
// The mutation fuzz prints its seed; SKERROW_SAVE_SEED=N replays another, SKERROW_SAVE_EDITS=N
// changes how many damaged copies it tries.
#include "Support.h"

#include "game/Playable.h"
#include "game/SavedGame.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cmath>
#include <iostream>
#include <limits>
#include <optional>
#include <random>

namespace skerrow {
namespace {

// A puzzle of neither sample, with water and a part of unknown kind among its givens.
TPuzzleDefPtr Elsewhere()
{
    TPuzzleData Data = SampleCases()[1]->Data();
    Data.Name = "Hard #48213";
    Data.Givens.push_back({5, 4, pkWater});
    Data.Givens.push_back({7, 6, pkShipPart});
    return MakePuzzle(Data);
}

// A game with moves, loads of every kind, a "Show me" and some steps undone.
TGame PlayedGame()
{
    TGame Game;
    Game.LoadCase(0);
    Game.Apply(TMove::Place(1, 2, 8, 'V'));
    Game.Apply(TMove::Place(3, 10, 10, 'H'));
    Game.LoadCase(1);
    Game.Apply(TMove::Place(2, 2, 6, 'H'));
    Game.Load(Elsewhere());
    Game.Apply(TMove::Place(3, 1, 1, 'H'));
    Game.Apply(TMove::Pencil(4, 4, TPencil::Water));
    Game.Apply(TMove::Pencil(9, 9, TPencil::Ship));
    Game.CountHint();
    Game.CountCheck();
    {
        TGame::TReplay Replay(Game);
        for (const TMove& Ship : Game.SolutionMoves())
            Game.Apply(Ship);
        Replay.Finish();
    }
    Game.SetShowMeCount(1);
    Game.Undo();  // the ship on (1,1) is back
    Game.Apply(TMove::Remove(1, 1));
    Game.Undo();
    Game.Undo();  // two steps that can be redone
    return Game;
}

// Undoes both games step by step to the start of their history: they must stay alike, and the
// restored one sound.
void UndoBothAlike(TGame& Played, TGame& Restored)
{
    while (Played.CanUndo()) {
        ASSERT_TRUE(Restored.Undo());
        ASSERT_TRUE(Played.Undo());
        ASSERT_EQ(Restored.Puzzle().State(), Played.Puzzle().State());
        ASSERT_TRUE(Restored.PencilNotes() == Played.PencilNotes());
        ASSERT_EQ(test::CheckInvariants(Restored.Puzzle()), "");
    }
}

TEST(SavedGame, ReadsBackAsTheSameGameAndHistory)
{
    TGame Played = PlayedGame();
    const std::string Text = SaveGame(Played);
    TGame Restored;
    RestoreGame(Restored, Text);
    EXPECT_EQ(Restored.Puzzle().State(), Played.Puzzle().State());
    EXPECT_TRUE(Restored.PencilNotes() == Played.PencilNotes());
    EXPECT_EQ(Restored.HintsGiven(), 1);
    EXPECT_EQ(Restored.ChecksMade(), 1);
    EXPECT_EQ(Restored.Steps(), Played.Steps());
    EXPECT_EQ(Restored.UndoCount(), Played.UndoCount());
    EXPECT_EQ(Restored.RedoCount(), Played.RedoCount());
    EXPECT_EQ(SaveGame(Restored), Text);

    // Undo and redo walk both the same way, to the start of the history and back.
    UndoBothAlike(Played, Restored);
    EXPECT_FALSE(Restored.CanUndo());
    while (Played.CanRedo()) {
        ASSERT_TRUE(Restored.Redo());
        ASSERT_TRUE(Played.Redo());
        ASSERT_EQ(Restored.Puzzle().State(), Played.Puzzle().State());
    }
}

// Boards of 15 x 15 and 8 x 12 with their fleets and totals not told, in one history with a sample.
TEST(SavedGame, BoardsOfOtherSizesReadBackWithTheirHistory)
{
    const TCaseList& Others = test::OtherSizeCases();
    const TCaseList Cases{SampleCases()[0], Others[1], Others[2]};
    TGame Played(Cases);
    Played.LoadCase(1);
    Played.Apply(TMove::Place(0, 7, 1, 'V'));  // a Dreadnought over the part of unknown kind
    Played.Apply(TMove::Pencil(15, 14, TPencil::Water));
    Played.LoadCase(2);
    Played.Apply(TMove::Place(0, 1, 12, 'H'));  // a Carrier along the last row
    Played.Apply(TMove::Pencil(8, 11, TPencil::Ship));
    Played.LoadCase(0);
    Played.Undo();  // back on the 8 x 12 board
    const std::string Text = SaveGame(Played);
    EXPECT_NE(Text.find(" 15x15f5544433322211111:"), std::string::npos) << Text;

    TGame Restored(Cases);
    RestoreGame(Restored, Text);
    EXPECT_EQ(Restored.Puzzle().State(), Played.Puzzle().State());
    EXPECT_EQ(Restored.Puzzle().Definition(), Cases[2]) << "a case comes back as the case it is";
    EXPECT_EQ(Restored.Note(8, 11), TPencil::Ship);
    EXPECT_EQ(Restored.Steps(), Played.Steps());
    EXPECT_EQ(SaveGame(Restored), Text);
    UndoBothAlike(Played, Restored);
    EXPECT_FALSE(Restored.CanUndo());
    EXPECT_EQ(Restored.Puzzle().Width(), 15);
    EXPECT_EQ(Restored.Note(15, 14), TPencil::None);
    ASSERT_TRUE(Restored.Redo());
    ASSERT_TRUE(Restored.Redo());
    EXPECT_EQ(Restored.Note(15, 14), TPencil::Water);

    // A game whose view shows only what the window can refuses it whole, and stays as it was.
    TGame Window;
    Window.CannotShow = test::OnlyTenByTen;
    Window.LoadCase(1);
    const TPuzzleState Before = Window.Puzzle().State();
    EXPECT_THROW(RestoreGame(Window, Text), TBadSave);
    EXPECT_EQ(Window.Puzzle().State(), Before);
    EXPECT_EQ(Window.UndoCount(), 0u);
}

TEST(SavedGame, TheSamplesComeBackAsTheProgramsOwn)
{
    TGame Game;
    Game.LoadCase(1);
    Game.Apply(TMove::Place(2, 2, 6, 'H'));
    TGame Restored;
    RestoreGame(Restored, SaveGame(Game));
    EXPECT_EQ(Restored.Puzzle().Definition(), SampleCases()[1]);
    EXPECT_EQ(Restored.CurrentCase(), 1);
}

TEST(SavedGame, TheTextIsLinesAPersonCanRead)
{
    TGame Game;
    Game.LoadCase(0);
    Game.Apply(TMove::Place(1, 2, 8, 'V'));
    EXPECT_EQ(SaveGame(Game), "skerrow-game 1\n"
                              "puzzle 0 10x10:2423201141/5112030512/tTzkM\n"
                              "name 0 Puzzle 202\n"
                              "solution 0 H2,1 V2,8 H8,6 V1,3 H4,8 V9,1 S3,4 S4,10 S7,8 S9,8\n"
                              "board 0 P1V2,8\n"
                              "shows 0\n"
                              "aids 0 0\n"
                              "done 1\n"
                              "move P1V2,8 R2,8\n"
                              "end\n");
}

struct TDamage {
    const char* Name;
    std::string Text;
    const char* Fault;  // the start of the message
};

std::ostream& operator<<(std::ostream& Out, const TDamage& Damage) { return Out << Damage.Name; }

const std::string Good = "skerrow-game 1\n"
                         "puzzle 0 10x10:2423201141/5112030512/tTzkM\n"
                         "name 0 Puzzle 202\n"
                         "board 0 P1V2,8\n"
                         "shows 2\n"
                         "done 1\n"
                         "move P1V2,8 R2,8\n"
                         "end\n";

std::string Replace(std::string Text, const std::string& From, const std::string& To)
{
    Text.replace(Text.find(From), From.size(), To);
    return Text;
}

// Notes made together (a hint written down) are one step of the text, which a Skerrow from before
// them cannot read: such a game is of format 2; the counts of each kind of hint go with it. A game
// without them keeps the first format, and a game kept before the kinds counts its hints as
// conclusions.
TEST(SavedGame, NotesMadeTogetherAndTheKindsOfHintReadBack)
{
    TGame Played;
    Played.LoadCase(0);
    ASSERT_TRUE(Played.ApplyNotes({TMove::Pencil(1, 1, TPencil::Water), TMove::Pencil(2, 1, TPencil::Ship)}));
    ASSERT_TRUE(Played.ApplyNotes({TMove::Pencil(1, 1, TPencil::None)}));
    Played.Undo();
    Played.CountHint(THintRung::Place);
    Played.CountHint(THintRung::Reasoning);
    Played.CountHint(THintRung::Conclusion);
    Played.CountHint(THintRung::Place);
    const std::string Text = SaveGame(Played);
    EXPECT_EQ(Text.substr(0, Text.find('\n')), "skerrow-game 2");
    EXPECT_NE(Text.find("\naids 4 0 2 1\n"), std::string::npos) << Text;
    EXPECT_NE(Text.find("\nnotes Nw1,1 Ns2,1 | N-1,1 N-2,1\nnotes N-1,1 | Nw1,1\nend\n"), std::string::npos) << Text;

    TGame Restored;
    RestoreGame(Restored, Text);
    EXPECT_EQ(Restored.Steps(), Played.Steps());
    EXPECT_EQ(Restored.Aids(), Played.Aids());
    EXPECT_EQ(SaveGame(Restored), Text);
    ASSERT_TRUE(Restored.Undo());
    EXPECT_EQ(Restored.Note(1, 1), TPencil::None);
    EXPECT_EQ(Restored.Note(2, 1), TPencil::None);
    ASSERT_TRUE(Restored.Redo());
    ASSERT_TRUE(Restored.Redo());
    EXPECT_EQ(Restored.Note(1, 1), TPencil::None);
    EXPECT_EQ(Restored.Note(2, 1), TPencil::Ship);

    TGame Plain;
    Plain.LoadCase(0);
    Plain.CountHint();
    EXPECT_EQ(SaveGame(Plain).substr(0, 15), "skerrow-game 1\n");
    RestoreGame(Restored, SaveGame(Plain));
    EXPECT_EQ(Restored.Aids(), (TAidCounts{0, 0, 1, 0}));

    for (const auto& [From, To] : {std::pair{"| N-1,1 N-2,1", "| N-1,1"}, std::pair{"| N-1,1 N-2,1", "N-1,1 N-2,1"},
                                   std::pair{"Ns2,1 |", "P3H2,1 |"}, std::pair{"aids 4 0 2 1", "aids 4 0 3 2"}})
        EXPECT_THROW(RestoreGame(Restored, Replace(Text, From, To)), TBadSave) << To;
}

class DamagedSave : public testing::TestWithParam<TDamage> {};

TEST_P(DamagedSave, IsRefusedAndChangesNothing)
{
    TGame Game;
    Game.LoadCase(1);
    Game.Apply(TMove::Place(2, 2, 6, 'H'));
    const TPuzzleState Before = Game.Puzzle().State();
    try {
        RestoreGame(Game, GetParam().Text);
        FAIL() << "accepted";
    } catch (const TBadSave& Error) {
        EXPECT_EQ(std::string(Error.what()).rfind(GetParam().Fault, 0), 0u) << Error.what();
    }
    EXPECT_EQ(Game.Puzzle().State(), Before);
    EXPECT_EQ(Game.UndoCount(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Table, DamagedSave, testing::Values(
    TDamage{"Empty", "", "line 0: this is no kept Skerrow game"},
    TDamage{"SomethingElse", "<html>\n", "line 1: this is no kept Skerrow game"},
    TDamage{"NewerVersion", Replace(Good, "skerrow-game 1", "skerrow-game 3"), "line 1: kept by a newer Skerrow (format 3)"},
    TDamage{"CutAfterThePuzzle", Good.substr(0, Good.find("board")), "line 3: 'board' expected"},
    TDamage{"CutInTheBoard", Good.substr(0, Good.find("P1V2,8") + 4), "line 4: 'P1V2' names no square"},
    TDamage{"CutBeforeTheEnd", Good.substr(0, Good.find("end")), "line 7: the kept game ends before its last line"},
    TDamage{"ABrokenCode", Replace(Good, "tTzkM", "tTzkQ"), "line 2: code:1:"},
    TDamage{"AShipOnNoSquare", Replace(Good, "board 0 P1V2,8", "board 0 P1V2,99"), "line 4: '99' is no number from 1 to 15"},
    TDamage{"AShipThatDoesNotFit", Replace(Good, "board 0 P1V2,8", "board 0 P1V2,9"), "the position on the board does not fit its puzzle"},
    TDamage{"AClassTheFleetHasNot", Replace(Good, "board 0 P1V2,8", "board 0 P7V2,8"), "the position on the board does not fit its puzzle"},
    TDamage{"NoSuchPuzzle", Replace(Good, "board 0", "board 3"), "line 4: no puzzle 3"},
    TDamage{"MoreDoneThanThereAre", Replace(Good, "done 1", "done 2"), "line 8: 2 steps done of 1"},
    TDamage{"AStepOfNoKind", Replace(Good, "move P1V2,8 R2,8", "jump P1V2,8 R2,8"), "line 7: 'jump' is no step"},
    TDamage{"ALoadWithoutItsAfter", Replace(Good, "move P1V2,8 R2,8", "load 0 P1V2,8"), "line 7: a load without the position after it"},
    TDamage{"AWrongSolution", Replace(Good, "name 0 Puzzle 202\n", "name 0 Puzzle 202\nsolution 0 H2,1\n"), "line 2: puzzle 0: the solution has 1 ship for a fleet of 10"},
    TDamage{"TextAfterTheEnd", Good + "move R1,1 R1,1\n", "line 9: something after the last line"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// The puzzle's clock goes with the game: read back as written, left out when not given, and a
// game kept before there was a clock reads without one.
TEST(SavedGame, TheClockIsKeptOnALineOfItsOwn)
{
    const TGame Played = PlayedGame();
    const TKeptClock Clock{83.25, true, 2};
    const std::string Text = SaveGame(Played, Clock);
    EXPECT_NE(Text.find("aids 1 1\nclock 83.25 1 2\ndone "), std::string::npos) << Text;
    EXPECT_EQ(SaveGame(Played).find("clock"), std::string::npos);

    TGame Restored;
    std::optional<TKeptClock> Read;
    RestoreGame(Restored, Text, &Read);
    ASSERT_TRUE(Read.has_value());
    EXPECT_EQ(*Read, Clock);
    EXPECT_EQ(SaveGame(Restored, *Read), Text);

    // Times that are no sound clock are kept as ones a later run can read.
    for (const double Wrong : {-1.0, std::nan(""), std::numeric_limits<double>::infinity()}) {
        RestoreGame(Restored, SaveGame(Played, TKeptClock{Wrong, false, 0}), &Read);
        ASSERT_TRUE(Read.has_value());
        EXPECT_EQ(Read->Seconds, 0.0) << Wrong;
    }

    RestoreGame(Restored, Good, &Read);
    EXPECT_FALSE(Read.has_value());
}

class DamagedClock : public testing::TestWithParam<TDamage> {};

TEST_P(DamagedClock, IsRefusedAndChangesNothing)
{
    TGame Game;
    Game.LoadCase(1);
    const TPuzzleState Before = Game.Puzzle().State();
    std::optional<TKeptClock> Clock = TKeptClock{5, false, 0};
    const std::string Text = Replace(Good, "done 1", GetParam().Text + "\ndone 1");
    try {
        RestoreGame(Game, Text, &Clock);
        FAIL() << "accepted";
    } catch (const TBadSave& Error) {
        EXPECT_EQ(std::string(Error.what()).rfind(GetParam().Fault, 0), 0u) << Error.what();
    }
    EXPECT_EQ(Game.Puzzle().State(), Before);
    EXPECT_EQ(Clock, (TKeptClock{5, false, 0}));
}

INSTANTIATE_TEST_SUITE_P(Table, DamagedClock, testing::Values(
    TDamage{"NegativeTime", "clock -3 0 0", "line 6: '-3' is no time in seconds"},
    TDamage{"NotANumber", "clock nan 0 0", "line 6: 'nan' is no time in seconds"},
    TDamage{"Endless", "clock inf 0 0", "line 6: 'inf' is no time in seconds"},
    TDamage{"LongerThanALifetime", "clock 1e12 0 0", "line 6: '1e12' is no time in seconds"},
    TDamage{"AWordForATime", "clock soon 0 0", "line 6: 'soon' is no time in seconds"},
    TDamage{"StoppedIsNoFlag", "clock 12.5 2 0", "line 6: '2' is no number from 0 to 1"},
    TDamage{"NoShows", "clock 12.5 1", "line 6: '' is no number from 0 to"},
    TDamage{"MoreOnTheLine", "clock 12.5 1 0 7", "line 6: more on the line than the clock"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Any cut of a kept game but the whole text is refused.
TEST(SavedGame, EveryCutShortTextIsRefused)
{
    const std::string Text = SaveGame(PlayedGame());
    for (std::size_t Length = 0; Length + 1 < Text.size(); Length += 7) {
        TGame Game;
        EXPECT_THROW(RestoreGame(Game, Text.substr(0, Length)), TBadSave) << "cut at " << Length;
    }
}

// Random edits of a kept game: each is either a sound game or refused, never a crash.
TEST(SavedGame, RandomDamageIsReadWholeOrRefused)
{
    const char* SeedText = std::getenv("SKERROW_SAVE_SEED");
    const char* EditsText = std::getenv("SKERROW_SAVE_EDITS");
    const std::uint64_t Seed = SeedText ? std::strtoull(SeedText, nullptr, 0) : 20261222;
    const int Edits = EditsText ? std::atoi(EditsText) : 3000;
    std::cout << "save fuzz: seed " << Seed << ", " << Edits << " damaged copies\n";
    std::mt19937_64 Rng(Seed);
    const std::string Text = SaveGame(PlayedGame());
    const std::string Alphabet = "0123456789PRHVS?,| \nabcdefghijklmnopqrstuvwxyz:/-~x";
    int Refused = 0;
    for (int k = 0; k < Edits; ++k) {
        std::string Damaged = Text;
        for (int e = 1 + static_cast<int>(Rng() % 3); e > 0; --e) {
            const std::size_t At = Rng() % Damaged.size();
            const char c = Rng() % 4 == 0 ? static_cast<char>(Rng() % 256) : Alphabet[Rng() % Alphabet.size()];
            switch (Rng() % 3) {
            case 0: Damaged[At] = c; break;
            case 1: Damaged.insert(At, 1, c); break;
            default: Damaged.erase(At, 1); break;
            }
        }
        TGame Game;
        try {
            RestoreGame(Game, Damaged);
            ASSERT_EQ(test::CheckInvariants(Game.Puzzle()), "") << "seed " << Seed << ", copy " << k;
        } catch (const TBadSave&) {
            ++Refused;
        }
    }
    EXPECT_GT(Refused, Edits / 2);
}

} // namespace
} // namespace skerrow
