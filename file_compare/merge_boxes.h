#pragma once
#include <cstdint>
#include <vector>

#include "engine/diff_block.h"
#include "merge/merge_selection.h"

namespace panel_input {

// A block's start and line count on one side (0 first file, 1 second).
uint32_t BlockStart(const DiffBlock& block, int side);
uint32_t BlockCount(const DiffBlock& block, int side);

// Index of the block whose lines on `side` include `line`, or -1.
int32_t BlockContainingLine(const DiffBlock* blocks, uint32_t blockCount, int side, int32_t line);

constexpr int32_t kMergeBoxSize = 13;
constexpr int32_t kMergeBoxColumn = 14;  // width of the box column at the right edge

using MergeSelection = ::MergeSelection;

// Where the toggle was asked for. With hitTest, (x, y) is the client point
// that must lie on the block's box.
struct MergeBoxToggle {
    int side = 0;
    int32_t line = 0;
    bool hitTest = false;
    int32_t x = 0;
    int32_t y = 0;
    bool shift = false;
    int32_t lineHeight = 16;
    int32_t verticalPosition = 0;
    int32_t clientWidth = 0;
};

// Toggles this side's byte of the block containing the line. Without Shift the
// other side takes this side's old value, so exactly one side ends up chosen.
// Returns the block toggled, or -1 when nothing was toggled (no block, a miss,
// or a merge selection that does not cover the block). Redraw this panel's
// boxes, and the other panel's unless Shift was held.
int32_t ToggleMergeBox(const DiffBlock* blocks, uint32_t blockCount, const MergeBoxToggle& request,
                       MergeSelection& selection);

}  // namespace panel_input
