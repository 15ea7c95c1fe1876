/*
 * Walks the diff's blocks in order and, for each side the selection takes, passes that side's
 * lines of the block to a callback. ComposeMergedText joins those lines into one string, applying
 * the chosen line ending.
 */
#include "merge/merged_text.h"

#include "engine/diff_results.h"

void ForEachMergedLine(const DiffResults& results, const MergeSelection& selection,
                       const std::function<void(const char* text, size_t length)>& line)
{
    const DiffBlock* blocks = results.GetBlocks();
    if (!blocks)
        return;
    const size_t count = results.GetBlockCount();
    for (size_t k = 0; k < count; ++k) {
        for (int side = 0; side < 2; ++side) {
            // A selection shorter than the block count leaves the later blocks untaken on that
            // side.
            if (k >= selection.sides[side].size() || !selection.sides[side][k])
                continue;
            const uint32_t start = side == 0 ? blocks[k].firstStart : blocks[k].secondStart;
            const uint32_t length = side == 0 ? blocks[k].firstCount : blocks[k].secondCount;
            for (uint32_t i = start; i < start + length; ++i)
                line(results.GetLineText(side, i), results.GetLineLength(side, i));
        }
    }
}

std::string ComposeMergedText(const DiffResults& results, const MergeSelection& selection, LineEndingChoice choice)
{
    std::string text;
    ForEachMergedLine(results, selection,
                      [&](const char* line, size_t length) { AppendMergedLine(line, length, choice, text); });
    return text;
}
