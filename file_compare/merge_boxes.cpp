/*
 * Hit-tests and toggles the per-block merge boxes at the right edge of a panel.
 * BlockContainingLine scans the blocks linearly for the one covering a line on a side.
 * ToggleMergeBox finds that block, optionally checks that the click lies on its box, and flips
 * this side's byte in the merge selection, copying the old value to the other side unless Shift is
 * held.
 */
#include "file_compare/merge_boxes.h"

#include <cstddef>

namespace panel_input {

uint32_t BlockStart(const DiffBlock& block, int side)
{
    return side == 0 ? block.firstStart : block.secondStart;
}
uint32_t BlockCount(const DiffBlock& block, int side)
{
    return side == 0 ? block.firstCount : block.secondCount;
}

int32_t BlockContainingLine(const DiffBlock* blocks, uint32_t blockCount, int side, int32_t line)
{
    if (blocks == nullptr || line < 0)
        return -1;
    const uint32_t target = static_cast<uint32_t>(line);
    for (uint32_t i = 0; i < blockCount; ++i) {
        const uint32_t start = BlockStart(blocks[i], side);
        // start <= target is tested first, so the unsigned subtraction cannot wrap; a side with a
        // zero count never holds a line.
        if (start <= target && target - start < BlockCount(blocks[i], side))
            return static_cast<int32_t>(i);
    }
    return -1;
}

int32_t ToggleMergeBox(const DiffBlock* blocks, uint32_t blockCount, const MergeBoxToggle& request,
                       MergeSelection& selection)
{
    if (blocks == nullptr || blockCount == 0 || (request.side != 0 && request.side != 1))
        return -1;
    const int32_t block = BlockContainingLine(blocks, blockCount, request.side, request.line);
    if (block < 0)
        return -1;
    if (request.hitTest) {
        // The clickable rows start at the top of the block's first line.
        const int32_t top = request.lineHeight * static_cast<int32_t>(BlockStart(blocks[block], request.side)) -
                            request.verticalPosition;
        if (request.y < top || request.y >= top + kMergeBoxSize)
            return -1;
        // Example: clientWidth 300: only x from 286 on is inside the box column.
        if (request.x < request.clientWidth - kMergeBoxColumn)
            return -1;
    }
    std::vector<uint8_t>& mine = selection.sides[request.side];
    std::vector<uint8_t>& other = selection.sides[1 - request.side];
    const std::size_t index = static_cast<std::size_t>(block);
    // Bytes not yet sized for these results must not be written past.
    if (index >= mine.size() || index >= other.size())
        return -1;
    const uint8_t old = mine[index];
    // Example without Shift: mine 1, other 0 becomes mine 0, other 1.
    if (!request.shift)
        other[index] = old;
    mine[index] = old ? 0 : 1;
    return block;
}

}  // namespace panel_input
