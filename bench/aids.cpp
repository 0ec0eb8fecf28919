// How long a hint takes from a player's position: thousands of mid-game positions of generated
// puzzles of each grade (some of the solution's ships placed, chosen at random), each timed on its
// own; the benchmark reports the median and the slowest per grade as counters, in microseconds.
// Then, at 15 x 15, each press of H up the hint ladder (three hints deep, three rungs each) and
// Game ▸ Check with the solver, from positions with ships and pencil notes, right and wrong.
//
//   build/perf/bench/bench_aids
#include "engine/Generator.h"
#include "game/Aids.h"
#include "game/HintTrail.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>

namespace {

using namespace skerrow;

std::vector<TGame> MidGamePositions(TGrade Grade, int Puzzles, int PerPuzzle)
{
    std::mt19937_64 Rng(static_cast<std::uint64_t>(Grade) * 7919);
    std::vector<TGame> Positions;
    for (int p = 0; p < Puzzles; ++p) {
        const TPuzzleDefPtr Def = Generate(Grade, 1000 + static_cast<std::uint64_t>(p));
        for (int k = 0; k < PerPuzzle; ++k) {
            TGame& Game = Positions.emplace_back();
            Game.Load(Def);
            for (const TMove& Ship : Game.SolutionMoves())
                if (Rng() % 2 == 0)
                    Game.Apply(Ship);
        }
    }
    return Positions;
}

void BM_HintFromMidGamePositions(benchmark::State& State)
{
    const auto Grade = static_cast<TGrade>(State.range(0));
    const std::vector<TGame> Positions = MidGamePositions(Grade, 40, 30);
    std::vector<double> Micros;
    for (auto _ : State) {
        Micros.clear();
        for (const TGame& Game : Positions) {
            const auto Start = std::chrono::steady_clock::now();
            const THint Hint = NextHint(Game.Puzzle());
            const auto End = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(Hint.Kind);
            Micros.push_back(std::chrono::duration<double, std::micro>(End - Start).count());
        }
    }
    std::sort(Micros.begin(), Micros.end());
    State.counters["positions"] = static_cast<double>(Micros.size());
    State.counters["median_us"] = Micros[Micros.size() / 2];
    State.counters["max_us"] = Micros.back();
    State.SetLabel(GradeName(Grade));
}
BENCHMARK(BM_HintFromMidGamePositions)
    ->DenseRange(static_cast<int>(TGrade::Easy), static_cast<int>(TGrade::Expert))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Positions at 15 x 15: some of the solution's ships placed, and pencil notes on some squares,
// most of them right and some wrong.
std::vector<TGame> LargePositions(TGrade Grade, int Puzzles, int PerPuzzle)
{
    std::mt19937_64 Rng(static_cast<std::uint64_t>(Grade) * 104729);
    std::vector<TGame> Positions;
    for (int p = 0; p < Puzzles; ++p) {
        const TPuzzleDefPtr Def = Generate(Grade, 500 + static_cast<std::uint64_t>(p), DefaultPlan(15, 15));
        for (int k = 0; k < PerPuzzle; ++k) {
            TGame& Game = Positions.emplace_back();
            Game.Load(Def);
            for (const TMove& Ship : Game.SolutionMoves())
                if (Rng() % 2 == 0)
                    Game.Apply(Ship);
            for (int n = 0; n < 12; ++n) {
                const int Col = 1 + static_cast<int>(Rng() % 15), Row = 1 + static_cast<int>(Rng() % 15);
                Game.Apply(TMove::Pencil(Col, Row, Rng() % 3 == 0 ? TPencil::Ship : TPencil::Water));
            }
        }
    }
    return Positions;
}

void Report(benchmark::State& State, std::vector<double>& Micros, TGrade Grade)
{
    std::sort(Micros.begin(), Micros.end());
    State.counters["timed"] = static_cast<double>(Micros.size());
    State.counters["median_us"] = Micros[Micros.size() / 2];
    State.counters["max_us"] = Micros.back();
    State.SetLabel(std::string(GradeName(Grade)) + " 15x15");
}

void BM_LadderRungsAt15(benchmark::State& State)
{
    const auto Grade = static_cast<TGrade>(State.range(0));
    const std::vector<TGame> Positions = LargePositions(Grade, 6, 20);
    std::vector<double> Micros;
    for (auto _ : State) {
        Micros.clear();
        for (const TGame& Game : Positions) {
            THintTrail Trail;
            for (int Press = 0; Press < 9; ++Press) {
                const auto Start = std::chrono::steady_clock::now();
                const TAsked Asked = Trail.Ask(Game.Puzzle());
                const auto End = std::chrono::steady_clock::now();
                benchmark::DoNotOptimize(Asked.Text.size());
                Micros.push_back(std::chrono::duration<double, std::micro>(End - Start).count());
            }
        }
    }
    Report(State, Micros, Grade);
}
BENCHMARK(BM_LadderRungsAt15)
    ->DenseRange(static_cast<int>(TGrade::Easy), static_cast<int>(TGrade::Expert))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_CheckAt15(benchmark::State& State)
{
    const auto Grade = static_cast<TGrade>(State.range(0));
    const std::vector<TGame> Positions = LargePositions(Grade, 6, 20);
    std::vector<double> Micros;
    for (auto _ : State) {
        Micros.clear();
        for (const TGame& Game : Positions) {
            const auto Start = std::chrono::steady_clock::now();
            const TCheck Check = CheckPosition(Game.Puzzle(), Game.PencilNotes());
            const auto End = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(Check.Text.size());
            Micros.push_back(std::chrono::duration<double, std::micro>(End - Start).count());
        }
    }
    Report(State, Micros, Grade);
}
BENCHMARK(BM_CheckAt15)
    ->DenseRange(static_cast<int>(TGrade::Easy), static_cast<int>(TGrade::Expert))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
