// Timing for the engine's benchmarks that run over a set of puzzles or positions: each item on
// its own, its best time over the benchmark's iterations, then the spread over the items.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

namespace skerrow::bench {

// Times Work(i) for every i < Count and reports, in microseconds, the median, the 90th
// percentile and the slowest of the per-item best times. Skips with Empty when there is nothing.
inline void TimeEach(benchmark::State& State, std::size_t Count, const std::function<void(std::size_t)>& Work,
                     const char* Empty = "nothing to time")
{
    if (Count == 0) {
        State.SkipWithError(Empty);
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
    State.counters["p90_us"] = Best[std::min(Count - 1, Count * 9 / 10)];
    State.counters["max_us"] = Best.back();
    State.counters["puzzles"] = static_cast<double>(Count);
}

} // namespace skerrow::bench
