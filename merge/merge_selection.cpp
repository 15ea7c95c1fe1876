/*
 * Sets the per-block bytes of a merge selection for new results, for Select All or Deselect All,
 * and for Select Changes.
 */
#include "merge/merge_selection.h"

#include "engine/diff_constants.h"
#include "engine/diff_results.h"

void ResetMergeSelection(MergeSelection& selection, size_t blockCount, bool secondByDefault)
{
    // Exactly one side of each block is taken: the second when secondByDefault, otherwise the
    // first.
    selection.sides[0].assign(blockCount, secondByDefault ? 0 : 1);
    selection.sides[1].assign(blockCount, secondByDefault ? 1 : 0);
}

void SetWholeSide(MergeSelection& selection, int side, bool taken)
{
    for (uint8_t& byte : selection.sides[side])
        byte = taken ? 1 : 0;
}

void SelectChangesOfSide(MergeSelection& selection, const DiffResults& results, int side)
{
    std::vector<uint8_t>& bytes = selection.sides[side];
    const DiffBlock* blocks = results.GetBlocks();
    const size_t count = blocks ? results.GetBlockCount() : 0;
    // Only entries below both the selection's size and the block count are rewritten; with no
    // block array none are.
    for (size_t k = 0; k < bytes.size() && k < count; ++k) {
        const uint32_t start = side == 0 ? blocks[k].firstStart : blocks[k].secondStart;
        const uint32_t length = side == 0 ? blocks[k].firstCount : blocks[k].secondCount;
        bytes[k] = length > 0 && results.GetLineState(side, start) != DiffConstants::Unchanged ? 1 : 0;
    }
}
