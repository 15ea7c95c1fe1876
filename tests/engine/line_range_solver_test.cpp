// Two threads must mark exactly what one thread marks.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "engine/line_range_solver.h"

namespace {

// One mark byte per item of each sequence, filled in by the solver.
struct Marks {
    std::vector<uint8_t> first, second;
};

Marks SolveWith(const std::vector<uint32_t>& X, const std::vector<uint32_t>& Y, uint32_t threshold)
{
    const uint32_t n = uint32_t(X.size()), m = uint32_t(Y.size());
    // Each mark array is one entry longer than its sequence and starts all zero.
    Marks marks{std::vector<uint8_t>(n + 1, 0), std::vector<uint8_t>(m + 1, 0)};
    const LineRangeSolver::Range range{0, n, 0, m};
    // The forward and backward work vectors are sized by the range's own VectorEntries.
    std::vector<uint32_t> forward(range.VectorEntries()), backward(range.VectorEntries());
    uint8_t* const markArrays[2] = {marks.first.data(), marks.second.data()};
    LineRangeSolver solver(X.data(), Y.data(), markArrays);
    // The test treats a threshold of UINT32_MAX as a one-thread run and 0 as a two-thread run, and
    // compares their marks.
    solver.Solve(range, forward.data(), backward.data(), threshold);
    return marks;
}

TEST(LineRangeSolverTest, TwoThreadsMarkWhatOneThreadMarks)
{
    uint64_t state = 42;
    // A 64-bit linear congruential step whose high bits, reduced modulo below, give each draw. The
    // fixed seed makes every round reproduce.
    auto next = [&state](uint32_t below) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return uint32_t((state >> 33) % below);
    };
    for (int round = 0; round < 60; ++round) {
        // Both parities of the size difference, few and many classes, light and heavy edits.
        const uint32_t length = 200 + next(3000);
        const uint32_t classes = round % 2 ? 4 : 50;
        std::vector<uint32_t> X(length), Y;
        for (uint32_t& item : X)
            item = next(classes);
        const uint32_t editEvery = round % 3 == 0 ? 3 : 40;
        // Per item: roll 0 drops it, 1 inserts a random item before it, 2 replaces it, and
        // anything else copies it. With editEvery 3 no item is copied untouched unless an
        // insertion precedes it.
        for (uint32_t i = 0; i < length; ++i) {
            const uint32_t roll = next(editEvery);
            if (roll == 0)
                continue;  // removed
            if (roll == 1)
                Y.push_back(next(classes));  // inserted
            Y.push_back(roll == 2 ? next(classes) : X[i]);
        }
        // An extra item in rounds 1, 5, 9 and so on shifts the length difference between the
        // sequences.
        if (round % 4 == 1)
            Y.push_back(next(classes));
        const Marks one = SolveWith(X, Y, UINT32_MAX);
        const Marks two = SolveWith(X, Y, 0);
        ASSERT_EQ(one.first, two.first) << "round " << round;
        ASSERT_EQ(one.second, two.second) << "round " << round;
    }
}

}  // namespace
