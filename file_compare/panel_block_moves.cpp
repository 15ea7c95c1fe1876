/*
 * Works out where one panel jumps for go-to-line and for moves to the previous or next difference
 * block. Vertical positions are pixel offsets limited to 0 through documentHeight − clientHeight.
 * MoveToBlock finds the block holding the caret line, or the line at the view's centre. It then
 * steps one block in `direction` and returns that block's start line, a position showing it and
 * whether anything changes.
 */
#include "file_compare/panel_block_moves.h"

#include <algorithm>

#include "file_compare/merge_boxes.h"
#include "file_compare/mul_div.h"

namespace panel_input {

namespace {

int32_t LimitedVerticalPosition(const PanelGeometry& geometry, int32_t position)
{
    // The max is applied after the min, so a document shorter than the client gives 0:
    // documentHeight 100 and client 300 give min(pos, −200) = −200, then 0.
    return std::max(0, std::min(position, geometry.documentHeight - geometry.clientHeight));
}

int32_t AsLine(uint32_t value)
{
    return static_cast<int32_t>(value);
}

}  // namespace

int32_t CentredLinePosition(const PanelGeometry& geometry, int32_t line)
{
    const int32_t h = geometry.lineHeight;
    return LimitedVerticalPosition(geometry, line * h + h / 2 - geometry.clientHeight / 2);
}

GoToLineResult GoToLine(const PanelGeometry& geometry, int32_t line)
{
    GoToLineResult result;
    result.verticalPosition = CentredLinePosition(geometry, line);
    result.selection = PanelSelection{line, 0, line, 0};
    return result;
}

BlockMove MoveToBlock(const PanelBlocks& panel, const PanelGeometry& geometry, int32_t caretLine, int32_t direction,
                      bool fromCentre)
{
    BlockMove move;
    if (panel.blocks == nullptr || panel.lineCount <= 0 || geometry.lineHeight <= 0)
        return move;
    int32_t reference = caretLine;
    if (fromCentre) {
        // The line at the middle of the view, kept to the last line when the view reaches past the
        // document.
        reference = std::min((geometry.verticalPosition + geometry.clientHeight / 2) / geometry.lineHeight,
                             panel.lineCount - 1);
    }
    int64_t current = -1;
    for (uint32_t i = 0; i < panel.blockCount; ++i) {
        const int32_t start = AsLine(BlockStart(panel.blocks[i], panel.side));
        const int32_t count = AsLine(BlockCount(panel.blocks[i], panel.side));
        if (start > reference)
            continue;
        // Backwards, a block with no line here counts from its insertion point.
        if (reference - start < count || (direction < 0 && count == 0 && start == reference)) {
            current = i;
            break;
        }
    }
    if (current < 0)
        return move;
    // Stepping past the first or the last block leaves `moves` false.
    const int64_t target = current + direction;
    if (target < 0 || target >= panel.blockCount)
        return move;

    move.targetLine = AsLine(BlockStart(panel.blocks[target], panel.side));
    move.verticalPosition =
        LimitedVerticalPosition(geometry, geometry.lineHeight * move.targetLine - geometry.clientHeight / 2);
    // A block with no lines on this side at the file's end starts at lineCount, one past the last
    // line, so the caret target is clamped.
    move.goToLine = std::min(move.targetLine, panel.lineCount - 1);
    // From the centre, only a change of scroll position counts; from the caret, only a change of
    // line counts.
    move.moves = fromCentre ? move.verticalPosition != geometry.verticalPosition : move.targetLine != reference;
    return move;
}

}  // namespace panel_input
