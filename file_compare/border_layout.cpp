/*
 * Turns a panel border's client size, scroll bar metrics and document extent into placements for
 * the panel, both bars and the two change buttons. It also provides a hit test, the choice of
 * which side the bars sit on, and whether a panel stays shown after a comparison error.
 */
#include "file_compare/border_layout.h"

#include "engine/diff_errors.h"

bool operator==(const ChildPlacement& a, const ChildPlacement& b)
{
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

bool operator!=(const ChildPlacement& a, const ChildPlacement& b)
{
    return !(a == b);
}

bool PlacementContains(const ChildPlacement& placement, int px, int py)
{
    return px >= placement.x && px < placement.x + placement.width && py >= placement.y &&
           py < placement.y + placement.height;
}

bool UsesLeftArrangement(int side, bool stacked)
{
    return side == 0 && !stacked;
}

BorderLayout LayOutPanelBorder(const BorderLayoutInput& input)
{
    const int w = input.clientWidth;
    const int h = input.clientHeight;
    const ScrollBarMetrics& m = input.metrics;
    const int cyV = m.cyVScroll;

    int vw = m.cxVScroll;  // vertical bar width
    int bw = m.cxHScroll;  // change button width
    int hh = m.cyHScroll;  // horizontal bar height
    bool both = true;
    // The room is measured with a horizontal bar subtracted even when none is shown. For example,
    // h 400, cyHScroll 17 and documentHeight 383 hide the vertical bar and buttons.
    if (h - m.cyHScroll >= input.documentHeight) {
        vw = bw = 0;
        both = false;
    }
    if (input.documentWidth == 0) {
        hh = 0;
        both = false;
    }

    BorderLayout out;
    out.bothBarsShown = both;
    // The vertical bar ends above both buttons and the horizontal bar: h 400, cyV 17 and hh 17
    // give 349.
    const int barHeight = h - 2 * cyV - hh;
    if (input.leftArrangement) {
        // The panel keeps a one-pixel margin inside the border, just beyond the bar.
        out.panel = {vw + 1, 1, w - vw - 2, h - hh - 2};
        out.verticalBar = {0, 0, vw, barHeight};
        out.horizontalBar = {bw, h - hh, w - bw, hh};
        out.previousButton = {0, h - 2 * cyV - hh, bw, cyV};
        out.nextButton = {0, h - cyV - hh, bw, cyV};
    } else {
        out.panel = {1, 1, w - vw - 2, h - hh - 2};
        out.verticalBar = {w - vw, 0, vw, barHeight};
        out.horizontalBar = {0, h - hh, w - bw, hh};
        out.previousButton = {w - bw, h - 2 * cyV - hh, bw, cyV};
        out.nextButton = {w - bw, h - cyV - hh, bw, cyV};
    }
    if (both)
        out.cornerSquare = {input.leftArrangement ? 0 : w - m.cxVScroll, h - m.cyHScroll, m.cxVScroll, m.cyHScroll};
    return out;
}

bool PanelShownAfterComparison(int side, int comparisonError)
{
    // Both files missing hides both panels; otherwise only the missing side's panel is hidden.
    if (comparisonError == DiffErrors::BothFilesMissing)
        return false;
    if (side == 0)
        return comparisonError != DiffErrors::FirstFileMissing;
    return comparisonError != DiffErrors::SecondFileMissing;
}
