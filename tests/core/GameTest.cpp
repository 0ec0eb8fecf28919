// The game layer: moves as whole steps, undo and redo, loads and "Show me" in the history, and
// the change sets the window repaints from.
//
// The random walk prints its seed; SKERROW_GAME_SEED=N replays another, SKERROW_GAME_STEPS=N
// changes its length.
#include "Support.h"

#include "game/Game.h"
#include "game/Playable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <random>
#include <utility>

namespace skerrow {
namespace {

// Listens to a game and checks each change set it is told against the cells that really changed.
class TChangeCheck {
public:
    explicit TChangeCheck(TGame& Watched) : Game(Watched), Before(Watched.Puzzle())
    {
        Game.OnChanged = [this](const TChanges& Changes) { Compare(Changes); };
    }
    ~TChangeCheck() { Game.OnChanged = nullptr; }

    // Empty when every change set so far was right, no change went untold, and the listener was
    // told after the history had moved (a window greys its undo from what it reads then).
    std::string Verify()
    {
        if (Problem.empty() && (Before.State() != Game.Puzzle().State() || BeforeNotes != Game.PencilNotes()))
            Problem = "a change was not told";
        if (Problem.empty() && UndoCountTold && *UndoCountTold != Game.UndoCount())
            Problem = "told of a change before the history moved";
        Before = Game.Puzzle();
        BeforeNotes = Game.PencilNotes();
        UndoCountTold.reset();
        return std::exchange(Problem, std::string());
    }

private:
    void Compare(const TChanges& Told)
    {
        const TPuzzle& Now = Game.Puzzle();
        // On a board of another size every cell is new, and no note was there before.
        const bool Resized = Before.Width() != Now.Width() || Before.Height() != Now.Height();
        decltype(TChanges::Cells) Cells;
        for (int c = 0; c <= Now.Width(); ++c)
            for (int r = 0; r <= Now.Height(); ++r)
                if (Resized || Before.Cell(c, r) != Now.Cell(c, r))
                    Cells.set(TChanges::Index(c, r));
        decltype(TChanges::Notes) Notes;
        for (int c = 1; c <= Now.Width(); ++c)
            for (int r = 1; r <= Now.Height(); ++r)
                if ((Resized ? TPencil::None : BeforeNotes[c][r]) != Game.Note(c, r))
                    Notes.set(TChanges::Index(c, r));
        UndoCountTold = Game.UndoCount();
        if (!Problem.empty())
            return;
        if (Told.Notes != Notes)
            Problem = "told of " + std::to_string(Told.Notes.count()) + " notes, " + std::to_string(Notes.count()) +
                      " changed";
        else if (Told.Cells != Cells)
            Problem = "told of " + std::to_string(Told.Cells.count()) + " cells, " +
                      std::to_string(Cells.count()) + " changed";
        else if (Told.Fleet != (Before.Ships() != Now.Ships()))
            Problem = "the fleet change was not told right";
        else if (Told.Puzzle != (Before.Definition() != Now.Definition()))
            Problem = "the puzzle change was not told right";
        else if (Told.ShowMeCount != (Before.State().ShowMeCount != Now.State().ShowMeCount))
            Problem = "the \"Show me\" count's change was not told right";
        else if (!Told.Any())
            Problem = "told of a change that changed nothing";
        Before = Now;
        BeforeNotes = Game.PencilNotes();
    }

    TGame& Game;
    TPuzzle Before;
    TPencilNotes BeforeNotes = Game.PencilNotes();
    std::optional<std::size_t> UndoCountTold;
    std::string Problem;
};

// The position as the player sees it: the board without the "Show me" count, which undo keeps.
TPuzzleState Seen(const TGame& Game)
{
    TPuzzleState State = Game.Puzzle().State();
    State.ShowMeCount = 0;
    return State;
}

std::uint64_t FromEnv(const char* Name, std::uint64_t Default)
{
    const char* Text = std::getenv(Name);
    return Text && *Text ? std::strtoull(Text, nullptr, 0) : Default;
}

class TGameWalk {
public:
    // Cases are the puzzles it loads; Stranger, one its game refuses to load (through CannotShow).
    TGameWalk(std::uint64_t Seed, TCaseList Cases, TPuzzleDefPtr Stranger, std::function<std::string(const TPuzzleDef&)> CannotShow)
        : Game(std::move(Cases)), Stranger(std::move(Stranger)), Rng(Seed)
    {
        Game.CannotShow = std::move(CannotShow);
    }

