/*
 * Turns a finished comparison into the linking-lines figures. ComparisonBlocks::Of copies the
 * block pointer and line counts and stores a line-state callback that refers to the results, which
 * therefore must outlive the value. ComputeLinkingLines walks the blocks in order, places each
 * block's rows relative to each panel's vertical position, skips unchanged two-sided blocks and
 * those wholly above both panels, and stops at the first block below both. Rows are computed in 64
 * bits and clamped to int for GDI.
 */
#include "file_compare/linking_figures.h"

#include <climits>

#include "engine/diff_constants.h"
#include "engine/diff_results.h"

ComparisonBlocks ComparisonBlocks::Of(const DiffResults& results)
{
    ComparisonBlocks comparison;
    comparison.blocks = results.GetBlocks();
    comparison.blockCount = results.GetBlockCount();
    comparison.lineCount[0] = results.GetLineCount(0);
    comparison.lineCount[1] = results.GetLineCount(1);
    // The lambda captures the results by reference, so calling lineState after they are destroyed
    // would read freed memory.
    comparison.lineState = [&results](int side, uint32_t line) { return results.GetLineState(side, line); };
    return comparison;
}

int ComparisonBlocks::BlockState(const DiffBlock& block, int side) const
{
    const uint32_t start[2] = {block.firstStart, block.secondStart};
    const uint32_t count[2] = {block.firstCount, block.secondCount};
    if (count[side] > 0)
        return lineState(side, start[side]);
    const int other = 1 - side;
    if (count[other] > 0)
        return lineState(other, start[other]);
    return DiffConstants::Unchanged;
}

namespace {

// Rows are computed wide: line numbers times the line height can pass the
// int range for huge files, and GDI takes int coordinates.
int ToPixel(int64_t value)
{
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

struct SideSpan {
    int64_t top;     // row of the block's first line in the panel's client area
    int64_t bottom;  // row of its last pixel; equals top when it has no line
};

SideSpan SpanInPanel(uint32_t start, uint32_t count, int lineHeight, int panelTop)
{
    const int64_t h = lineHeight;
    // Example: lineHeight 16, start 10, count 3, panelTop 100: top 60, bottom 60 + 48 - 1 = 107;
    // with count 0, bottom stays 60.
    const int64_t top = h * start - panelTop;
    const int64_t bottom = top + h * count - (count > 0 ? 1 : 0);
    return {top, bottom};
}

}  // namespace

LinkingLinesPicture ComputeLinkingLines(const ComparisonBlocks& comparison, const LinkingLinesFrame& frame)
{
    LinkingLinesPicture picture;
    if (comparison.blocks == nullptr)
        return picture;
    const int64_t h = frame.lineHeight;
    const int64_t bottom0 = int64_t{frame.panels[0].top} + frame.panels[0].clientHeight;
    const int64_t bottom1 = int64_t{frame.panels[1].top} + frame.panels[1].clientHeight;
    const int w = frame.width;

    for (uint32_t i = 0; i < comparison.blockCount; ++i) {
        const DiffBlock& block = comparison.blocks[i];
        // Blocks come in order: once one starts below both panels, all later ones do.
        if (h * block.firstStart >= bottom0 && h * block.secondStart >= bottom1)
            break;

        const int state = comparison.BlockState(block, 0);
        // Only blocks with lines on both sides are skipped for an Unchanged state; a one-sided
        // block is still drawn.
        const bool bothSides = block.firstCount > 0 && block.secondCount > 0;
        if (bothSides && state == DiffConstants::Unchanged)
            continue;

        const SideSpan first = SpanInPanel(block.firstStart, block.firstCount, frame.lineHeight, frame.panels[0].top);
        const SideSpan second =
            SpanInPanel(block.secondStart, block.secondCount, frame.lineHeight, frame.panels[1].top);
        // A block above both panels is skipped, but the walk goes on, since later blocks may be in
        // view.
        if (first.bottom < 0 && second.bottom < 0)
            continue;  // entirely above both panels

        const int y0 = ToPixel(first.top), e0 = ToPixel(first.bottom);
        const int y1 = ToPixel(second.top), e1 = ToPixel(second.bottom);
        // The last bracket points, -1 and w, lie one pixel past the edges because Polyline leaves
        // out its final point, so the bottom stroke still reaches columns 0 and w - 1.
        BlockLinkFigure figure{i,
                               state,
                               {{0, y0}, {4, y0}, {4, e0}, {-1, e0}},
                               {{w - 1, y1}, {w - 5, y1}, {w - 5, e1}, {w, e1}},
                               {4, ToPixel((first.top + first.bottom) / 2)},
                               {w - 5, ToPixel((second.top + second.bottom) / 2)}};
        picture.figures.push_back(figure);
    }

    // The marker runs across the middle row from x 15 to w - 14, and only when at least one figure
    // exists.
    if (!picture.figures.empty() && frame.showCentre) {
        picture.hasCentreMarker = true;
        picture.centreFrom = {15, frame.height / 2};
        picture.centreTo = {w - 14, frame.height / 2};
    }
    return picture;
}
