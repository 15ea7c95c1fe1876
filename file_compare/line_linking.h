#pragma once

#include <cstddef>

#include "engine/diff_block.h"

// How a place in one panel (P) maps to the other panel (Q): proportionally
// inside the block that holds it, or over the whole files when no block does
// (beyond the last block, or no blocks at all). Side 0 is the first file.

struct BlockListView {
    const DiffBlock* blocks = nullptr;
    std::size_t count = 0;
};

// The first and end line (start + count) of a span on each side.
struct LinkedSpan {
    int thisStart = 0;
    int thisEnd = 0;
    int otherStart = 0;
    int otherEnd = 0;
};

// The block holding `line` on side `side`, as a span; when no block holds it,
// the whole files: 0 ... line count + 1 on both sides.
LinkedSpan SpanAroundLine(BlockListView blocks, int side, int line, int thisLineCount, int otherLineCount);

struct PanelLinkInput {
    BlockListView blocks;
    int side = 0;              // P's side
    int verticalPosition = 0;  // P's plane row at the top of its client area
    int clientHeight = 0;      // P's client height
    int lineHeight = 0;        // common to both panels
    int thisLineCount = 0;     // P's line count
    int otherLineCount = 0;    // Q's line count
};

struct PanelLinkTarget {
    int planeRow = 0;   // Q's plane row matching P's centre row
    int caretLine = 0;  // Q's new caret line, within Q's lines
};

// After P scrolls: the row Q centres on and the line its caret moves to.
PanelLinkTarget LinkOtherPanelTarget(const PanelLinkInput& input);

// When a panel loses the focus: the other file's line matching this panel's
// caret line, mapped from first to last line of the block, and held within
// the other file's lines (0 for an empty file).
int CorrespondingCaretLine(BlockListView blocks, int side, int caretLine, int thisLineCount, int otherLineCount);