    // One random action; returns what it was. Broken says what went wrong, if anything.
    std::string Step()
    {
        const int Roll = Pick(100);
        if (Roll < 34)
            return Place();
        if (Roll < 37)
            return Note();
        if (Roll < 40)
            return NotesTogether();
        if (Roll < 55)  // -1 to one past the last line: headers and off the grid too
            return Remove(Pick(Width() + 3) - 1, Pick(Height() + 3) - 1);
        if (Roll < 70) {
            const bool Possible = UndoBefore() > 0;
            return Expect(Game.Undo() == Possible, "undo");
        }
        if (Roll < 82) {
            const bool Possible = RedoBefore() > 0;
            return Expect(Game.Redo() == Possible, "redo");
        }
        if (Roll < 86)
            return Load();
        if (Roll < 89)
            return Restart();
        if (Roll < 93)
            return ShowMe(Pick(2) == 0);
        return Refused();
    }

    TGame Game;
    std::string Broken;
    int Moves = 0;

private:
    int Pick(int Below) { return std::uniform_int_distribution<int>(0, Below - 1)(Rng); }
    int Width() const { return Game.Puzzle().Width(); }
    int Height() const { return Game.Puzzle().Height(); }
    int Cases() const { return static_cast<int>(Game.Puzzle().Cases().size()); }
    std::size_t UndoBefore() const { return Game.UndoCount(); }
    std::size_t RedoBefore() const { return Game.RedoCount(); }

    std::string Expect(bool Holds, const char* What)
    {
        if (!Holds)
            Broken = std::string(What) + " did not do what the history promised";
        return What;
    }

    std::string Place()
    {
        const int c = 1 + Pick(Width()), r = 1 + Pick(Height());
        const std::vector<TMove> Offers = Game.Offers(c, r);
        if (Offers.empty())
            return "no offer at " + SquareName(c, r);
        const TMove Move = Offers[static_cast<std::size_t>(Pick(static_cast<int>(Offers.size())))];
        const std::size_t Steps = UndoBefore();
        if (!Game.Apply(Move) || Game.UndoCount() != Steps + 1 || Game.RedoCount() != 0)
            Broken = "an offered ship was not placed as one step";
        ++Moves;
        return "place at " + SquareName(c, r);
    }

    std::string Note()
    {
        const int c = 1 + Pick(Width()), r = 1 + Pick(Height());
        const TPencil Note = static_cast<TPencil>(Pick(3));
        const std::string& Text = Game.Puzzle().Cell(c, r);
        const bool Free = !IsPart(Text) && Text != "~";
        const bool Changes = Free && Game.Note(c, r) != Note;
        const std::size_t Steps = UndoBefore();
        if (Game.Apply(TMove::Pencil(c, r, Note)) != Changes || Game.UndoCount() != Steps + (Changes ? 1 : 0))
            Broken = "a pencil note was not made as one step where it fits, or made where it does not";
        else if (Game.Note(c, r) != (Changes ? Note : Game.Note(c, r)))
            Broken = "a pencil note did not take";
        return "note at " + SquareName(c, r);
    }

    // Notes on a few squares at once, as a hint is written down: one step when any changes.
    std::string NotesTogether()
    {
        std::vector<TMove> Notes;
        bool Changes = false;
        std::vector<std::pair<int, int>> Seen;
        for (int k = Pick(4); k >= 0; --k) {
            const int c = 1 + Pick(Width()), r = 1 + Pick(Height());
            const TPencil Note = static_cast<TPencil>(Pick(3));
            const std::string& Text = Game.Puzzle().Cell(c, r);
            const bool First = std::find(Seen.begin(), Seen.end(), std::pair{c, r}) == Seen.end();
            Changes = Changes || (First && !IsPart(Text) && Text != "~" && Game.Note(c, r) != Note);
            Seen.emplace_back(c, r);
            Notes.push_back(TMove::Pencil(c, r, Note));
        }
        const std::size_t Steps = UndoBefore();
        if (Game.ApplyNotes(Notes) != Changes || Game.UndoCount() != Steps + (Changes ? 1 : 0))
            Broken = "notes made together were not one step where one of them fits, or made where none does";
        return "notes together";
    }

