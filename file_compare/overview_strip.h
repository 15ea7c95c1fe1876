#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "file_compare/linking_figures.h"

// Width in pixels of an overview strip image and of its click area.
constexpr int kOverviewStripWidth = 5;

// Rows top (included) to bottom (excluded) of a strip image filled in the
// OverviewFgnd colour across all columns for one difference block.
struct OverviewStripMark {
    int top;
    int bottom;
    uint32_t blockIndex;
    int state;  // Changed, Inserted or Removed
};

// One side's strip image: button face with marks, or no image at all.
struct OverviewStripImage {
    bool exists = false;
    int height = 0;  // image height in rows
    std::vector<OverviewStripMark> marks;
};

struct OverviewStrips {
    OverviewStripImage side[2];
    // The strips are shown only when both sides have an image.
    bool BothExist() const { return side[0].exists && side[1].exists; }
};

// Builds both strip images for the strips' available heights (the heights of
// the panels' vertical scroll bar tracks). A short file keeps its natural
// scale (one row per document row); a long one is compressed to the track.
OverviewStrips BuildOverviewStrips(const ComparisonBlocks& comparison, const int availableHeight[2], int lineHeight);

// Where one side's strip stands in the view and what a click on it reaches.
struct OverviewStripArea {
    bool hasImage;
    int x;
    int y;
    int availableHeight;
    uint32_t lineCount;
};

struct OverviewStripClick {
    int side;
    uint32_t line;  // the line to go to
};

// The side and line a click at (x, y) in the view's client area goes to, or
// nothing when it misses both strips. A strip answers over its whole available
// height, even when its image is shorter; side 0 is tested first.
std::optional<OverviewStripClick> HitTestOverviewStrips(const OverviewStripArea areas[2], PixelPoint click);
