// How long the rules and the game take, for what a person waits on: the menu decision at a click,
// one recomputation of the marks, a whole "Show me" replay (without its pause), a move with its
// change set, undo and redo, a kept game read back at start-up; and what the history of a long
// game costs in memory.
//
//   build-core/bench/bench_core --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include "game/Game.h"
#include "game/KeptGame.h"
#include "game/SavedGame.h"
#include "model/Puzzle.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdint>
#include <stdexcept>

namespace {

using skerrow::TGame;
using skerrow::TMove;
using skerrow::TPuzzle;

// A puzzle of Side x Side squares with the ships of Fleet laid out by a fixed sequence of draws from
// Seed, every total told.
skerrow::TPuzzleDefPtr LaidOut(int Side, std::vector<int> Fleet, std::uint32_t Seed, std::string Name)
{
    using namespace skerrow;
    TPuzzleData Data;
    Data.Name = std::move(Name);
    Data.Width = Data.Height = Side;
    Data.Fleet = std::move(Fleet);
    Data.ColTotals.assign(static_cast<std::size_t>(Side), 0);
    Data.RowTotals.assign(static_cast<std::size_t>(Side), 0);
    bool Near[MaxBoardSize + 2][MaxBoardSize + 2] = {};  // a part on the square or beside it, with a margin
    std::uint32_t Draw = Seed;
    for (const int Length : Data.Fleet) {
        for (int Tries = 0;; ++Tries) {
            if (Tries > 100000)
                throw std::logic_error("the fleet found no layout");
            Draw = Draw * 1664525u + 1013904223u;
            const bool Across = (Draw >> 8) & 1;
            const int Col = 1 + static_cast<int>((Draw >> 9) % static_cast<std::uint32_t>(Side));
            const int Row = 1 + static_cast<int>((Draw >> 17) % static_cast<std::uint32_t>(Side));
            const TShipSquares Ship = ShipSquares(Col, Row, Length, Across);
            bool Fits = true;
            for (const TPlacement Square : Ship)
                Fits = Fits && Square.Col <= Side && Square.Row <= Side && !Near[Square.Col][Square.Row];
            if (!Fits)
                continue;
            for (const TPlacement Square : Ship) {
                ++Data.ColTotals[static_cast<std::size_t>(Square.Col - 1)];
                ++Data.RowTotals[static_cast<std::size_t>(Square.Row - 1)];
                for (int dc = -1; dc <= 1; ++dc)
                    for (int dr = -1; dr <= 1; ++dr)
                        Near[Square.Col + dc][Square.Row + dr] = true;
            }
            Data.Solution.push_back({Col, Row, Length == 1 ? pkNone : Across ? pkHFront : pkVFront});
            break;
        }
    }
    return MakePuzzle(std::move(Data));
}

// A 15 x 15 puzzle with the fleet such boards commonly have (two ships of 5 squares, three of 4,
// four of 3, five of 2, six of 1).
skerrow::TPuzzleDefPtr Board15x15()
{
    return LaidOut(15, {5, 5, 4, 4, 4, 3, 3, 3, 3, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1}, 20240611, "15 x 15");
}

// BoardGridClick's seven questions: each class 'H', and 'V' for the longer ones.
void BM_MenuDecision(benchmark::State& State)
{
    TPuzzle Puzzle;
    Puzzle.LoadCase(0);
    const int ACol = 4, ARow = 4;  // an open square where every class gets past the early refusals
    for (auto _ : State) {
        int Offered = 0;
        for (const skerrow::TShiprec& Ship : Puzzle.Ships()) {
            Offered += Puzzle.CanPlace(ACol, ARow, Ship, 'H');
            if (Ship.Size > 1)
                Offered += Puzzle.CanPlace(ACol, ARow, Ship, 'V');
        }
        benchmark::DoNotOptimize(Offered);
    }
}
BENCHMARK(BM_MenuDecision);

// Arg: the case, 0 or 1, or 15 for the 15 x 15 board.
void BM_MarkUnavailable(benchmark::State& State)
{
    const int Case = static_cast<int>(State.range(0));
    TPuzzle Puzzle(skerrow::TCaseList{skerrow::SampleCases()[0], skerrow::SampleCases()[1], Board15x15()});
    Puzzle.LoadCase(Case == 15 ? 2 : Case);
    for (auto _ : State) {
        Puzzle.MarkUnavailable();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MarkUnavailable)->Arg(0)->Arg(1)->Arg(15);

// ShowMeBtnClick's work: load, then every stored ship through the player's rules.
void BM_Replay(benchmark::State& State)
{
    TPuzzle Puzzle;
    const int Case = static_cast<int>(State.range(0));
    for (auto _ : State) {
        Puzzle.LoadCase(Case);
        for (const TMove& Ship : skerrow::SolutionMoves(Puzzle))
            if (!skerrow::Perform(Puzzle, Ship)) {
                State.SkipWithError("a stored ship was refused");
                return;
            }
        benchmark::DoNotOptimize(Puzzle.State());
    }
}
BENCHMARK(BM_Replay)->Arg(0)->Arg(1);

// A game of case 0, or of the 15 x 15 board, with half its solution placed, telling a listener
// what changed as the window's would be told.
struct TMidGame {
    explicit TMidGame(int Side = 10) : Game(skerrow::TCaseList{skerrow::SampleCases()[0], Board15x15()})
    {
        Game.LoadCase(Side == 15 ? 1 : 0);
        const std::vector<TMove> Solution = Game.SolutionMoves();
        for (std::size_t k = 0; k < Solution.size() / 2; ++k)
            Game.Apply(Solution[k]);
        Game.OnChanged = [this](const skerrow::TChanges& Changes) { Cells += Changes.Cells.count(); };
        Next = Solution[Solution.size() / 2];
    }
    TGame Game;
    TMove Next;
    std::size_t Cells = 0;
};

// One move with its change set, and its undo: two changes per iteration. Arg: the board's side.
void BM_ApplyAndUndo(benchmark::State& State)
{
    TMidGame Mid(static_cast<int>(State.range(0)));
    for (auto _ : State) {
        if (!Mid.Game.Apply(Mid.Next) || !Mid.Game.Undo()) {
            State.SkipWithError("the move did not fit");
            return;
        }
    }
    benchmark::DoNotOptimize(Mid.Cells);
    State.SetItemsProcessed(2 * State.iterations());
}
BENCHMARK(BM_ApplyAndUndo)->Arg(10)->Arg(15);

// Undo then redo of a placement: two changes per iteration. Arg: the board's side.
void BM_UndoAndRedo(benchmark::State& State)
{
    TMidGame Mid(static_cast<int>(State.range(0)));
    Mid.Game.Apply(Mid.Next);
    for (auto _ : State) {
        if (!Mid.Game.Undo() || !Mid.Game.Redo()) {
            State.SkipWithError("nothing to undo");
            return;
        }
    }
    benchmark::DoNotOptimize(Mid.Cells);
    State.SetItemsProcessed(2 * State.iterations());
}
BENCHMARK(BM_UndoAndRedo)->Arg(10)->Arg(15);

// The bytes allocated now, those of the large blocks the allocator maps on their own too.
std::size_t HeapInUse()
{
    const struct mallinfo2 Info = mallinfo2();
    return Info.uordblks + Info.hblkhd;
}

// The heap a history of 1,000 moves takes (placements and removals of a Cruiser, turn about),
// reported as the counter history_bytes.
void BM_HistoryOf1000Moves(benchmark::State& State)
{
    std::size_t Bytes = 0;
    for (auto _ : State) {
        TGame Game;
        Game.LoadCase(0);
        const std::size_t Before = HeapInUse();
        for (int k = 0; k < 500; ++k) {
            Game.Apply(TMove::Place(2, 4, 4, 'H'));
            Game.Apply(TMove::Remove(4, 4));
        }
        Bytes = HeapInUse() - Before;
        if (Game.UndoCount() != 1000) {
            State.SkipWithError("the moves did not all enter the history");
            return;
        }
    }
    State.counters["history_bytes"] = static_cast<double>(Bytes);
}
BENCHMARK(BM_HistoryOf1000Moves)->Iterations(1);

// Reading back a kept game of 1,000 moves and putting it on the board, as at start-up.
void BM_RestoreKeptGameOf1000Moves(benchmark::State& State)
{
    TGame Played;
    Played.LoadCase(0);
    for (int k = 0; k < 500; ++k) {
        Played.Apply(TMove::Place(2, 4, 4, 'H'));
        Played.Apply(TMove::Remove(4, 4));
    }
    const std::string Text = skerrow::SaveGame(Played);
    for (auto _ : State) {
        TGame Game;
        skerrow::RestoreGame(Game, Text);
        benchmark::DoNotOptimize(Game.UndoCount());
    }
    State.counters["kept_bytes"] = static_cast<double>(Text.size());
}
BENCHMARK(BM_RestoreKeptGameOf1000Moves)->Unit(benchmark::kMicrosecond);

// The kinds of step a long history is made of, the cheapest to restore first.
enum TLongHistory {
    CruiserOnAndOff,             // case 0: a Cruiser placed and taken off again, turn about
    ShipOnAndOff15,              // the 15 x 15 board, every square noted and all ships but one
                                 // placed: the last one placed and taken off again
    OneNewPuzzleAfterAnother,    // a new 10 x 10 puzzle at every step, as Ctrl+N makes them
    OneNewPuzzleAfterAnother15,  // a new 15 x 15 puzzle at every step
};

// A game of Steps steps of the kind Kind, all of them done.
TGame LongHistory(TLongHistory Kind, int Steps)
{
    using skerrow::TPencil;
    TGame Game(skerrow::TCaseList{skerrow::SampleCases()[0], Board15x15()});
    switch (Kind) {
    case CruiserOnAndOff:
        Game.LoadCase(0);
        for (int k = 0; k < Steps; ++k)
            Game.Apply(k % 2 ? TMove::Remove(4, 4) : TMove::Place(2, 4, 4, 'H'));
        break;
    case ShipOnAndOff15: {
        Game.LoadCase(1);
        for (int c = 1; c <= 15; ++c)
            for (int r = 1; r <= 15; ++r)
                Game.Apply(TMove::Pencil(c, r, (c + r) % 2 ? TPencil::Water : TPencil::Ship));
        const std::vector<TMove> Solution = Game.SolutionMoves();
        for (std::size_t k = 0; k + 1 < Solution.size(); ++k)
            Game.Apply(Solution[k]);
        const int Before = static_cast<int>(Game.UndoCount());
        for (int k = Before; k < Steps; ++k)
            Game.Apply(k % 2 == Before % 2 ? Solution.back() : TMove::Remove(Solution.back().Col, Solution.back().Row));
        break;
    }
    case OneNewPuzzleAfterAnother:
    case OneNewPuzzleAfterAnother15: {
        const bool Large = Kind == OneNewPuzzleAfterAnother15;
        Game.LoadCase(0);  // the first puzzle of a game is no step: nothing comes before it
        for (int k = 0; k < Steps; ++k)
            Game.Load(LaidOut(Large ? 15 : 10, Large ? Board15x15()->Fleet() : skerrow::StandardFleet(),
                              1000u + static_cast<std::uint32_t>(k), "Hard #" + std::to_string(1000 + k)));
        break;
    }
    }
    if (Game.UndoCount() != static_cast<std::size_t>(Steps))
        throw std::logic_error("the steps did not all enter the history");
    return Game;
}

// Reading back a kept game of a long history and putting it on the board, as at start-up. Args:
// the kind of its steps (TLongHistory) and how many there are.
void BM_RestoreLongHistory(benchmark::State& State)
{
    const std::string Text =
        skerrow::SaveGame(LongHistory(static_cast<TLongHistory>(State.range(0)), static_cast<int>(State.range(1))));
    for (auto _ : State) {
        TGame Game(skerrow::TCaseList{skerrow::SampleCases()[0], Board15x15()});
        skerrow::RestoreGame(Game, Text);
        benchmark::DoNotOptimize(Game.UndoCount());
    }
    State.counters["kept_bytes"] = static_cast<double>(Text.size());
}
// The longest history kept, and one ten times as long, which a game kept before that bound or
// written elsewhere may hold: it is still read.
BENCHMARK(BM_RestoreLongHistory)
    ->ArgsProduct({{CruiserOnAndOff, ShipOnAndOff15, OneNewPuzzleAfterAnother, OneNewPuzzleAfterAnother15},
                   {static_cast<long>(skerrow::MaxKeptGameSteps), 10 * static_cast<long>(skerrow::MaxKeptGameSteps)}})
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
