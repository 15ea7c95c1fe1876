#pragma once
// A block list for tests, with the line states a well-formed list implies:
// lines on both sides are changed (when the block is flagged) or unchanged,
// lines on one side only are removed or inserted.
#include <gtest/gtest.h>

#include <vector>

#include "engine/diff_constants.h"
#include "file_compare/linking_figures.h"

struct TestBlockList {
    std::vector<DiffBlock> blocks;
    std::vector<bool> changedPair;  // per block: lines on both sides differ

    ComparisonBlocks View() const
    {
        ComparisonBlocks comparison;
        comparison.blocks = blocks.data();
        comparison.blockCount = static_cast<uint32_t>(blocks.size());
        for (const DiffBlock& b : blocks) {
            comparison.lineCount[0] += b.firstCount;
            comparison.lineCount[1] += b.secondCount;
        }
        comparison.lineState = [this](int side, uint32_t line) {
            for (size_t i = 0; i < blocks.size(); ++i) {
                const DiffBlock& b = blocks[i];
                const uint32_t start = side == 0 ? b.firstStart : b.secondStart;
                const uint32_t count = side == 0 ? b.firstCount : b.secondCount;
                if (line < start || line >= start + count)
                    continue;
                if (b.firstCount == 0)
                    return int{DiffConstants::Inserted};
                if (b.secondCount == 0)
                    return int{DiffConstants::Removed};
                return changedPair[i] ? int{DiffConstants::Changed} : int{DiffConstants::Unchanged};
            }
            ADD_FAILURE() << "state asked for a line that does not exist: side " << side << " line " << line;
            return -1;
        };
        return comparison;
    }
};
