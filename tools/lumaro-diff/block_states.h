#pragma once
#include <cstdint>
#include <vector>

#include "engine/diff_block.h"

// What a block of a comparison stands for.
enum class BlockState { Unchanged, Changed, Inserted, Removed };

// Unchanged blocks pair equal runs whose items are marked Unchanged;
// any other block is a difference: Removed when it has no items in the
// second sequence, Inserted when it has none in the first, else Changed.
BlockState ClassifyBlock(const DiffBlock& block, const uint8_t* firstMarks);

// "unchanged", "changed", "inserted" or "removed".
const char* BlockStateName(BlockState state);

// The blocks that are not Unchanged, in order.
std::vector<DiffBlock> DifferenceBlocks(const DiffBlock* blocks, uint32_t count, const uint8_t* firstMarks);
