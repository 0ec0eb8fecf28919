// A kept game is checked whole when it is read: a history that cannot be walked both ways, a
// "Show me" count a press would overflow and a solution that does not solve its puzzle are
// refused; every game a player can make is read back. And a game too long to keep is kept
// without its oldest steps, inside what the reader takes.
//
// The random games print their seed; SKERROW_KEPT_SEED=N plays others.
#include "game/KeptGame.h"
#include "game/SavedGame.h"

#include "KeptFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <random>

namespace skerrow {
namespace {

const std::string Kept = test::PlayedKeptGame;

std::string Replace(std::string Text, const std::string& From, const std::string& To)
{
    const std::size_t At = Text.find(From);
    if (At == std::string::npos)
        throw std::logic_error("no '" + From + "' in the kept game");
    return Text.replace(At, From.size(), To);
}

// The same with the destroyer's step undone.
const std::string OneToRedo = Replace(Replace(Kept, "done 4", "done 3"), " P3H10,10 Nw4,4", " Nw4,4");

struct TUnplayable {
    const char* Name;
    std::string Text;
    const char* Fault;  // a part of the message
};

std::ostream& operator<<(std::ostream& Out, const TUnplayable& Case) { return Out << Case.Name; }

std::string Refusal(const std::string& Text)
{
    TGame Game;
    try {
        RestoreGame(Game, Text);
    } catch (const TBadSave& Error) {
        return Error.what();
    }
    return "accepted";
}

// Refused before anything is put on the board, so the game stays as it was (DamagedSave shows it
// for every refusal).
class UnplayableGame : public testing::TestWithParam<TUnplayable> {};

TEST_P(UnplayableGame, IsRefusedSayingWhy)
{
    const std::string Said = Refusal(GetParam().Text);
    EXPECT_NE(Said.find(GetParam().Fault), std::string::npos) << Said;
}

INSTANTIATE_TEST_SUITE_P(Table, UnplayableGame, testing::Values(
    TUnplayable{"AnUndoThatDoesNotFit", Replace(Kept, "move P1V2,8 R2,8", "move P1V2,8 R5,5"),
                "step 2 of 4 cannot be taken back (internal error: no ship to take off again"},
    TUnplayable{"AnUndoOfAnotherShip", Replace(Kept, "move P3H10,10 R10,10", "move P3H10,10 R2,9"),
                "step 2 of 4 cannot be taken back"},
    TUnplayable{"ARedoThatDoesNotFit", Replace(OneToRedo, "move P3H10,10 R10,10", "move P1V2,9 R2,9"),
                "step 4 of 4 cannot be made again"},
    TUnplayable{"ALoadBackToABoardThatCannotBe", Replace(Kept, "load 1 | 0", "load 1 P0V1,9 | 0"),
                "step 1 of 4 cannot be taken back"},
    TUnplayable{"ANoteThatLeadsElsewhereEachWay", Replace(Kept, "move Nw4,4 N-4,4", "move Nw4,4 N-5,5"),
                "does not lead where it led before"},
    TUnplayable{"ARedoThatDoesNotComeBack", Replace(OneToRedo, "move P3H10,10 R10,10", "move Ns7,7 N-7,8"),
                "step 4 of 4 does not take back what it did"},
    TUnplayable{"AShowMeCountAPressWouldOverflow", Replace(Kept, "shows 2", "shows 2147484"),
                "\"Show me\" pressed 2147484 times, more than the 2147483 a game counts"},
    TUnplayable{"ASolutionThatDoesNotSolve", Replace(Kept, "S3,4 S4,10", "S3,5 S4,10"),
                "the solution kept for Puzzle 202 is wrong: "},
    TUnplayable{"ASolutionOfAnotherPuzzleOnly", Replace(Kept, "solution 1 V7,5 H4,1 H4,3 H2,6 V3,9 V8,2 S1,1 S1,3 S10,3 S9,8",
                                                         "solution 1 H2,1 V2,8 H8,6 V1,3 H4,8 V9,1 S3,4 S4,10 S7,8 S9,8"),
                "the solution kept for Puzzle 229 is wrong: "}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(KeptGame, TheGameAsKeptAndAShowMeCountAtTheMostAreRead)
{
    for (const std::string& Text : {Kept, Replace(Kept, "shows 2", "shows " + std::to_string(MaxShowMeCount))}) {
        TGame Game;
        RestoreGame(Game, Text);
        EXPECT_EQ(Game.UndoCount(), 4u);
        EXPECT_EQ(SaveGame(Game), Text);
    }
}

// A kept game may hold one puzzle under two numbers: reached both ways, it is the same puzzle, and
// it is kept again under one.
TEST(KeptGame, OnePuzzleUnderTwoNumbersIsOnePuzzle)
{
    const std::string Mine = "10x10:2423201141/5112030512/tTzkM\nname {} My 202\n"
                             "solution {} H2,1 V2,8 H8,6 V1,3 H4,8 V9,1 S3,4 S4,10 S7,8 S9,8\n";
    const auto Numbered = [&Mine](char Number) {
        std::string Text = "puzzle " + std::string(1, Number) + " " + Mine;
        for (std::size_t At; (At = Text.find("{}")) != std::string::npos;)
            Text.replace(At, 2, std::string(1, Number));
        return Text;
    };
    const std::string Text = "skerrow-game 1\n" + Numbered('0') +
                             "puzzle 1 10x10:2132224211/4160131211/qTzgLzdT\n"
                             "solution 1 V7,5 H4,1 H4,3 H2,6 V3,9 V8,2 S1,1 S1,3 S10,3 S9,8\n" +
                             Numbered('2') +
                             "board 1\nshows 0\ndone 2\n"
                             "load 1 | 2\n"   // to the puzzle as number 2
                             "load 0 | 1\n"   // and from it as number 0
                             "end\n";
    TGame Game;
    ASSERT_NO_THROW(RestoreGame(Game, Text));
    EXPECT_EQ(Game.UndoCount(), 2u);
    const std::string Kept = SaveGame(Game);
    EXPECT_EQ(Kept.find("puzzle 2 "), std::string::npos) << Kept;
    EXPECT_NE(Kept.find("load 0 | 1\nload 1 | 0\n"), std::string::npos) << Kept;
}

// Games as a player makes them: moves, removals, notes, undo and redo, other puzzles, "Show me".
class TRandomGame {
public:
    explicit TRandomGame(std::uint64_t Seed) : Rng(Seed) { Game.LoadCase(0); }

    void Play(int Actions)
    {
        for (int k = 0; k < Actions; ++k) {
            const int Col = Pick(10) + 1, Row = Pick(10) + 1;
            switch (Pick(10)) {
            case 0: Game.Undo(); break;
            case 1: Game.Redo(); break;
            case 2: Game.Apply(TMove::Remove(Col, Row)); break;
            case 3:
                if (Pick(4) == 0)  // a hint written down
                    Game.ApplyNotes({TMove::Pencil(Col, Row, static_cast<TPencil>(Pick(3))),
                                     TMove::Pencil(Pick(10) + 1, Pick(10) + 1, static_cast<TPencil>(Pick(3)))});
                else
                    Game.Apply(TMove::Pencil(Col, Row, static_cast<TPencil>(Pick(3))));
                break;
            case 4:
                if (Pick(8) == 0)
                    Game.LoadCase(Pick(2));
                else if (Pick(8) == 0)
                    ShowMe();
                break;
            default:
                if (const std::vector<TMove> Offers = Game.Offers(Col, Row); !Offers.empty())
                    Game.Apply(Offers[static_cast<std::size_t>(Pick(static_cast<int>(Offers.size())))]);
            }
        }
    }

    TGame Game;

private:
    int Pick(int Below) { return std::uniform_int_distribution<int>(0, Below - 1)(Rng); }
    void ShowMe()
    {
        const std::int32_t Shows = Game.ShowMeCount() + 1;
        TGame::TReplay Replay(Game);
        for (const TMove& Ship : Game.SolutionMoves())
            Game.Apply(Ship);
        Replay.Finish();
        Game.SetShowMeCount(Shows);
    }

    std::mt19937_64 Rng;
};

std::uint64_t Seed()
{
    const char* Text = std::getenv("SKERROW_KEPT_SEED");
    const std::uint64_t Seed = Text ? std::strtoull(Text, nullptr, 0) : 20261224;
    std::cout << "kept games: seed " << Seed << " (SKERROW_KEPT_SEED to change)\n";
    return Seed;
}

TEST(KeptGame, EveryGameAPlayerMakesIsReadBackWhole)
{
    const std::uint64_t First = Seed();
    for (std::uint64_t Round = 0; Round < 20; ++Round) {
        TRandomGame Played(First + Round);
        Played.Play(400);
        const std::string Text = SaveGame(Played.Game);
        TGame Restored;
        ASSERT_NO_THROW(RestoreGame(Restored, Text)) << "seed " << First + Round;
        EXPECT_EQ(SaveGame(Restored), Text) << "seed " << First + Round;
    }
}

// The same positions, step by step back from the board, as far as Shorter's history goes.
void ExpectTheNewestStepsKept(TGame Shorter, TGame Whole)
{
    ASSERT_LT(Shorter.UndoCount(), Whole.UndoCount());
    while (Shorter.Undo()) {
        ASSERT_TRUE(Whole.Undo());
        ASSERT_EQ(Shorter.Puzzle().State(), Whole.Puzzle().State());
        ASSERT_TRUE(Shorter.PencilNotes() == Whole.PencilNotes());
    }
}

TEST(KeptGame, AGameTooLongToKeepLosesItsOldestStepsAndIsReadBack)
{
    constexpr std::size_t Limit = 3000;
    TGame Game;
    Game.LoadCase(1);
    Game.Apply(TMove::Place(2, 2, 6, 'H'));
    Game.CountHint();
    std::size_t Dropped = 1;
    EXPECT_EQ(TextForKeeping(Game, Dropped, std::nullopt, Limit), SaveGame(Game));
    EXPECT_EQ(Dropped, 0u) << "a game that fits stays whole";

    for (int k = 0; k < 400; ++k)  // ten notes on a row, then off again, row after row (not on the ship or a given)
        Game.Apply(TMove::Pencil(1 + k % 10, 1 + k / 20 % 10, k / 10 % 2 ? TPencil::None : TPencil::Water));
    ASSERT_GT(Game.UndoCount(), 350u);
    Game.Undo();
    const TGame Whole = Game;
    const std::string Text = TextForKeeping(Game, Dropped, std::nullopt, Limit);
    EXPECT_LE(Text.size(), Limit / 4 * 3);
    EXPECT_GT(Dropped, 200u);
    EXPECT_EQ(Game.UndoCount(), Whole.UndoCount() - Dropped);
    EXPECT_EQ(Game.RedoCount(), 1u) << "the step to redo is newer than any left out";
    EXPECT_EQ(Game.Puzzle().State(), Whole.Puzzle().State());
    EXPECT_TRUE(Game.PencilNotes() == Whole.PencilNotes());
    EXPECT_EQ(Game.HintsGiven(), 1);
    EXPECT_EQ(SaveGame(Game), Text);
    TGame Restored;
    RestoreGame(Restored, Text);
    EXPECT_EQ(SaveGame(Restored), Text);
    ExpectTheNewestStepsKept(Game, Whole);

    // Only steps to redo: those furthest ahead go.
    while (Game.Undo()) {
    }
    const std::size_t Ahead = Game.RedoCount();
    Game.SetShowMeCount(3);
    EXPECT_LE(TextForKeeping(Game, Dropped, std::nullopt, 1000).size(), 750u);
    EXPECT_EQ(Game.UndoCount(), 0u);
    EXPECT_EQ(Game.RedoCount(), Ahead - Dropped);
    EXPECT_EQ(Game.ShowMeCount(), 3);
}

// A game of case 0 with Steps pencil notes, on each open square of a row and off again, row after
// row, the last Ahead of them taken back: no two positions near each other are the same.
TGame NotesOnAndOff(std::size_t Steps, std::size_t Ahead)
{
    TGame Game;
    Game.LoadCase(0);
    for (std::size_t k = 0; Game.UndoCount() < Steps; ++k) {
        const int Col = 1 + static_cast<int>(k % 10), Row = 1 + static_cast<int>(k / 20 % 10);
        Game.Apply(TMove::Pencil(Col, Row, k / 10 % 2 ? TPencil::None : TPencil::Water));  // not on a given
    }
    for (std::size_t k = 0; k < Ahead; ++k)
        Game.Undo();
    return Game;
}

struct TStepLimit {
    const char* Name;
    std::size_t Done, Ahead;          // the game's steps done and to redo
    std::size_t MaxSteps;
    std::size_t KeptDone, KeptAhead;  // what is kept of them
};

std::ostream& operator<<(std::ostream& Out, const TStepLimit& Case) { return Out << Case.Name; }

// A game of more steps than a kept game holds loses its oldest ones, down to three quarters of the
// most, and is read back as it was kept; one of the most steps stays whole.
class StepLimit : public testing::TestWithParam<TStepLimit> {};

TEST_P(StepLimit, KeepsTheNewestSteps)
{
    const TStepLimit& Case = GetParam();
    TGame Game = NotesOnAndOff(Case.Done + Case.Ahead, Case.Ahead);
    Game.SetShowMeCount(2);
    Game.CountHint();
    for (int k = 0; k < 3; ++k)
        Game.CountCheck();
    const TKeptClock Clock{.Seconds = 754.25, .Stopped = false, .Shows = 2};
    const TGame Whole = Game;
    std::size_t Dropped = 0;
    const std::string Text = TextForKeeping(Game, Dropped, Clock, MaxKeptGameBytes, Case.MaxSteps);
    EXPECT_EQ(Game.UndoCount(), Case.KeptDone);
    EXPECT_EQ(Game.RedoCount(), Case.KeptAhead);
    EXPECT_EQ(Dropped, Case.Done + Case.Ahead - Case.KeptDone - Case.KeptAhead);
    EXPECT_EQ(SaveGame(Game, Clock), Text);
    TGame Restored;
    std::optional<TKeptClock> RestoredClock;
    RestoreGame(Restored, Text, &RestoredClock);
    EXPECT_EQ(SaveGame(Restored, RestoredClock), Text);
    // What the player sees stays: the board, the notes, the clock and the counts.
    EXPECT_TRUE(Restored.Puzzle().State() == Whole.Puzzle().State());
    EXPECT_TRUE(Restored.PencilNotes() == Whole.PencilNotes());
    EXPECT_TRUE(RestoredClock == Clock);
    EXPECT_EQ(Restored.ShowMeCount(), 2);
    EXPECT_EQ(Restored.HintsGiven(), 1);
    EXPECT_EQ(Restored.ChecksMade(), 3);
    // Back from the board as far as the kept steps go, and ahead over those to redo, the
    // positions are the whole game's.
    if (Case.KeptDone < Case.Done)
        ExpectTheNewestStepsKept(Restored, Whole);
    TGame WholeAhead = Whole;
    while (Restored.Redo()) {
        ASSERT_TRUE(WholeAhead.Redo());
        ASSERT_TRUE(Restored.PencilNotes() == WholeAhead.PencilNotes());
    }
}

INSTANTIATE_TEST_SUITE_P(Table, StepLimit, testing::Values(
    TStepLimit{"AtTheMostStaysWhole", 40, 0, 40, 40, 0},
    TStepLimit{"OneMoreLosesAQuarter", 41, 0, 40, 30, 0},
    TStepLimit{"StepsToRedoAreNewerThanAnyLeftOut", 35, 6, 40, 24, 6},
    TStepLimit{"TooFewDoneLosesTheFurthestAheadToo", 5, 36, 40, 0, 30},
    TStepLimit{"ALongerOneTheSame", 4 * MaxKeptGameSteps, 0, MaxKeptGameSteps, MaxKeptGameSteps / 4 * 3, 0}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// The most steps kept bound only what is kept: a kept game of more is read whole, as a game kept
// before that bound may be, and loses its oldest steps only when it is kept again.
TEST(KeptGame, AGameOfMoreStepsThanTheMostKeptIsReadWhole)
{
    const std::string Text = SaveGame(NotesOnAndOff(MaxKeptGameSteps + 10, 0));
    TGame Restored;
    RestoreGame(Restored, Text);
    EXPECT_EQ(Restored.UndoCount(), MaxKeptGameSteps + 10);
    std::size_t Dropped = 0;
    TextForKeeping(Restored, Dropped);
    EXPECT_EQ(Restored.UndoCount(), MaxKeptGameSteps / 4 * 3);
    EXPECT_EQ(Dropped, MaxKeptGameSteps + 10 - MaxKeptGameSteps / 4 * 3);
}

} // namespace
} // namespace skerrow
