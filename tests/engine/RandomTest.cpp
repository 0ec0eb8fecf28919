// The generator's random numbers: the published SplitMix64 sequence, ranges that reach every value
// and no other, and a shuffle that is the same for a seed everywhere.
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

namespace skerrow {
namespace {

TEST(Random, FollowsTheSplitMix64Sequence)
{
    TRandom Zero(0);
    EXPECT_EQ(Zero.Next(), 0xe220a8397b1dcdafu);
    EXPECT_EQ(Zero.Next(), 0x6e789e6aa1b965f4u);
    EXPECT_EQ(Zero.Next(), 0x06c45d188009454fu);
    TRandom Other(1234567);
    EXPECT_EQ(Other.Next(), 6457827717110365317u);
    EXPECT_EQ(Other.Next(), 3203168211198807973u);
    EXPECT_EQ(Other.Next(), 9817491932198370423u);
}

TEST(Random, BelowReachesEveryNumberOfItsRangeAndNoOther)
{
    TRandom R(7);
    for (int Bound : {1, 2, 3, 10, 97}) {
        std::vector<int> Seen(static_cast<std::size_t>(Bound));
        for (int i = 0; i < 100 * Bound; ++i) {
            const int x = R.Below(Bound);
            ASSERT_GE(x, 0);
            ASSERT_LT(x, Bound);
            ++Seen[static_cast<std::size_t>(x)];
        }
        EXPECT_EQ(std::count(Seen.begin(), Seen.end(), 0), 0) << "bound " << Bound;
    }
}

TEST(Random, ShufflesTheSameWayForASeed)
{
    std::vector<int> Items(10);
    std::iota(Items.begin(), Items.end(), 0);
    TRandom R(42);
    R.Shuffle(Items);
    std::vector<int> Sorted = Items;
    std::sort(Sorted.begin(), Sorted.end());
    EXPECT_EQ(Sorted, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // The order this seed gives: a change here changes every generated puzzle.
    EXPECT_EQ(Items, (std::vector<int>{0, 9, 5, 8, 6, 4, 7, 2, 1, 3}));
}

} // namespace
} // namespace skerrow