    std::string Remove(int c, int r)
    {
        const bool OnShip = Game.Puzzle().IsSquare(c, r) && IsPart(Game.Puzzle().Cell(c, r)) && Game.Puzzle().Cell(c, r)[0] != '?';
        const std::size_t Steps = UndoBefore();
        const TPuzzleState Before = Game.Puzzle().State();
        const bool Removed = Game.Apply(TMove::Remove(c, r));
        if (Removed != OnShip)
            Broken = "a removal answered wrong";
        else if (!Removed && (Game.Puzzle().State() != Before || Game.UndoCount() != Steps))
            Broken = "a removal that did not fit changed something";
        Moves += Removed;
        return "remove at " + SquareName(c, r);
    }

    std::string Load()
    {
        const int Case = Pick(Cases());
        Game.LoadCase(Case);
        return "load case " + std::to_string(Case);
    }

    std::string Restart()
    {
        Game.Restart();
        return "restart";
    }

    // A replay that places the solution, then finishes or is cut short by an error.
    std::string ShowMe(bool Finish)
    {
        const TPuzzleState Before = Seen(Game);
        const std::size_t Steps = UndoBefore();
        {
            TGame::TReplay Replay(Game);
            for (const TMove& Ship : Game.SolutionMoves())
                Game.Apply(Ship);
            if (!Game.Puzzle().IsSolved() || Game.CanUndo() || Game.UndoCount() != Steps)
                Broken = "during a replay: not solved, or undo allowed, or history changed";
            if (Finish)
                Replay.Finish();
        }
        if (!Finish && Seen(Game) != Before)
            Broken = "a replay cut short did not put the position back";
        if (Finish && !PlacedShips(Game.Puzzle()).empty())
            Broken = "a finished replay left ships on the board";
        return Finish ? "show me" : "show me, cut short";
    }

    // Moves and loads that throw: nothing may change, and the history stays as it was.
    std::string Refused()
    {
        const TPuzzleState Before = Game.Puzzle().State();
        const std::size_t Undo = UndoBefore(), Redo = RedoBefore();
        const int Which = Pick(3);
        try {
            if (Which == 0)
                Game.Apply(TMove::Place(7, 1 + Pick(Width()), 1 + Pick(Height()), 'H'));
            else if (Which == 1)
                Game.LoadCase(Cases() + Pick(3));
            else
                Game.Load(Stranger);
            Broken = "a refused change did not throw";
        } catch (const std::exception&) {
            if (Game.Puzzle().State() != Before || Game.UndoCount() != Undo || Game.RedoCount() != Redo)
                Broken = "a refused change left something behind";
        }
        return "refused change";
    }

