#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/diff_block.h"

class DiffResults;

// The comparison as the linking lines and overview strips read it: the block
// list, the line count of each side and the state of a line.
struct ComparisonBlocks {
    const DiffBlock* blocks = nullptr;
    uint32_t blockCount = 0;
    uint32_t lineCount[2] = {0, 0};
    // State (DiffConstants::Mark) of a line; only asked for lines that exist.
    std::function<int(int side, uint32_t line)> lineState;

    // Reads a finished comparison; the results must outlive the returned value.
    static ComparisonBlocks Of(const DiffResults& results);

    // State of the block's first line on the given side or, when the block has
    // no line there, of its first line on the other side; Unchanged when the
    // block has no line at all.
    int BlockState(const DiffBlock& block, int side) const;
};

struct PixelPoint {
    int x;
    int y;
};

// Vertical view of one panel: its vertical position (plane row at the top of
// its client area) and its client height.
struct PanelVerticalRange {
    int top;
    int clientHeight;
};

// What the linking-lines window is painted for.
struct LinkingLinesFrame {
    int width;       // client width of the linking-lines window
    int height;      // client height of the linking-lines window
    int lineHeight;  // common line height of both panels
    PanelVerticalRange panels[2];
    bool showCentre;  // ShowLinkingCentre
};

// The figure of one difference block, in the linking-lines window's client
// coordinates (the same rows as the panels' client areas). Every part is drawn
// with the 1-pixel LinkingLinesFgnd pen; the state only tells what kind of
// difference it is.
struct BlockLinkFigure {
    uint32_t blockIndex;
    int state;                    // Changed, Inserted or Removed
    PixelPoint firstBracket[4];   // polyline beside the first panel
    PixelPoint secondBracket[4];  // polyline beside the second panel
    PixelPoint joinFrom;          // line joining the middles of the brackets
    PixelPoint joinTo;            // (end point excluded, as LineTo draws)
};

// Everything the linking-lines window shows. The window is always filled with
// the button face first; the figures and the marker are drawn over it.
struct LinkingLinesPicture {
    std::vector<BlockLinkFigure> figures;
    bool hasCentreMarker = false;  // only when at least one figure is drawn
    PixelPoint centreFrom{0, 0};
    PixelPoint centreTo{0, 0};
};

// Figures for every difference block visible in either panel, walking the
// blocks from the first and stopping at the first block below both panels.
// The caller paints plain button face without calling this when there are no
// results or a panel is missing.
LinkingLinesPicture ComputeLinkingLines(const ComparisonBlocks& comparison, const LinkingLinesFrame& frame);
