#pragma once
#include <cstdint>

#include "engine/diff_block.h"
#include "file_compare/panel_selection.h"

namespace panel_input {

// One side's blocks and line count as a panel sees them.
struct PanelBlocks {
    const DiffBlock* blocks = nullptr;  // null without results
    uint32_t blockCount = 0;
    int side = 0;
    int32_t lineCount = 0;
};

// The vertical position that centres a line, limited to the document.
int32_t CentredLinePosition(const PanelGeometry& geometry, int32_t line);

// GoToLine: the new vertical position and the caret and anchor at the line's start.
struct GoToLineResult {
    int32_t verticalPosition = 0;
    PanelSelection selection;
};
GoToLineResult GoToLine(const PanelGeometry& geometry, int32_t line);

// MoveToBlock's decision. From the caret the caret goes to goToLine; from the
// centre the vertical position becomes verticalPosition and the caret stays.
struct BlockMove {
    bool moves = false;
    int32_t targetLine = 0;        // start of the target block on this side
    int32_t verticalPosition = 0;  // the target block's line centred
    int32_t goToLine = 0;          // targetLine, limited to the last line
};
// direction is -1 (previous block) or +1 (next); blocks are visited in order,
// unchanged ones included.
BlockMove MoveToBlock(const PanelBlocks& panel, const PanelGeometry& geometry, int32_t caretLine, int32_t direction,
                      bool fromCentre);

// On losing the focus the other panel's caret follows through
// CorrespondingCaretLine (line_linking.h).

}  // namespace panel_input
