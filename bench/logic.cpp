// How long the logical solver takes: the grader with its sentences over the published puzzles, the
// quick grade the generator calls, and the next step from a player's mid-game position.
//
//   cmake -S . -B build/perf -G Ninja -DCMAKE_BUILD_TYPE=Release -DSKERROW_BUILD_TESTS=OFF -DSKERROW_BUILD_UI=OFF
//   cmake --build build/perf --target bench_logic && build/perf/bench/bench_logic
//
// The *Published benchmarks time every puzzle of the published file on its own and report, per
// puzzle, the best of the runs: the median and the slowest over the file (median_us, max_us).
#include "engine/Logic.h"
#include "engine/TextFormat.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>

namespace {

using namespace skerrow;

const std::vector<TPuzzleDefPtr>& Published()
{
    static const std::vector<TPuzzleDefPtr> Puzzles =
        std::filesystem::exists(SKERROW_PUBLISHED_PUZZLES) ? ReadPuzzleFile(SKERROW_PUBLISHED_PUZZLES)
                                                            : std::vector<TPuzzleDefPtr>{};
    return Puzzles;
}

// Times Work(i) for every i < Count, each on its own, and reports the median and the slowest of
// the per-item best times.
void TimeEach(benchmark::State& State, std::size_t Count, const std::function<void(std::size_t)>& Work)
{
    if (Count == 0) {
        State.SkipWithError("no published puzzles at " SKERROW_PUBLISHED_PUZZLES);
        return;
    }
    std::vector<double> Best(Count, 1e30);
    for (auto _ : State)
        for (std::size_t i = 0; i < Count; ++i) {
            const auto Start = std::chrono::steady_clock::now();
            Work(i);
            const std::chrono::duration<double, std::micro> Took = std::chrono::steady_clock::now() - Start;
            Best[i] = std::min(Best[i], Took.count());
        }
    std::sort(Best.begin(), Best.end());
    State.counters["median_us"] = Best[Count / 2];
    State.counters["max_us"] = Best.back();
    State.counters["puzzles"] = static_cast<double>(Count);
}

void BM_GradePublished(benchmark::State& State)
{
    const auto& Puzzles = Published();
    TimeEach(State, Puzzles.size(), [&](std::size_t i) { benchmark::DoNotOptimize(Grade(*Puzzles[i])); });
}
BENCHMARK(BM_GradePublished)->Unit(benchmark::kMillisecond);

void BM_QuickGradePublished(benchmark::State& State)
{
    const auto& Puzzles = Published();
    TimeEach(State, Puzzles.size(), [&](std::size_t i) { benchmark::DoNotOptimize(QuickGrade(*Puzzles[i])); });
}
BENCHMARK(BM_QuickGradePublished)->Unit(benchmark::kMillisecond);

// A player half-way through: every square the grader's first half of steps decides, known to a
// fresh solver as a player's crosses and parts. Timed: the solver built on that position and its
// next step, as a hint asks for.
struct TPosition {
    TPuzzleDefPtr Def;
    std::vector<TPlacement> Known;
};

const std::vector<TPosition>& MidGamePositions()
{
    static const std::vector<TPosition> Positions = [] {
        std::vector<TPosition> All;
        for (const TPuzzleDefPtr& Def : Published()) {
            const TGradeResult Result = Grade(*Def);
            TPosition Position{Def, {}};
            for (std::size_t s = 0; s < Result.Steps.size() / 2; ++s) {
                for (const TPlacement& Water : Result.Steps[s].Water)
                    Position.Known.push_back(Water);
                for (const TPlacement& Ship : Result.Steps[s].Ship)
                    Position.Known.push_back(Ship);
            }
            All.push_back(std::move(Position));
        }
        return All;
    }();
    return Positions;
}

void BM_NextStepMidGame(benchmark::State& State)
{
    const auto& Positions = MidGamePositions();
    TimeEach(State, Positions.size(), [&](std::size_t i) {
        TLogicSolver Solver(*Positions[i].Def);
        for (const TPlacement& Square : Positions[i].Known)
            Solver.Know(Square.Col, Square.Row, Square.Kind);
        benchmark::DoNotOptimize(Solver.Next());
    });
}
BENCHMARK(BM_NextStepMidGame)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
