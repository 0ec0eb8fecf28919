// How long the logical solver takes: the grader over the published puzzles, the quick grade the
// generator calls, both again on the unique published puzzles that need search (given their
// solution, as the tool's grade has it; the grade also as the first on its thread), and the next
// step, with its words, from a player's mid-game position, on the published puzzles and on
// 15 x 15 ones.
//
//   cmake -S . -B build/perf -G Ninja -DCMAKE_BUILD_TYPE=Release -DSKERROW_BUILD_TESTS=OFF -DSKERROW_BUILD_UI=OFF
//   cmake --build build/perf --target bench_logic && build/perf/bench/bench_logic
//
// The *Published benchmarks time every puzzle of the published file on its own and report, per
// puzzle, the best of the runs: the median and the slowest over the file (median_us, max_us).
#include "engine/Logic.h"
#include "engine/Solver.h"
#include "engine/TextFormat.h"

#include "BenchPuzzles.h"
#include "TimeEach.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

namespace {

using namespace skerrow;

const std::vector<TPuzzleDefPtr>& Published()
{
    static const std::vector<TPuzzleDefPtr> Puzzles =
        std::filesystem::exists(SKERROW_PUBLISHED_PUZZLES) ? ReadPuzzleFile(SKERROW_PUBLISHED_PUZZLES)
                                                            : std::vector<TPuzzleDefPtr>{};
    return Puzzles;
}

void TimeEach(benchmark::State& State, std::size_t Count, const std::function<void(std::size_t)>& Work)
{
    bench::TimeEach(State, Count, Work, "no published puzzles at " SKERROW_PUBLISHED_PUZZLES);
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

// The unique published puzzles that reasoning alone cannot finish, each with its solution.
const std::vector<TPuzzleDefPtr>& SearchNeeding()
{
    static const std::vector<TPuzzleDefPtr> Puzzles = [] {
        std::vector<TPuzzleDefPtr> Found;
        for (const std::string& Path : {std::string(SKERROW_PUBLISHED_PUZZLES), std::string(SKERROW_OTHER_PUZZLES)}) {
            if (!std::filesystem::exists(Path))
                continue;
            for (const TPuzzleDefPtr& Def : ReadPuzzleFile(Path)) {
                const TSolveResult Solved = Solve(*Def, 2);
                if (Solved.Count != 1 || QuickGrade(*Def) != TGrade::Search)
                    continue;
                TPuzzleData Data = Def->Data();
                Data.Solution = Solved.Solutions.front();
                Found.push_back(MakePuzzle(std::move(Data)));
            }
        }
        return Found;
    }();
    return Puzzles;
}

void BM_GradeSearchNeeding(benchmark::State& State)
{
    const auto& Puzzles = SearchNeeding();
    TimeEach(State, Puzzles.size(), [&](std::size_t i) { benchmark::DoNotOptimize(Grade(*Puzzles[i])); });
}
BENCHMARK(BM_GradeSearchNeeding)->Unit(benchmark::kMillisecond);

// The same puzzles, each graded on a thread of its own, whose tables of lines are still empty: a
// first grade, as the tool's is (the thread's start and end included, some tens of microseconds).
void BM_FirstGradeSearchNeeding(benchmark::State& State)
{
    const auto& Puzzles = SearchNeeding();
    TimeEach(State, Puzzles.size(), [&](std::size_t i) {
        std::thread([&] { benchmark::DoNotOptimize(Grade(*Puzzles[i])); }).join();
    });
}
BENCHMARK(BM_FirstGradeSearchNeeding)->Unit(benchmark::kMillisecond);

void BM_QuickGradeSearchNeeding(benchmark::State& State)
{
    const auto& Puzzles = SearchNeeding();
    TimeEach(State, Puzzles.size(), [&](std::size_t i) { benchmark::DoNotOptimize(QuickGrade(*Puzzles[i])); });
}
BENCHMARK(BM_QuickGradeSearchNeeding)->Unit(benchmark::kMillisecond);

// A player half-way through: every square the grader's first half of steps decides, known to a
// fresh solver as a player's crosses and parts. Timed: the solver built on that position and its
// next step with its words, as a hint asks for.
struct TPosition {
    TPuzzleDefPtr Def;
    std::vector<TPlacement> Known;
};

TPosition HalfWay(const TPuzzleDefPtr& Def)
{
    const TGradeResult Result = Grade(*Def);
    TPosition Position{Def, {}};
    for (std::size_t s = 0; s < Result.Steps.size() / 2; ++s) {
        for (const TPlacement& Water : Result.Steps[s].Water)
            Position.Known.push_back(Water);
        for (const TPlacement& Ship : Result.Steps[s].Ship)
            Position.Known.push_back(Ship);
    }
    return Position;
}

const std::vector<TPosition>& MidGamePositions()
{
    static const std::vector<TPosition> Positions = [] {
        std::vector<TPosition> All;
        for (const TPuzzleDefPtr& Def : Published())
            All.push_back(HalfWay(Def));
        return All;
    }();
    return Positions;
}

// 40 puzzles of 15 x 15 with the 15 x 15 fleet, one solution each, and every total told.
const std::vector<TPosition>& MidGamePositions15()
{
    static const std::vector<TPosition> Positions = [] {
        std::vector<TPosition> All;
        for (std::uint64_t Seed = 1; Seed <= 40; ++Seed)
            All.push_back(HalfWay(bench::UniquePuzzle(Seed, 15, 15, bench::Fleet15())));
        return All;
    }();
    return Positions;
}

void NextStep(benchmark::State& State, const std::vector<TPosition>& Positions)
{
    TimeEach(State, Positions.size(), [&](std::size_t i) {
        TLogicSolver Solver(*Positions[i].Def);
        for (const TPlacement& Square : Positions[i].Known)
            Solver.Know(Square.Col, Square.Row, Square.Kind);
        benchmark::DoNotOptimize(Solver.Next());
    });
}

void BM_NextStepMidGame(benchmark::State& State) { NextStep(State, MidGamePositions()); }
BENCHMARK(BM_NextStepMidGame)->Unit(benchmark::kMillisecond);

void BM_NextStepMidGame15(benchmark::State& State) { NextStep(State, MidGamePositions15()); }
BENCHMARK(BM_NextStepMidGame15)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
