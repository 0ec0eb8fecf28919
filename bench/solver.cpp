// How long the exact solver takes to settle each published puzzle (none, one or more solutions:
// Solve with a limit of 2), then the median, 90th percentile and worst over them all.
//
//   cmake --build build/perf --target bench_solver
//   build/perf/bench/bench_solver --benchmark_repetitions=5
//
// The puzzles are read where they lie (SKERROW_PUBLISHED_PUZZLES, or the first argument left after
// Google Benchmark's own).
#include "engine/Solver.h"
#include "engine/TextFormat.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace skerrow;

void BM_Solve(benchmark::State& State, TPuzzleDefPtr Def)
{
    int Count = 0;
    for (auto _ : State) {
        // Not DoNotOptimize(Count = ...): with GCC, the library's register-or-memory constraint
        // on an assignment's result leaves Count undefined.
        Count = Solve(*Def, 2).Count;
        benchmark::DoNotOptimize(Count);
    }
    State.SetLabel(Count == 0 ? "none" : Count == 1 ? "unique" : "many");
}

// The console's table, and then the spread over the puzzles, each puzzle by the median of its
// repetitions (Google Benchmark's own median when it reports aggregates only).
class TSpread : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& Runs) override
    {
        ConsoleReporter::ReportRuns(Runs);
        for (const Run& R : Runs) {
            const std::string Puzzle = R.run_name.function_name + R.run_name.args;
            if (R.error_occurred)
                continue;
            if (R.run_type == Run::RT_Iteration)
                Times[Puzzle].push_back(R.GetAdjustedRealTime());
            else if (R.aggregate_name == "median")
                Medians[Puzzle] = R.GetAdjustedRealTime();
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (auto& [Puzzle, Repeats] : Times) {
            std::sort(Repeats.begin(), Repeats.end());
            Medians.try_emplace(Puzzle, Repeats[Repeats.size() / 2]);
        }
        std::vector<double> PerPuzzle;
        for (const auto& [Puzzle, Median] : Medians)
            PerPuzzle.push_back(Median);
        if (PerPuzzle.empty())
            return;
        std::sort(PerPuzzle.begin(), PerPuzzle.end());
        const std::size_t n = PerPuzzle.size();
        std::printf("\n%zu puzzles, microseconds per Solve: median %.2f, 90th percentile %.2f, worst %.2f\n", n,
                    PerPuzzle[(n - 1) / 2], PerPuzzle[std::min(n - 1, n * 9 / 10)], PerPuzzle.back());
    }

private:
    std::map<std::string, std::vector<double>> Times;  // by puzzle, one per repetition
    std::map<std::string, double> Medians;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    const std::string Path = argc > 1 ? argv[1] : SKERROW_PUBLISHED_PUZZLES;
    if (!std::filesystem::exists(Path)) {
        std::fprintf(stderr, "no published puzzles at %s\n", Path.c_str());
        return 1;
    }
    for (const TPuzzleDefPtr& Def : ReadPuzzleFile(Path))
        benchmark::RegisterBenchmark(("BM_Solve/" + Def->Name()).c_str(), BM_Solve, Def)
            ->Unit(benchmark::kMicrosecond);
    TSpread Reporter;
    benchmark::RunSpecifiedBenchmarks(&Reporter);
    benchmark::Shutdown();
}
