// The generator's random numbers: SplitMix64, with the program's own reduction to a range and its
// own shuffle, so that a seed gives the same numbers with every compiler and standard library (the
// standard distributions and std::shuffle may differ between them).
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace skerrow {

class TRandom {
public:
    explicit TRandom(std::uint64_t Seed) : State(Seed) {}

    std::uint64_t Next()
    {
        std::uint64_t z = (State += 0x9e3779b97f4a7c15u);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
        return z ^ (z >> 31);
    }

    // A number from 0 to Bound - 1 (Bound > 0), each as likely: draws that would favour the low
    // numbers are drawn again.
    int Below(int Bound)
    {
        const auto n = static_cast<std::uint64_t>(Bound);
        const std::uint64_t Biased = (0 - n) % n;  // 2^64 mod n
        for (;;)
            if (const std::uint64_t x = Next(); x >= Biased)
                return static_cast<int>(x % n);
    }

    // Whether a draw falls within Percent of a hundred.
    bool Chance(int Percent) { return Below(100) < Percent; }

    // Fisher-Yates, from the last item down.
    template <class T> void Shuffle(std::vector<T>& Items)
    {
        for (std::size_t i = Items.size(); i > 1; --i)
            std::swap(Items[i - 1], Items[static_cast<std::size_t>(Below(static_cast<int>(i)))]);
    }

private:
    std::uint64_t State;
};

} // namespace skerrow
