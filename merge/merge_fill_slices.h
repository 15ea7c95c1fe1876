#pragma once
#include <cstdint>

class MergeStreamSource;

// How a long merged text is cut for the editor: a first part streamed at
// once, big enough to fill the window and reach the first style change, and
// the rest in slices streamed from the message loop, each sized to take
// about the same short time.

// Texts up to this many lines are streamed whole, as one piece.
constexpr uint32_t kMergeFirstPartLines = 600;
// The first part stretches to show the first style change with a screen of
// lines after it, but no further than this.
constexpr uint32_t kMergeFirstPartMaxLines = 3000;
constexpr uint32_t kMergeSliceMinLines = 100;
constexpr uint32_t kMergeSliceMaxLines = 20000;

// The lines of the first part of a text of totalLines lines: at least the
// screen's lines twice over and kMergeFirstPartLines, stretched to
// firstChangeLine plus a screen (within kMergeFirstPartMaxLines); all of
// them when the rest would be short.
uint32_t MergeFirstPartLines(uint32_t totalLines, uint32_t screenLines, uint32_t firstChangeLine);

// The lines of the next slice, from how long the last one took: as many as
// fit in targetMs at the last slice's pace, at most four times the last
// slice, within kMergeSliceMinLines and kMergeSliceMaxLines; all that is
// left when less than kMergeSliceMinLines would remain after it.
uint32_t MergeNextSliceLines(uint32_t lastLines, double lastMs, double targetMs, uint32_t remainingLines);

// The index among the merged lines of the first line whose style differs
// from the first line's; the line count when all have one style.
uint32_t FirstStyleChangeLine(const MergeStreamSource& source);
