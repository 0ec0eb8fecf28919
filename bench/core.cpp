// How long the rules take, for the three things a person waits on: the menu decision at a click,
// one recomputation of the marks, and a whole "Show me" replay (without its pause).
//
//   build-core/bench/bench_core --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include "model/Puzzle.h"

#include <benchmark/benchmark.h>

namespace {

using skerrow::TPuzzle;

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

void BM_MarkUnavailable(benchmark::State& State)
{
    TPuzzle Puzzle;
    Puzzle.LoadCase(static_cast<int>(State.range(0)));
    for (auto _ : State) {
        Puzzle.MarkUnavailable();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MarkUnavailable)->Arg(0)->Arg(1);

// ShowMeBtnClick's work: load, then every stored ship through the player's rules.
void BM_Replay(benchmark::State& State)
{
    TPuzzle Puzzle;
    const int Case = static_cast<int>(State.range(0));
    for (auto _ : State) {
        Puzzle.LoadCase(Case);
        for (int i = 0; i < static_cast<int>(Puzzle.Ships().size()); ++i) {
            const skerrow::TShiprec& Ship = Puzzle.Ships()[static_cast<std::size_t>(i)];
            for (const skerrow::TPlacement& P : Ship.Solution) {
                const char Dir = P.Kind == skerrow::pkHFront   ? 'H'
                                 : P.Kind == skerrow::pkVFront ? 'V'
                                                               : '?';
                if (!Puzzle.CanPlace(P.Col, P.Row, Ship, Dir)) {
                    State.SkipWithError("a stored ship was refused");
                    return;
                }
                Puzzle.PlaceShip(P.Col, P.Row, Ship, Dir);
                Puzzle.MarkUnavailable();
                Puzzle.AdjustAvailable(i, -1);
            }
        }
        benchmark::DoNotOptimize(Puzzle.State());
    }
}
BENCHMARK(BM_Replay)->Arg(0)->Arg(1);

} // namespace

BENCHMARK_MAIN();
