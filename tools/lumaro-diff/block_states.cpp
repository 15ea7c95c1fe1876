/*
 * Sorts comparison blocks into four states from their item counts and the first side's mark at
 * each block's start, names those states for output, and collects the blocks that are not
 * Unchanged.
 */
#include "tools/lumaro-diff/block_states.h"

#include "engine/diff_constants.h"

BlockState ClassifyBlock(const DiffBlock& block, const uint8_t* firstMarks)
{
    // Only the mark of the block's first item is checked. The count test comes first, so
    // firstMarks is never read for a block with no items on the first side. A block with no items
    // on either side falls through to Removed.
    if (block.firstCount > 0 && block.firstCount == block.secondCount &&
        firstMarks[block.firstStart] == DiffConstants::Unchanged) {
        return BlockState::Unchanged;
    }
    if (block.secondCount == 0)
        return BlockState::Removed;
    if (block.firstCount == 0)
        return BlockState::Inserted;
    return BlockState::Changed;
}

const char* BlockStateName(BlockState state)
{
    switch (state) {
    case BlockState::Unchanged: return "unchanged";
    case BlockState::Changed: return "changed";
    case BlockState::Inserted: return "inserted";
    case BlockState::Removed: return "removed";
    }
    return "changed";
}

std::vector<DiffBlock> DifferenceBlocks(const DiffBlock* blocks, uint32_t count, const uint8_t* firstMarks)
{
    std::vector<DiffBlock> differences;
    for (uint32_t i = 0; i < count; ++i) {
        if (ClassifyBlock(blocks[i], firstMarks) != BlockState::Unchanged)
            differences.push_back(blocks[i]);
    }
    return differences;
}
