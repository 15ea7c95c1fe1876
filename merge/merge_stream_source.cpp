/*
 * Counts the merged lines of any source, and backs ComparisonStreamSource by forwarding each query
 * to the comparison's results and selection, both held by reference.
 */
#include "merge/merge_stream_source.h"

#include "engine/diff_results.h"
#include "merge/merge_selection.h"

uint32_t ChosenLineCount(const MergeStreamSource& source)
{
    // Adds each chosen side's count for every block, so a block with both sides chosen counts
    // both.
    uint32_t lines = 0;
    for (uint32_t index = 0; index < source.BlockCount(); ++index) {
        const DiffBlock block = source.Block(index);
        if (source.IsChosen(0, index))
            lines += block.firstCount;
        if (source.IsChosen(1, index))
            lines += block.secondCount;
    }
    return lines;
}

uint32_t ComparisonStreamSource::BlockCount() const
{
    return results_.GetBlockCount();
}

DiffBlock ComparisonStreamSource::Block(uint32_t index) const
{
    // The index is used as it is, so it must be below BlockCount.
    return results_.GetBlocks()[index];
}

bool ComparisonStreamSource::IsChosen(int side, uint32_t block) const
{
    // A selection shorter than the blocks (results newer than it) chooses
    // nothing rather than reading past its end.
    const auto& entries = selection_.sides[side];
    return block < entries.size() && entries[block] != 0;
}

const char* ComparisonStreamSource::LineText(int side, uint32_t line) const
{
    return results_.GetLineText(side, line);
}

uint32_t ComparisonStreamSource::LineLengthWithoutEnd(int side, uint32_t line) const
{
    return results_.GetLineLengthWithoutEnd(side, line);
}

int ComparisonStreamSource::LineState(int side, uint32_t line) const
{
    return results_.GetLineState(side, line);
}
