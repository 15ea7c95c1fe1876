#pragma once
#include <cstdint>

#include "engine_memory.h"
#include "middle_snake.h"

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

    // X and Y are the compared sequences; compactLine maps a compared index
    // to its line, whose mark in marks is set.
    LineRangeSolver(const uint32_t* X, const uint32_t* Y, const uint32_t* const compactLine[2],
                    uint8_t* const marks[2]);

    // forward and backward point at diagonal 0 of vectors covering the
    // diagonals -secondCount - 1 .. firstCount + 1 of the whole sequences.
    void Solve(uint32_t x0, uint32_t x1, uint32_t y0, uint32_t y1, uint32_t* forward, uint32_t* backward,
               uint32_t firstCount, uint32_t secondCount, uint32_t parallelThreshold = kDefaultParallelThreshold);

    struct Range {
        uint32_t x0, x1, y0, y1;
    };
    // Trims the common ends of a range; settles it when a side is empty.
    // Returns true when the trimmed range still needs a split.
    bool TrimOrSettle(Range& range) const;
    middle_snake::Split FindSplit(const Range& range, uint32_t* forward, uint32_t* backward) const;

private:
    void SolveOnOneThread(Range range, uint32_t* forward, uint32_t* backward) const;
    void SolveOnTwoThreads(Range range, uint32_t* forward, uint32_t* backward, uint32_t firstCount,
                           uint32_t secondCount) const;
    void MarkChanged(int side, uint32_t begin, uint32_t end) const;

    const uint32_t* X_;
    const uint32_t* Y_;
    const uint32_t* compactLine_[2];
    uint8_t* marks_[2];
};
