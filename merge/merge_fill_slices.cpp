/*
 * Sizes the parts in which the merge text is filled. MergeFirstPartLines picks the first part,
 * MergeNextSliceLines scales each later slice by the last one's time, and FirstStyleChangeLine
 * finds where the chosen lines first change style. A remainder shorter than kMergeSliceMinLines
 * joins the slice before it.
 */
#include "merge/merge_fill_slices.h"

#include <algorithm>

#include "merge/merge_rtf_styles.h"
#include "merge/merge_stream_source.h"

uint32_t MergeFirstPartLines(uint32_t totalLines, uint32_t screenLines, uint32_t firstChangeLine)
{
    const uint64_t screen = screenLines;
    // 64-bit sums cannot wrap. The first part covers two screens, and reaches one screen past the
    // first change up to kMergeFirstPartMaxLines.
    uint64_t lines = std::max<uint64_t>(kMergeFirstPartLines, 2 * screen);
    if (firstChangeLine < totalLines)
        lines = std::max<uint64_t>(lines, std::min<uint64_t>(firstChangeLine + screen, kMergeFirstPartMaxLines));
    // A short rest costs a slice of its own for nothing.
    if (lines + kMergeSliceMinLines >= totalLines)
        return totalLines;
    return static_cast<uint32_t>(lines);
}

uint32_t MergeNextSliceLines(uint32_t lastLines, double lastMs, double targetMs, uint32_t remainingLines)
{
    // Example: 1,000 lines in 50 ms with a 100 ms target ask for 2,000 before the clamps. A slice
    // timed at 0 ms asks for four times as many, the most growth allowed.
    double lines = lastMs > 0 ? lastLines * (targetMs / lastMs) : 4.0 * lastLines;
    lines = std::min(lines, 4.0 * lastLines);
    lines = std::min<double>(std::max<double>(lines, kMergeSliceMinLines), kMergeSliceMaxLines);
    const uint32_t count = static_cast<uint32_t>(lines);
    if (count >= remainingLines || remainingLines - count < kMergeSliceMinLines)
        return remainingLines;
    return count;
}

uint32_t FirstStyleChangeLine(const MergeStreamSource& source)
{
    uint32_t index = 0;
    int firstStyle = -1;
    // Only chosen lines are counted, first side before second in each block.
    for (uint32_t b = 0; b < source.BlockCount(); ++b) {
        const DiffBlock block = source.Block(b);
        for (int side = 0; side < 2; ++side) {
            const uint32_t start = side == 0 ? block.firstStart : block.secondStart;
            const uint32_t count = side == 0 ? block.firstCount : block.secondCount;
            if (!source.IsChosen(side, b) || count == 0)
                continue;
            const int style = MergeStyleOfBlock(side, source.LineState(side, start));
            if (firstStyle < 0)
                firstStyle = style;
            else if (style != firstStyle)
                return index;
            index += count;
        }
    }
    return index;
}
