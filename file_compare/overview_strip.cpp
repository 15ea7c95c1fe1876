/*
 * Builds the overview strips beside each panel and maps clicks on them back to lines. Each side's
 * image is as tall as its file at the line height, capped at the available height, and each block
 * not Unchanged becomes a mark scaled from lines to that image height. HitTestOverviewStrips
 * reverses the scaling, from the click row to a line, on the first strip area that holds the
 * click.
 */
#include "file_compare/overview_strip.h"

#include <algorithm>

#include "engine/diff_constants.h"

namespace {

OverviewStripImage BuildSideImage(const ComparisonBlocks& comparison, int side, int availableHeight, int lineHeight)
{
    OverviewStripImage image;
    const uint32_t lines = comparison.lineCount[side];
    const int64_t natural = int64_t{lineHeight} * lines;
    // Example: 100 lines at height 16 give 1600 rows; with 400 available, the image is 400 rows
    // tall.
    const int64_t height = std::min<int64_t>(availableHeight, natural);
    // An empty file or a zero or negative height gives an image with exists left false.
    if (height <= 0)
        return image;
    image.exists = true;
    image.height = static_cast<int>(height);
    if (comparison.blocks == nullptr || lines == 0)
        return image;

    for (uint32_t i = 0; i < comparison.blockCount; ++i) {
        const DiffBlock& block = comparison.blocks[i];
        const int state = comparison.BlockState(block, side);
        if (state == DiffConstants::Unchanged)
            continue;
        const uint32_t start = side == 0 ? block.firstStart : block.secondStart;
        const uint32_t count = side == 0 ? block.firstCount : block.secondCount;
        // Example: 100 lines in 400 rows, start 10, count 5: top 40, bottom 60.
        int top = static_cast<int>(int64_t{start} * height / lines);
        int bottom = static_cast<int>((int64_t{start} + count) * height / lines);
        if (top == bottom) {
            // An insertion point at the file's end would fall below the last
            // row; keep its one-row mark inside the image.
            if (top >= image.height)
                top = image.height - 1;
            bottom = top + 1;
        }
        image.marks.push_back({top, bottom, i, state});
    }
    return image;
}

bool Contains(const OverviewStripArea& area, PixelPoint point)
{
    return point.x >= area.x && point.x < area.x + kOverviewStripWidth && point.y >= area.y &&
           point.y < area.y + area.availableHeight;
}

}  // namespace

OverviewStrips BuildOverviewStrips(const ComparisonBlocks& comparison, const int availableHeight[2], int lineHeight)
{
    OverviewStrips strips;
    // A negative height on either side leaves both sides without an image.
    if (availableHeight[0] < 0 || availableHeight[1] < 0)
        return strips;
    for (int side = 0; side < 2; ++side)
        strips.side[side] = BuildSideImage(comparison, side, availableHeight[side], lineHeight);
    return strips;
}

std::optional<OverviewStripClick> HitTestOverviewStrips(const OverviewStripArea areas[2], PixelPoint click)
{
    for (int side = 0; side < 2; ++side) {
        const OverviewStripArea& area = areas[side];
        if (!area.hasImage || !Contains(area, click))
            continue;
        const int64_t offset = int64_t{click.y} - area.y;
        const auto line = static_cast<uint32_t>(offset * area.lineCount / area.availableHeight);
        return OverviewStripClick{side, line};
    }
    return std::nullopt;
}
