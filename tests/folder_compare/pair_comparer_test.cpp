/*
 * Checks PairComparer, built from a pair count and a function that gives one pair's result, which
 * Result then hands back by index. Results must arrive in index order whichever thread computed
 * them, an exception thrown for a pair must reach the caller when that pair is asked for, and
 * destroying the comparer early must wait only for the pair under way.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "folder_compare/pair_comparer.h"

namespace {

// A pair's result is its index times three, after a pause that varies, so
// that the two threads overtake each other.
int SlowResult(size_t index, std::vector<char>& scratch)
{
    scratch.resize(16);
    // The pause of (index * 37) % 200 microseconds varies from pair to pair, so neighbouring pairs
    // finish out of order.
    std::this_thread::sleep_for(std::chrono::microseconds((index * 37) % 200));
    return static_cast<int>(index * 3);
}

}  // namespace

TEST(PairComparerTest, ResultsComeInOrderWhicheverThreadComparedThem)
{
    // The counts cover no pairs, a single pair, and enough pairs for the threads to overtake each
    // other.
    for (size_t count : {0u, 1u, 2u, 101u}) {
        std::atomic<int> compared{0};
        PairComparer comparer(count, [&](size_t index, std::vector<char>& scratch) {
            ++compared;
            return SlowResult(index, scratch);
        });
        for (size_t i = 0; i < count; ++i)
            ASSERT_EQ(comparer.Result(i), static_cast<int>(i * 3)) << "pair " << i << " of " << count;
        EXPECT_EQ(compared.load(), static_cast<int>(count));
    }
}

TEST(PairComparerTest, AFailureGoesOutWhenItsPairIsAskedFor)
{
    std::atomic<int> attempts{0};
    PairComparer comparer(20, [&](size_t index, std::vector<char>& scratch) {
        if (index == 7) {
            ++attempts;
            throw std::runtime_error("unreadable");
        }
        return SlowResult(index, scratch);
    });
    for (size_t i = 0; i < 7; ++i)
        EXPECT_EQ(comparer.Result(i), static_cast<int>(i * 3));
    EXPECT_THROW(comparer.Result(7), std::runtime_error);
    EXPECT_EQ(comparer.Result(8), 24);
    // Pair 7 throws once when computed ahead and once more when asked for, and pair 8 still gives
    // 8 * 3 = 24.
    EXPECT_EQ(attempts.load(), 2);  // once ahead, once in its turn
}

TEST(PairComparerTest, LeavingEarlyWaitsOnlyForThePairUnderWay)
{
    std::atomic<int> compared{0};
    {
        PairComparer comparer(10000, [&](size_t index, std::vector<char>& scratch) {
            ++compared;
            return SlowResult(index, scratch);
        });
        EXPECT_EQ(comparer.Result(0), 0);
    }
    const int atEnd = compared.load();
    EXPECT_LT(atEnd, 10000);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // No comparison starts after the comparer is destroyed.
    EXPECT_EQ(compared.load(), atEnd);  // the helper has ended
}
