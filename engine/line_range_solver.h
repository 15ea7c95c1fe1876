#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/engine_memory.h"
#include "engine/middle_snake.h"

// Solves the comparison of two ranges of class sequences the way the
// recursive algorithm does (trim common ends, settle a range with an empty
// side, otherwise split at the middle snake, first half before second), and
// marks every item outside the common subsequence as changed.
//
// Large ranges use a second thread: the forward and backward searches of the
// first middle snake run side by side, then both threads take halves from a
// shared list. Each half depends only on its own range, so the marks are the
// same as those of the one-thread solution.
class LineRangeSolver {
public:
    // Ranges with fewer items than this (both sides together) use one thread.
    static constexpr uint32_t kDefaultParallelThreshold = 65536;

    struct Range {
        uint32_t x0, x1, y0, y1;
        // Entries a search vector needs for this range: one per diagonal and a guard at each end.
        size_t VectorEntries() const { return size_t(x1 - x0) + (y1 - y0) + 3; }
    };

    // X and Y are the compared sequences; marks holds one byte per item of
    // each, set to Changed for the items outside the common subsequence.
    LineRangeSolver(const uint32_t* X, const uint32_t* Y, uint8_t* const marks[2]);

    // forward and backward are vectors of at least range.VectorEntries() entries.
    void Solve(const Range& range, uint32_t* forward, uint32_t* backward,
               uint32_t parallelThreshold = kDefaultParallelThreshold);

    // Trims the common ends of a range; settles it when a side is empty.
    // Returns true when the trimmed range still needs a split.
    bool TrimOrSettle(Range& range) const;
    middle_snake::Split FindSplit(const Range& range, uint32_t* forward, uint32_t* backward) const;

private:
    void SolveOnOneThread(Range range, uint32_t* forward, uint32_t* backward) const;
    void SolveOnTwoThreads(Range range, uint32_t* forward, uint32_t* backward) const;
    void MarkChanged(int side, uint32_t begin, uint32_t end) const;

    const uint32_t* X_;
    const uint32_t* Y_;
    uint8_t* marks_[2];
};
