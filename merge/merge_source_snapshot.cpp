/*
 * Copies a source into owned arrays in two passes. The first stores the blocks and chosen flags
 * and sizes each side's line arrays to the furthest block end. The second records every block
 * line's state and appends the text of chosen lines to one string per side.
 */
#include "merge/merge_source_snapshot.h"

MergeSourceSnapshot::MergeSourceSnapshot(const MergeStreamSource& source)
{
    const uint32_t blockCount = source.BlockCount();
    blocks_.reserve(blockCount);
    uint32_t lineCounts[2] = {0, 0};
    for (uint32_t b = 0; b < blockCount; ++b) {
        const DiffBlock block = source.Block(b);
        blocks_.push_back(block);
        for (int side = 0; side < 2; ++side) {
            chosen_[side].push_back(source.IsChosen(side, b) ? 1 : 0);
            const uint32_t end =
                side == 0 ? block.firstStart + block.firstCount : block.secondStart + block.secondCount;
            // Counting lines by the furthest block end means a line no block covers keeps state 0
            // and no text.
            lineCounts[side] = end > lineCounts[side] ? end : lineCounts[side];
        }
    }
    for (int side = 0; side < 2; ++side) {
        states_[side].assign(lineCounts[side], 0);
        starts_[side].assign(lineCounts[side], 0);
        lengths_[side].assign(lineCounts[side], 0);
    }
    for (uint32_t b = 0; b < blockCount; ++b) {
        const DiffBlock block = blocks_[b];
        for (int side = 0; side < 2; ++side) {
            const uint32_t start = side == 0 ? block.firstStart : block.secondStart;
            const uint32_t count = side == 0 ? block.firstCount : block.secondCount;
            for (uint32_t line = start; line < start + count; ++line) {
                states_[side][line] = static_cast<uint8_t>(source.LineState(side, line));
                if (!chosen_[side][b])
                    continue;
                // Offsets rather than pointers are stored, because appending may move the string's
                // buffer.
                starts_[side][line] = text_[side].size();
                lengths_[side][line] = source.LineLengthWithoutEnd(side, line);
                text_[side].append(source.LineText(side, line), lengths_[side][line]);
            }
        }
    }
}

const char* MergeSourceSnapshot::LineText(int side, uint32_t line) const
{
    // The pointer stays valid while the snapshot lives, since text_ no longer changes after
    // construction.
    return text_[side].data() + starts_[side][line];
}

uint32_t MergeSourceSnapshot::LineLengthWithoutEnd(int side, uint32_t line) const
{
    return lengths_[side][line];
}
