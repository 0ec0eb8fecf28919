// How long the puzzle formats take: reading the published file's text whole, and writing, coding
// and reading back its puzzles one by one (times per puzzle); and reading a collection of 1,000
// generated puzzles in each format that holds several (time per collection).
//
//   cmake --build build/perf --target bench_format
//   build/perf/bench/bench_format --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
//
// The published puzzles are read where they lie (SKERROW_PUBLISHED_PUZZLES).
#include "engine/Generator.h"
#include "engine/PuzzleCode.h"
#include "engine/TextFormat.h"
#include "engine/formats/Exchange.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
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

constexpr int CollectionSize = 1000;

// 250 generated puzzles of every grade, four times over: those without a given ship part of
// unknown kind, which the janko.at blocks and the course's format have no symbol for.
const std::vector<TPuzzleDefPtr>& Collection()
{
    static const auto Puzzles = [] {
        std::vector<TPuzzleDefPtr> Made;
        const TGrade Grades[] = {TGrade::Easy, TGrade::Medium, TGrade::Hard, TGrade::Expert};
        for (std::uint64_t Seed = 1; Made.size() < CollectionSize / 4; ++Seed) {
            auto Def = Generate(Grades[Seed % 4], Seed);
            if (std::none_of(Def->Givens().begin(), Def->Givens().end(),
                             [](const TPlacement& Given) { return Given.Kind == pkShipPart; }))
                Made.push_back(std::move(Def));
        }
        std::vector<TPuzzleDefPtr> All;
        for (int Round = 0; Round < 4; ++Round)
            All.insert(All.end(), Made.begin(), Made.end());
        return All;
    }();
    return Puzzles;
}

// The collection in the course's test format, which the engine reads and does not write.
std::string CourseCollection()
{
    std::string Text;
    for (const auto& Def : Collection()) {
        Text += "ROW";
        for (const int Total : Def->RowTotals())
            Text += '\t' + std::to_string(Total);
        Text += "\nCOLUMN";
        for (const int Total : Def->ColTotals())
            Text += '\t' + std::to_string(Total);
        Text += '\n' + std::to_string(Def->Givens().size()) + '\n';
        for (const TPlacement& Given : Def->Givens())
            Text += "HINT\t" + std::to_string(Given.Row - 1) + '\t' + std::to_string(Given.Col - 1) + '\t' +
                    "LRTBMC W "[Given.Kind] + '\n';
    }
    return Text;
}

// Reads the whole collection in one format (Format < 0: the course's) per iteration.
void BM_ReadCollection(benchmark::State& State, int Format)
{
    static std::map<int, std::string> Texts;
    if (!Texts.count(Format))
        Texts[Format] = Format < 0 ? CourseCollection()
                                   : WritePuzzlesAs(static_cast<TPuzzleFormat>(Format), Collection());
    const std::string& Text = Texts[Format];
    if (ReadPuzzleText(Text, "collection").size() != static_cast<std::size_t>(CollectionSize)) {
        State.SkipWithError("the collection does not read back whole");
        return;
    }
    for (auto _ : State)
        benchmark::DoNotOptimize(ReadPuzzleText(Text, "collection"));
    State.SetItemsProcessed(State.iterations() * CollectionSize);
    State.SetBytesProcessed(State.iterations() * static_cast<std::int64_t>(Text.size()));
}
BENCHMARK_CAPTURE(BM_ReadCollection, skerrow, static_cast<int>(TPuzzleFormat::Skerrow))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadCollection, code, static_cast<int>(TPuzzleFormat::Code))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadCollection, puzzlink, static_cast<int>(TPuzzleFormat::PuzzLink))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadCollection, boats, static_cast<int>(TPuzzleFormat::Boats))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadCollection, janko, static_cast<int>(TPuzzleFormat::Janko))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadCollection, course, -1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
