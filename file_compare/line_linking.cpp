/*
 * Maps a position in one panel to the matching position in the other. SpanAroundLine finds the
 * difference block holding the line on this side, or falls back to spans over the whole files, and
 * both public mappers scale linearly inside that span. LinkOtherPanelTarget works in plane rows
 * (pixels) from the centre of the client area, while CorrespondingCaretLine works in whole lines,
 * aligning first with first and last with last. Both clamp the resulting line into the other
 * file's lines.
 */
#include "file_compare/line_linking.h"

#include <algorithm>
#include <cstdint>

#include "file_compare/mul_div.h"

namespace {

int StartOn(const DiffBlock& block, int side)
{
    return static_cast<int>(side == 0 ? block.firstStart : block.secondStart);
}

int CountOn(const DiffBlock& block, int side)
{
    return static_cast<int>(side == 0 ? block.firstCount : block.secondCount);
}

// Q's lines run 0 ... count - 1; an empty file still has its caret on line 0.
int WithinLines(int line, int lineCount)
{
    return std::max(0, std::min(line, lineCount - 1));
}

}  // namespace

LinkedSpan SpanAroundLine(BlockListView blocks, int side, int line, int thisLineCount, int otherLineCount)
{
    const int other = 1 - side;
    for (std::size_t i = 0; i < blocks.count; ++i) {
        const DiffBlock& block = blocks.blocks[i];
        const int start = StartOn(block, side);
        // A block with no lines on this side never matches, so a pure insertion on the other side
        // is passed over.
        if (line >= start && line < start + CountOn(block, side))
            return {start, start + CountOn(block, side), StartOn(block, other),
                    StartOn(block, other) + CountOn(block, other)};
    }
    return {0, thisLineCount + 1, 0, otherLineCount + 1};
}

PanelLinkTarget LinkOtherPanelTarget(const PanelLinkInput& input)
{
    const int h = input.lineHeight;
    PanelLinkTarget target;
    if (h <= 0)  // no font yet: nothing to map
        return target;
    const int centreRow = input.verticalPosition + input.clientHeight / 2;
    const int centreLine = centreRow / h;
    const LinkedSpan span =
        SpanAroundLine(input.blocks, input.side, centreLine, input.thisLineCount, input.otherLineCount);
    int y = span.otherStart * h;
    if (span.thisStart != span.thisEnd)
        y += MulDivRounded((span.otherEnd - span.otherStart) * h, centreRow - span.thisStart * h,
                           (span.thisEnd - span.thisStart) * h);
    target.planeRow = y;
    target.caretLine = WithinLines(y / h, input.otherLineCount);
    return target;
}

int CorrespondingCaretLine(BlockListView blocks, int side, int caretLine, int thisLineCount, int otherLineCount)
{
    const LinkedSpan span = SpanAroundLine(blocks, side, caretLine, thisLineCount, otherLineCount);
    // Map first line to first line and last to last.
    const int thisLast = span.thisEnd != span.thisStart ? span.thisEnd - 1 : span.thisEnd;
    const int otherLast = span.otherEnd != span.otherStart ? span.otherEnd - 1 : span.otherEnd;
    int line = span.otherStart;
    // With one line (or none) on this side, thisLast equals thisStart, so no division happens and
    // the caret goes to otherStart. Example: this 10 ... 14, other 20 ... 22, caret 12: 20 +
    // round(1 * 2 / 3) = 21.
    if (thisLast != span.thisStart)
        line += MulDivRounded(otherLast - span.otherStart, caretLine - span.thisStart, thisLast - span.thisStart);
    return WithinLines(line, otherLineCount);
}
