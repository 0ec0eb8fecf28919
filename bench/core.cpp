// How long the rules and the game take, for what a person waits on: the menu decision at a click,
// one recomputation of the marks, a whole "Show me" replay (without its pause), a move with its
// change set, undo and redo; and what the history of a long game costs in memory.
//
//   build-core/bench/bench_core --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include "game/Game.h"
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

// A 15 x 15 puzzle with the fleet such boards commonly have (two ships of 5 squares, three of 4,
// four of 3, five of 2, six of 1), laid out by a fixed sequence of draws, every total told.
skerrow::TPuzzleDefPtr Board15x15()
{
    using namespace skerrow;
    constexpr int Side = 15;
    TPuzzleData Data;
    Data.Name = "15 x 15";
    Data.Width = Data.Height = Side;
    Data.Fleet = {5, 5, 4, 4, 4, 3, 3, 3, 3, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1};
    Data.ColTotals.assign(Side, 0);
    Data.RowTotals.assign(Side, 0);
    bool Near[Side + 2][Side + 2] = {};  // a part on the square or beside it, with a margin
    std::uint32_t Draw = 20240611;
    for (const int Length : Data.Fleet) {
        for (int Tries = 0;; ++Tries) {
            if (Tries > 100000)
                throw std::logic_error("the 15 x 15 fleet found no layout");
            Draw = Draw * 1664525u + 1013904223u;
            const bool Across = (Draw >> 8) & 1;
            const int Col = 1 + static_cast<int>((Draw >> 9) % Side), Row = 1 + static_cast<int>((Draw >> 17) % Side);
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

} // namespace

BENCHMARK_MAIN();
