// How long the exact solver takes to settle each published puzzle (none, one or more solutions:
// Solve with a limit of 2), then the median, 90th percentile and worst over them all; puzzles with
// unknown totals that once took minutes; random 15 x 15 puzzles with half their totals unknown;
// and a check of a player's ships and notes on 15 x 15 positions (Agreeing).
//
//   cmake --build build/perf --target bench_solver
//   build/perf/bench/bench_solver --benchmark_repetitions=5
//
// The puzzles are read where they lie (SKERROW_PUBLISHED_PUZZLES, or the first argument left after
// Google Benchmark's own).
#include "engine/PuzzleCode.h"
#include "engine/Solver.h"
#include "engine/TextFormat.h"

#include "BenchPuzzles.h"
#include "TimeEach.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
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

// Puzzles with unknown totals: one column told, a few totals and a water, 25 one-square ships on
// 9 x 9 with nothing told, and a 15 x 15 board with two row totals unknown.
const char* const UnknownTotalCodes[] = {
    "10x10:-7--------/----------/",
    "10x10:-63--4--3-/2------611/zW",
    "9x9f1111111111111111111111111:---------/---------/",
    "15x15f554433322221111:312314326014432/-2715160403222-/",
};

void BM_SolveUnknownTotals(benchmark::State& State, TPuzzleDefPtr Def)
{
    TSolveResult Result;
    for (auto _ : State) {
        Result = Solve(*Def, 2);
        benchmark::DoNotOptimize(Result.Count);
    }
    State.counters["nodes"] = static_cast<double>(Result.Nodes);
    State.SetLabel(Result.Undecided ? "undecided" : Result.Count == 0 ? "none" : Result.Count == 1 ? "unique" : "many");
}

// 200 random 15 x 15 puzzles of the 15 x 15 fleet, each total unknown with a chance of one half,
// no givens.
const std::vector<TPuzzleDef>& Random15()
{
    static const std::vector<TPuzzleDef> Puzzles = [] {
        std::vector<TPuzzleDef> All;
        for (std::uint64_t Seed = 1; All.size() < 200; ++Seed) {
            TRandom R(Seed);
            if (const std::optional<bench::TLaid> Laid = bench::RandomLayout(R, 15, 15, bench::Fleet15()))
                All.emplace_back(bench::LaidPuzzle(R, *Laid, bench::Fleet15(), 50));
        }
        return All;
    }();
    return Puzzles;
}

void BM_SolveRandom15UnknownTotals(benchmark::State& State)
{
    const auto& Puzzles = Random15();
    int Undecided = 0;
    bench::TimeEach(State, Puzzles.size(), [&](std::size_t i) { Undecided += Solve(Puzzles[i], 2).Undecided; });
    State.counters["undecided"] = Undecided / static_cast<double>(State.iterations());
}

// A player's position on a 15 x 15 puzzle with one solution: about half its ships placed, one ship
// that is in no solution, water noted on eight squares and a ship part on four, two of the
// twelve notes wrong. Each ship is an item of its parts, each note one of its square.
struct TCheckPosition {
    TPuzzleDefPtr Def;
    std::vector<std::vector<TPlacement>> Ships, Notes;
};

std::vector<std::vector<TPlacement>> ShipParts(const TPuzzleDef& Def)
{
    std::vector<std::vector<TPlacement>> Ships;
    for (std::size_t i = 0; i < Def.Solution().size(); ++i) {
        const TPlacement& Front = Def.Solution()[i];
        const int n = Def.Fleet()[i];
        const bool East = Front.Kind != pkVFront;
        std::vector<TPlacement>& Parts = Ships.emplace_back();
        for (int k = 0; k < n; ++k)
            Parts.push_back({Front.Col + (East ? k : 0), Front.Row + (East ? 0 : k),
                             n == 1 ? pkSingle : k == 0 ? (East ? pkHFront : pkVFront) : k == n - 1 ? (East ? pkHLast : pkVLast) : pkMiddle});
    }
    return Ships;
}

const std::vector<TCheckPosition>& CheckPositions()
{
    static const std::vector<TCheckPosition> Positions = [] {
        std::vector<TCheckPosition> All;
        for (std::uint64_t Seed = 1; Seed <= 20; ++Seed) {
            const TPuzzleDefPtr Def = bench::UniquePuzzle(Seed, 15, 15, bench::Fleet15());
            const auto Ships = ShipParts(*Def);
            std::vector<std::vector<bool>> Part(15, std::vector<bool>(15, false));
            for (const auto& Ship : Ships)
                for (const TPlacement& Square : Ship)
                    Part[static_cast<std::size_t>(Square.Row - 1)][static_cast<std::size_t>(Square.Col - 1)] = true;
            for (int k = 0; k < 5; ++k) {
                TRandom R(Seed * 100 + static_cast<std::uint64_t>(k));
                TCheckPosition& Position = All.emplace_back(TCheckPosition{Def, {}, {}});
                for (const auto& Ship : Ships)
                    if (R.Chance(50))
                        Position.Ships.push_back(Ship);
                // A ship moved one square down from where the solution has it.
                std::vector<TPlacement> Moved = Ships[static_cast<std::size_t>(R.Below(static_cast<int>(Ships.size())))];
                if (Moved.back().Row < 15) {
                    for (TPlacement& Square : Moved)
                        ++Square.Row;
                    Position.Ships.push_back(Moved);
                }
                for (int Notes = 0; Notes < 12;) {
                    const int c = R.Below(15), r = R.Below(15);
                    const bool Ship = Part[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
                    const bool Wrong = Notes < 2, AsShip = Notes >= 2 && Notes < 6;
                    if (Ship != (AsShip != Wrong))
                        continue;
                    Position.Notes.push_back({{c + 1, r + 1, AsShip ? pkShipPart : pkWater}});
                    ++Notes;
                }
            }
        }
        return All;
    }();
    return Positions;
}

// The check: each ship against the solutions alone, then each note with the ships that are right.
void BM_Check15(benchmark::State& State)
{
    const auto& Positions = CheckPositions();
    int Wrong = 0;
    bench::TimeEach(State, Positions.size(), [&](std::size_t i) {
        const TCheckPosition& P = Positions[i];
        const std::vector<bool> Ships = Agreeing(*P.Def, {}, P.Ships);
        std::vector<TPlacement> Right;
        for (std::size_t s = 0; s < P.Ships.size(); ++s)
            if (Ships[s])
                Right.insert(Right.end(), P.Ships[s].begin(), P.Ships[s].end());
        const std::vector<bool> Notes = Agreeing(*P.Def, Right, P.Notes);
        Wrong += static_cast<int>(std::count(Ships.begin(), Ships.end(), false) + std::count(Notes.begin(), Notes.end(), false));
    });
    State.counters["wrong_per_position"] = Wrong / static_cast<double>(State.iterations() * Positions.size());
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
            if (R.error_occurred || !Puzzle.starts_with("BM_Solve/"))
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
    for (const char* Code : UnknownTotalCodes)
        benchmark::RegisterBenchmark(("BM_SolveUnknownTotals/" + std::string(Code)).c_str(), BM_SolveUnknownTotals,
                                     ReadPuzzleCode(Code))
            ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_SolveRandom15UnknownTotals", BM_SolveRandom15UnknownTotals)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    benchmark::RegisterBenchmark("BM_Check15", BM_Check15)->Unit(benchmark::kMillisecond)->Iterations(3);
    TSpread Reporter;
    benchmark::RunSpecifiedBenchmarks(&Reporter);
    benchmark::Shutdown();
}
