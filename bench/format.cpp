// How long the puzzle formats take: reading the published file's text whole, and writing, coding
// and reading back its puzzles one by one (times per puzzle).
//
//   cmake --build build/perf --target bench_format
//   build/perf/bench/bench_format --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
//
// The puzzles are read where they lie (SKERROW_PUBLISHED_PUZZLES).
#include "engine/PuzzleCode.h"
#include "engine/TextFormat.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using namespace skerrow;

// The published file's text, or "" when it is absent (every benchmark then says so and skips).
const std::string& PublishedText()
{
    static const std::string Text = [] {
        std::ifstream In(SKERROW_PUBLISHED_PUZZLES, std::ios::binary);
        std::ostringstream Out;
        Out << In.rdbuf();
        return Out.str();
    }();
    return Text;
}

const std::vector<TPuzzleDefPtr>& Published()
{
    static const auto Puzzles = PublishedText().empty() ? std::vector<TPuzzleDefPtr>{}
                                                        : ReadPuzzleText(PublishedText(), "published");
    return Puzzles;
}

bool Skipped(benchmark::State& State)
{
    if (!Published().empty())
        return false;
    State.SkipWithError("no published puzzles at " SKERROW_PUBLISHED_PUZZLES);
    return true;
}

// Runs Work on each published puzzle in turn; the time is per puzzle.
template <typename TWork>
void PerPuzzle(benchmark::State& State, TWork Work)
{
    if (Skipped(State))
        return;
    std::size_t i = 0;
    for (auto _ : State) {
        Work(*Published()[i]);
        i = (i + 1) % Published().size();
    }
    State.SetItemsProcessed(State.iterations());
}

void BM_ReadFile(benchmark::State& State)
{
    if (Skipped(State))
        return;
    for (auto _ : State)
        benchmark::DoNotOptimize(ReadPuzzleText(PublishedText(), "published"));
    State.SetItemsProcessed(State.iterations() * static_cast<std::int64_t>(Published().size()));
}
BENCHMARK(BM_ReadFile);

void BM_WritePuzzle(benchmark::State& State)
{
    PerPuzzle(State, [](const TPuzzleDef& Def) { benchmark::DoNotOptimize(WritePuzzle(Def)); });
}
BENCHMARK(BM_WritePuzzle);

void BM_PuzzleCode(benchmark::State& State)
{
    PerPuzzle(State, [](const TPuzzleDef& Def) { benchmark::DoNotOptimize(PuzzleCode(Def)); });
}
BENCHMARK(BM_PuzzleCode);

void BM_ReadPuzzleCode(benchmark::State& State)
{
    if (Skipped(State))
        return;
    std::vector<std::string> Codes;
    for (const auto& Def : Published())
        Codes.push_back(PuzzleCode(*Def));
    std::size_t i = 0;
    for (auto _ : State) {
        benchmark::DoNotOptimize(ReadPuzzleCode(Codes[i]));
        i = (i + 1) % Codes.size();
    }
    State.SetItemsProcessed(State.iterations());
}
BENCHMARK(BM_ReadPuzzleCode);

} // namespace

BENCHMARK_MAIN();