    TPuzzleDefPtr Stranger;
    std::mt19937_64 Rng;
};

TPuzzleDefPtr Narrow()
{
    TPuzzleData Data = SampleCases()[0]->Data();
    Data.Width = 9;
    Data.ColTotals = {2, 4, 2, 3, 2, 0, 1, 1, 5};
    Data.Solution.clear();
    return MakePuzzle(Data);
}

void GameWalk(TCaseList Cases, TPuzzleDefPtr Stranger, std::function<std::string(const TPuzzleDef&)> CannotShow)
{
    const std::uint64_t Seed = FromEnv("SKERROW_GAME_SEED", 20261222);
    const std::uint64_t Steps = FromEnv("SKERROW_GAME_STEPS", 6000);
    std::cout << "game walk: seed " << Seed << ", " << Steps
              << " steps (SKERROW_GAME_SEED / SKERROW_GAME_STEPS to change)\n";

    TGameWalk Walk(Seed, std::move(Cases), std::move(Stranger), std::move(CannotShow));
    Walk.Game.LoadCase(0);
    TChangeCheck Check(Walk.Game);
    const TPuzzleState Start = Seen(Walk.Game);
    const TPencilNotes StartNotes = Walk.Game.PencilNotes();
    for (std::uint64_t Step = 1; Step <= Steps; ++Step) {
        const std::string What = Walk.Step();
        std::string Broken = Walk.Broken;
        if (Broken.empty())
            Broken = test::CheckInvariants(Walk.Game.Puzzle());
        if (Broken.empty())
            Broken = Check.Verify();
        ASSERT_EQ(Broken, "") << "seed " << Seed << ", step " << Step << " (" << What << ")\n"
                              << test::MarksMap(Walk.Game.Puzzle());
    }
    EXPECT_GT(Walk.Moves, static_cast<int>(Steps / 10));

    // Every step taken back leads to the start; every one made again, to the end.
    const TPuzzleState End = Seen(Walk.Game);
    const TPencilNotes EndNotes = Walk.Game.PencilNotes();
    const std::size_t Done = Walk.Game.UndoCount();
    const std::size_t Pending = Walk.Game.RedoCount();
    while (Walk.Game.Undo())
        ASSERT_EQ(Check.Verify(), "");
    EXPECT_EQ(Seen(Walk.Game), Start);
    EXPECT_TRUE(Walk.Game.PencilNotes() == StartNotes);
    ASSERT_EQ(Walk.Game.RedoCount(), Done + Pending);
    for (std::size_t k = 0; k < Done; ++k) {
        ASSERT_TRUE(Walk.Game.Redo());
        ASSERT_EQ(Check.Verify(), "");
    }
    EXPECT_EQ(Seen(Walk.Game), End);
    EXPECT_TRUE(Walk.Game.PencilNotes() == EndNotes);
}

// The samples, on a game that refuses what the window cannot show (a 9 x 10 puzzle).
TEST(Game, RandomWalkKeepsTheRulesAndTheHistoryExact) { GameWalk(SampleCases(), Narrow(), test::OnlyTenByTen); }

// Boards of other sizes and fleets, and totals not told, in one history with a sample: loads,
// undo and redo change the board's size too. The game refuses only the stranger.
TEST(Game, RandomWalkOverBoardsOfOtherSizesKeepsTheHistoryExact)
{
    TCaseList Cases = test::OtherSizeCases();
    Cases.push_back(SampleCases()[1]);
    const TPuzzleDefPtr Stranger = Narrow();
    GameWalk(Cases, Stranger, [Stranger](const TPuzzleDef& Def) { return Def == *Stranger ? "a stranger" : ""; });
}

// A puzzle of another size is one step like any load: the change set names every cell of the new
// board, and undo brings back the board of the size it was, with its ships and notes.
TEST(Game, ALoadOfAnotherSizeIsOneStepAndTellsEveryCell)
{
    const TCaseList& Others = test::OtherSizeCases();
    TGame Game(TCaseList{SampleCases()[0], Others[1], Others[0]});  // 10 x 10, 15 x 15, 6 x 6
    Game.LoadCase(0);
    ASSERT_TRUE(Game.Apply(TMove::Place(1, 2, 8, 'V')));
    ASSERT_TRUE(Game.Apply(TMove::Pencil(10, 10, TPencil::Water)));
    const TPuzzleState Ten = Game.Puzzle().State();
    std::vector<TChanges> Told;
    Game.OnChanged = [&Told](const TChanges& Changes) { Told.push_back(Changes); };

    Game.LoadCase(1);
    ASSERT_EQ(Told.size(), 1u);
    EXPECT_TRUE(Told[0].Puzzle);
    EXPECT_EQ(Told[0].Cells.count(), 16u * 16u) << "every cell of the 15 x 15 board, headers included";
    EXPECT_TRUE(Told[0].Cell(15, 15));
    EXPECT_EQ(Game.Puzzle().Width(), 15);
    EXPECT_EQ(Game.Note(15, 14), TPencil::None);
    ASSERT_TRUE(Game.Apply(TMove::Place(0, 11, 1, 'H')));  // a Dreadnought ending in column 15
    ASSERT_TRUE(Game.Apply(TMove::Pencil(14, 14, TPencil::Ship)));
    EXPECT_FALSE(Game.Apply(TMove::Pencil(16, 1, TPencil::Water))) << "off the board";
    const TPuzzleState Fifteen = Game.Puzzle().State();

    Game.LoadCase(2);
    EXPECT_EQ(Told.back().Cells.count(), 7u * 7u);
    EXPECT_EQ(Game.Puzzle().Width(), 6);
    EXPECT_THROW((void)Game.Note(7, 1), std::out_of_range);

    ASSERT_TRUE(Game.Undo());
    EXPECT_EQ(Game.Puzzle().State(), Fifteen);
    EXPECT_EQ(Game.Note(14, 14), TPencil::Ship);
    EXPECT_TRUE(Told.back().Note(14, 14));
    ASSERT_TRUE(Game.Undo());
    ASSERT_TRUE(Game.Undo());
    ASSERT_TRUE(Game.Undo());
    EXPECT_EQ(Game.Puzzle().State(), Ten);
    EXPECT_EQ(Told.back().Cells.count(), 11u * 11u);
    EXPECT_EQ(Game.Note(10, 10), TPencil::Water);
    for (int k = 0; k < 4; ++k)
        ASSERT_TRUE(Game.Redo());
    EXPECT_EQ(Game.Puzzle().Width(), 6);
    EXPECT_FALSE(Game.CanRedo());
}

TEST(Game, PencilNotesAreStepsThatNeverTouchTheRules)
{
    TGame Game;
    Game.LoadCase(0);
    const TPuzzleState Start = Game.Puzzle().State();
    ASSERT_TRUE(Game.Apply(TMove::Pencil(4, 4, TPencil::Water)));
    ASSERT_TRUE(Game.Apply(TMove::Pencil(4, 8, TPencil::Ship)));
    EXPECT_EQ(Game.Puzzle().State(), Start) << "notes change no text, count or cross";
    EXPECT_FALSE(Game.Apply(TMove::Pencil(4, 4, TPencil::Water))) << "the square has that note already";
    EXPECT_FALSE(Game.Apply(TMove::Pencil(1, 3, TPencil::Water))) << "a given part takes no note";
    EXPECT_FALSE(Game.Apply(TMove::Pencil(0, 4, TPencil::Water)));

    // A ship covers the notes of its squares; taking it off shows them again.
    ASSERT_TRUE(Game.Apply(TMove::Place(2, 4, 8, 'H')));
    EXPECT_FALSE(Game.Apply(TMove::Pencil(4, 8, TPencil::Water))) << "a placed part takes no note";
    ASSERT_TRUE(Game.Apply(TMove::Remove(5, 8)));
    EXPECT_EQ(Game.Note(4, 8), TPencil::Ship);

    ASSERT_TRUE(Game.Undo());
    ASSERT_TRUE(Game.Undo());
    ASSERT_TRUE(Game.Undo());
    EXPECT_EQ(Game.Note(4, 8), TPencil::None);
    EXPECT_EQ(Game.Note(4, 4), TPencil::Water);
    ASSERT_TRUE(Game.Redo());
    EXPECT_EQ(Game.Note(4, 8), TPencil::Ship);

    // A restart clears the notes, and its undo brings them back.
    Game.Restart();
    EXPECT_EQ(Game.Note(4, 4), TPencil::None);
    ASSERT_TRUE(Game.Undo());
    EXPECT_EQ(Game.Note(4, 4), TPencil::Water);
    EXPECT_EQ(Game.Note(4, 8), TPencil::Ship);
}

// A hint written down: several notes as one step, only those that fit and change their square;
// one undo takes them all back, one redo makes them all again, and the change set names them.
TEST(Game, NotesMadeTogetherAreOneStep)
{
    TGame Game;
    Game.LoadCase(0);
    ASSERT_TRUE(Game.Apply(TMove::Pencil(5, 5, TPencil::Ship)));
    std::vector<std::size_t> Told;
    Game.OnChanged = [&](const TChanges& Changes) {
        for (int c = 1; c <= 10; ++c)
            for (int r = 1; r <= 10; ++r)
                if (Changes.Note(c, r))
                    Told.push_back(TChanges::Index(c, r));
    };
    const std::size_t Steps = Game.UndoCount();
    const std::vector<TMove> Hint = {TMove::Pencil(4, 4, TPencil::Water), TMove::Pencil(5, 5, TPencil::Water),
                                     TMove::Pencil(1, 3, TPencil::Water),  // a given part takes none
                                     TMove::Pencil(4, 4, TPencil::Ship),   // the square is noted already
                                     TMove::Pencil(6, 6, TPencil::Ship)};
    ASSERT_TRUE(Game.ApplyNotes(Hint));
    EXPECT_EQ(Game.UndoCount(), Steps + 1);
    EXPECT_EQ(Game.Note(4, 4), TPencil::Water);
    EXPECT_EQ(Game.Note(5, 5), TPencil::Water);
    EXPECT_EQ(Game.Note(6, 6), TPencil::Ship);
    EXPECT_EQ(Told, (std::vector<std::size_t>{TChanges::Index(4, 4), TChanges::Index(5, 5), TChanges::Index(6, 6)}));
    EXPECT_FALSE(Game.ApplyNotes(Hint)) << "nothing left to change";
    EXPECT_EQ(Game.UndoCount(), Steps + 1);

    ASSERT_TRUE(Game.Undo());
    EXPECT_EQ(Game.Note(4, 4), TPencil::None);
    EXPECT_EQ(Game.Note(5, 5), TPencil::Ship);
    EXPECT_EQ(Game.Note(6, 6), TPencil::None);
    ASSERT_TRUE(Game.Redo());
    EXPECT_EQ(Game.Note(5, 5), TPencil::Water);
    EXPECT_EQ(Game.Note(6, 6), TPencil::Ship);
    EXPECT_THROW(Game.ApplyNotes({TMove::Place(3, 9, 9, 'H')}), std::logic_error);
}

TEST(Game, HintsAndChecksAreCountedPerPuzzle)
{
    TGame Game;
    Game.LoadCase(0);
    Game.CountHint();
    Game.CountHint(THintRung::Place);
    Game.CountCheck();
    Game.Restart();
    EXPECT_EQ(Game.HintsGiven(), 2) << "the same puzzle";
    EXPECT_EQ(Game.Aids(), (TAidCounts{1, 0, 1, 1}));
    Game.LoadCase(1);
    EXPECT_EQ(Game.HintsGiven(), 0);
    EXPECT_EQ(Game.ChecksMade(), 0);
}

TEST(Game, UndoAndRedoAMoveEach)
{
    TGame Game;
    Game.LoadCase(1);
    EXPECT_FALSE(Game.CanUndo()) << "the first puzzle has nothing before it";
    const TPuzzleState Start = Game.Puzzle().State();
    ASSERT_TRUE(Game.Apply(TMove::Place(1, 2, 6, 'H')));  // a Battleship from the given "?HF"
    const TPuzzleState Placed = Game.Puzzle().State();
    ASSERT_TRUE(Game.Apply(TMove::Remove(3, 6)));
    EXPECT_EQ(Game.Puzzle().State(), Start);

    ASSERT_TRUE(Game.Undo());
    EXPECT_EQ(Game.Puzzle().State(), Placed);
    ASSERT_TRUE(Game.Undo());
    EXPECT_EQ(Game.Puzzle().State(), Start);
    EXPECT_FALSE(Game.Undo());
    ASSERT_TRUE(Game.Redo());
    EXPECT_EQ(Game.Puzzle().State(), Placed);

    // A new move ends what could have been redone.
    ASSERT_TRUE(Game.Apply(TMove::Place(3, 10, 10, 'H')));
    EXPECT_FALSE(Game.CanRedo());
    EXPECT_FALSE(Game.Apply(TMove::Place(3, 10, 10, 'H'))) << "the square is taken";
    EXPECT_EQ(Game.UndoCount(), 2u);
}

// Ships placed after a ship can fill its lines beyond their totals, so the rules would refuse it
// now; taking its removal back must still put it where it was.
TEST(Game, UndoPutsBackAShipTheRulesWouldNowRefuse)
{
    TGame Game;
    Game.LoadCase(0);
    ASSERT_TRUE(Game.Apply(TMove::Place(2, 3, 8, 'H')));  // a Cruiser: column 3 counts 1 of 2
    ASSERT_TRUE(Game.Apply(TMove::Place(2, 3, 1, 'V')));  // another Cruiser: column 3 now 3 of 2
    EXPECT_EQ(Game.Puzzle().Cell(3, 0), "2/3");
    const TPuzzleState Full = Game.Puzzle().State();
    ASSERT_TRUE(Game.Apply(TMove::Remove(4, 8)));
    EXPECT_FALSE(Game.Fits(TMove::Place(2, 3, 8, 'H'))) << "column 3 is over-full";
    ASSERT_TRUE(Game.Undo());
    EXPECT_EQ(Game.Puzzle().State(), Full);
}

TEST(Game, LoadsAndRestartsAreStepsThatGiveTheShipsBack)
{
    TGame Game;
    Game.LoadCase(0);
    ASSERT_TRUE(Game.Apply(TMove::Place(1, 2, 8, 'V')));
    const TPuzzleState Played = Game.Puzzle().State();

    Game.LoadCase(1);  // another case, as the radio group's arrow keys choose one
    EXPECT_EQ(Game.CurrentCase(), 1);
    ASSERT_TRUE(Game.Undo());
    EXPECT_EQ(Game.Puzzle().State(), Played);
    EXPECT_EQ(Game.CurrentCase(), 0);

    Game.Restart();
    EXPECT_TRUE(Game.Puzzle().Ships()[1].Available == 2);
    ASSERT_TRUE(Game.Undo());
    EXPECT_EQ(Game.Puzzle().State(), Played);
    ASSERT_TRUE(Game.Redo());
    EXPECT_EQ(Game.Puzzle().Ships()[1].Available, 2);

    // Restarting a puzzle nobody has touched is no step.
    const std::size_t Steps = Game.UndoCount();
    Game.Restart();
    EXPECT_EQ(Game.UndoCount(), Steps);
}

// A puzzle left earlier comes back as it was left: one step, which an undo takes back whole.
TEST(Game, APositionLeftEarlierLoadsAsOneStepWithItsShipsAndNotes)
{
    TGame Game;
    Game.LoadCase(0);
    ASSERT_TRUE(Game.Apply(TMove::Place(1, 2, 8, 'V')));
    ASSERT_TRUE(Game.Apply(TMove::Pencil(5, 5, TPencil::Water)));
    const TPosition Left = Game.Position();
    const TPuzzleState LeftState = Game.Puzzle().State();
    Game.LoadCase(1);
    ASSERT_TRUE(Game.Apply(TMove::Place(3, 10, 10, 'H')));
    Game.SetShowMeCount(2);
    const TPuzzleState Other = Game.Puzzle().State();
    const std::size_t Steps = Game.UndoCount();

    {
        TChangeCheck Check(Game);
        Game.Load(Left);
        EXPECT_EQ(Check.Verify(), "");
    }
    EXPECT_EQ(Game.Position(), Left);
    EXPECT_EQ(Seen(Game), LeftState);
    EXPECT_EQ(Game.ShowMeCount(), 0) << "as for any puzzle loaded";
    EXPECT_EQ(Game.Note(5, 5), TPencil::Water);
    EXPECT_EQ(Game.CurrentCase(), 0);
    EXPECT_EQ(Game.UndoCount(), Steps + 1);
    Game.Load(Left);
    EXPECT_EQ(Game.UndoCount(), Steps + 1) << "the position on the board already is no step";

    ASSERT_TRUE(Game.Undo());
    TPuzzleState Back = Other;
    Back.ShowMeCount = 0;
    EXPECT_EQ(Seen(Game), Back) << "the other case with its ship";
    ASSERT_TRUE(Game.Redo());
    EXPECT_EQ(Game.Position(), Left);

    // A position whose ship does not fit its puzzle changes nothing.
    TPosition Broken = Left;
    Broken.Ships.push_back(TMove::Place(1, 2, 7, 'V'));  // over the Battleship placed
    const TPuzzleState Before = Game.Puzzle().State();
    EXPECT_ANY_THROW(Game.Load(Broken));
    EXPECT_EQ(Game.Puzzle().State(), Before);
    EXPECT_EQ(Game.UndoCount(), Steps + 1);

    Game.SetAidCounts(3, 1);
    EXPECT_EQ(Game.HintsGiven(), 3);
    EXPECT_EQ(Game.ChecksMade(), 1);
}

TEST(Game, ShowMeIsOneStepAndKeepsItsCount)
{
    TGame Game;
    Game.LoadCase(0);
    ASSERT_TRUE(Game.Apply(TMove::Place(3, 10, 10, 'H')));
    const TPuzzleState Played = Game.Puzzle().State();
    {
        TGame::TReplay Replay(Game);
        EXPECT_EQ(Game.Puzzle().Cell(10, 10), "") << "the replay starts from the givens";
        for (const TMove& Ship : Game.SolutionMoves())
            ASSERT_TRUE(Game.Apply(Ship));
        EXPECT_TRUE(Game.Puzzle().IsSolved());
        EXPECT_FALSE(Game.Undo());
        {
            TGame::TReplay Inner(Game);  // a press queued while the first one runs
            Inner.Finish();
        }
        Replay.Finish();
    }
    {
        TChangeCheck Check(Game);
        Game.SetShowMeCount(1);
        EXPECT_EQ(Check.Verify(), "") << "the count is kept with the game: the listener hears of it";
    }
    EXPECT_EQ(Game.UndoCount(), 2u) << "the move and one replay";
    ASSERT_TRUE(Game.Undo());
    TPuzzleState Expected = Played;
    Expected.ShowMeCount = 1;
    EXPECT_EQ(Game.Puzzle().State(), Expected) << "the ships are back, the count stays";
}

TEST(Game, AReplayStoppedByAnErrorPutsThePositionBack)
{
    TGame Game;
    Game.LoadCase(1);
    ASSERT_TRUE(Game.Apply(TMove::Place(3, 10, 10, 'H')));
    const TPuzzleState Played = Game.Puzzle().State();
    try {
        TGame::TReplay Replay(Game);
        for (const TMove& Ship : Game.SolutionMoves())
            Game.Apply(Ship);
        throw std::overflow_error("the pause is too long");
    } catch (const std::overflow_error&) {
    }
    EXPECT_EQ(Game.Puzzle().State(), Played);
    EXPECT_EQ(Game.UndoCount(), 1u);
}

TEST(Game, OffersFollowTheShipMenusOrder)
{
    TGame Game;
    Game.LoadCase(0);
    EXPECT_EQ(Game.Offers(2, 8), (std::vector<TMove>{TMove::Place(0, 2, 8, 'H'), TMove::Place(1, 2, 8, 'H'),
                                                     TMove::Place(1, 2, 8, 'V'), TMove::Place(2, 2, 8, 'H'),
                                                     TMove::Place(2, 2, 8, 'V'), TMove::Place(3, 2, 8, 'H')}));
    EXPECT_EQ(Game.Offers(10, 10), std::vector<TMove>{TMove::Place(3, 10, 10, 'H')});
    EXPECT_TRUE(Game.Offers(0, 4).empty());
    EXPECT_TRUE(Game.Offers(-1, -1).empty());
    EXPECT_THROW(Game.Apply(TMove::Place(4, 5, 5, 'H')), std::out_of_range);
}

TEST(Game, ChangeSetsNameTheChangedCellsOfEveryKindOfStep)
{
    TGame Game;
    TChangeCheck Check(Game);
    Game.LoadCase(0);
    EXPECT_EQ(Check.Verify(), "");
    ASSERT_TRUE(Game.Apply(TMove::Place(1, 2, 8, 'V')));
    EXPECT_EQ(Check.Verify(), "");
    Game.LoadCase(1);
    EXPECT_EQ(Check.Verify(), "");
    ASSERT_TRUE(Game.Undo());
    EXPECT_EQ(Check.Verify(), "");
    ASSERT_TRUE(Game.Redo());
    EXPECT_EQ(Check.Verify(), "");
    Game.LoadCase(1);  // the same untouched case again: nothing to tell
    EXPECT_EQ(Check.Verify(), "");
}

} // namespace
} // namespace skerrow
