// How long the generator takes per puzzle, grade by grade and board by board (10 x 10 standard,
// and 6 x 6, 12 x 12 and 15 x 15 with their default fleets): the mean over a run of seeds, and the
// spread over many seeds (median, 99th percentile, slowest, and the slowest over the median).
//
//   cmake -S . -B build/perf -G Ninja -DCMAKE_BUILD_TYPE=Release -DSKERROW_BUILD_TESTS=OFF -DSKERROW_BUILD_UI=OFF
//   cmake --build build/perf --target bench_generator && build/perf/bench/bench_generator
//
// The arguments of each benchmark are the grade (1 Easy .. 4 Expert) and the board's side.
// SKERROW_BENCH_SEEDS changes the number of seeds of the spread (1000 at 10 x 10, 200 on the
// other boards). The memory of a run:
//   /usr/bin/time -v build/perf/bench/bench_generator --benchmark_filter=Spread/4/10
#include "engine/Generator.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

namespace {

using namespace skerrow;

TGrade GradeOf(const benchmark::State& State) { return static_cast<TGrade>(State.range(0)); }
TBoardPlan BoardOf(const benchmark::State& State)
{
    const int Side = static_cast<int>(State.range(1));
    return DefaultPlan(Side, Side);
}

void Label(benchmark::State& State)
{
    const int Side = static_cast<int>(State.range(1));
    State.SetLabel(std::string(GradeName(GradeOf(State))) + " " + std::to_string(Side) + "x" + std::to_string(Side));
}

void BM_Generate(benchmark::State& State)
{
    const TBoardPlan Board = BoardOf(State);
    std::uint64_t Seed = 0;
    for (auto _ : State)
        benchmark::DoNotOptimize(Generate(GradeOf(State), Seed++, Board));
    Label(State);
}
BENCHMARK(BM_Generate)->ArgsProduct({{1, 2, 3, 4}, {10, 15}})->Unit(benchmark::kMillisecond);

// Seeds 0 .. n - 1 once each, every one timed on its own.
void BM_Spread(benchmark::State& State)
{
    const TBoardPlan Board = BoardOf(State);
    const char* Text = std::getenv("SKERROW_BENCH_SEEDS");
    const std::uint64_t Seeds = Text && *Text ? std::strtoull(Text, nullptr, 10) : Board.Width == 10 ? 1000 : 200;
    std::vector<double> Ms;
    for (auto _ : State)
        for (std::uint64_t Seed = 0; Seed < Seeds; ++Seed) {
            const auto Start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(Generate(GradeOf(State), Seed, Board));
            Ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Start).count());
        }
    std::sort(Ms.begin(), Ms.end());
    const double Median = Ms[(Ms.size() - 1) / 2];
    State.counters["median_ms"] = Median;
    State.counters["p99_ms"] = Ms[std::min(Ms.size() - 1, Ms.size() * 99 / 100)];
    State.counters["max_ms"] = Ms.back();
    State.counters["max_over_median"] = Ms.back() / Median;
    Label(State);
}
BENCHMARK(BM_Spread)->ArgsProduct({{1, 2, 3, 4}, {10, 6, 12, 15}})->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
