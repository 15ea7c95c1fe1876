/*
 * Places the children of a two-panel view, side by side or stacked, from the client size and split
 * percentage, then the overlays over them. LayOutViewOverlays reads firstExtent and sharedExtent
 * from LayOutViewChildren's result, so it runs after it; the rest turns a drag into a percentage,
 * resets it and picks the cursor.
 */
#include "file_compare/view_layout.h"

namespace {

constexpr int kMargin = 8;
constexpr int kFieldHeight = 22;
constexpr int kLineNumberWidth = 40;
constexpr int kFieldLeft = 56;     // right of the first line-number field
constexpr int kTopOfBorders = 38;  // below the first row of fields
constexpr int kLinkingGap = 48;    // between the borders side by side
constexpr int kBrowseWidth = 18;
constexpr int kBrowseFromRight = 34;
constexpr int kHistoryWidth = 14;
constexpr int kHistoryFromRight = 16;
constexpr int kButtonDrop = 2;  // buttons sit 2 pixels below their field's top

// The first border's share: the integer part of percentage * extent,
// divided by 100 with integer division.
int FirstShare(double percentage, int extent)
{
    // 50 percent of 936 gives 468.
    return static_cast<int>(percentage * extent) / 100;
}

void PlaceButtonsInField(ViewChildrenLayout& out, int side, int fieldRight, int fieldTop, int buttonHeight)
{
    // Browse spans right - 34 to right - 16 and history right - 16 to right - 2, side by side
    // inside the field's right end.
    out.browseButton[side] = {fieldRight - kBrowseFromRight, fieldTop + kButtonDrop, kBrowseWidth, buttonHeight};
    out.historyButton[side] = {fieldRight - kHistoryFromRight, fieldTop + kButtonDrop, kHistoryWidth, buttonHeight};
}

}  // namespace

ViewChildrenLayout LayOutViewChildren(const ViewLayoutInput& input)
{
    const int w = input.clientWidth;
    // A maximised frame starts the layout 2 lower and takes 4 off its height.
    const int y0 = input.frameMaximised ? 2 : 0;
    const int h = input.frameMaximised ? input.clientHeight - 4 : input.clientHeight;
    const int eh = input.fileNameFieldHeight - 4;

    ViewChildrenLayout out;
    if (!input.stacked) {
        // Side by side, 64 units are not shared: 8 of margin each side and the 48-unit gap. Width
        // 1000 at 50 percent gives borders 8 to 476 and 524 to 992.
        const int b = w - 64;
        const int c = FirstShare(input.splitPercentage, b);
        out.sharedExtent = b;
        out.firstExtent = c;
        const int top = y0 + kMargin;
        out.lineNumberField[0] = {kMargin, top, kLineNumberWidth, kFieldHeight};
        out.lineNumberField[1] = {w - 48, top, kLineNumberWidth, kFieldHeight};
        // The first name field ends at c + 8, the first border's right edge; the second ends at w
        // - 56, before the right line-number field at w - 48.
        out.fileNameField[0] = {kFieldLeft, top, c - 48, kFieldHeight};
        out.fileNameField[1] = {c + 56, top, (w - 56) - (c + 56), kFieldHeight};
        PlaceButtonsInField(out, 0, c + 8, top, eh);
        PlaceButtonsInField(out, 1, w - 56, top, eh);
        out.border[0] = {kMargin, y0 + kTopOfBorders, c, h - 46};
        out.border[1] = {c + 56, y0 + kTopOfBorders, b - c, h - 46};
    } else {
        // Stacked, 84 units of height are not shared, 2 more when maximised; the second field row
        // sits 8 below the first border, the second border 30 below it.
        const int e = h - 84 - (input.frameMaximised ? 2 : 0);
        const int f = FirstShare(input.splitPercentage, e);
        out.sharedExtent = e;
        out.firstExtent = f;
        const int rowTop[2] = {y0 + kMargin, y0 + f + 46};
        for (int side = 0; side < 2; ++side) {
            out.lineNumberField[side] = {kMargin, rowTop[side], kLineNumberWidth, kFieldHeight};
            out.fileNameField[side] = {kFieldLeft, rowTop[side], (w - 8) - kFieldLeft, kFieldHeight};
            PlaceButtonsInField(out, side, w - 8, rowTop[side], eh);
        }
        out.border[0] = {kMargin, y0 + kTopOfBorders, w - 16, f};
        out.border[1] = {kMargin, y0 + f + 76, w - 16, e - f};
    }
    return out;
}

ViewOverlayLayout LayOutViewOverlays(const ViewLayoutInput& input, const ViewChildrenLayout& children,
                                     const PlacedBorderFacts& borders)
{
    const int w = input.clientWidth;
    const int y0 = input.frameMaximised ? 2 : 0;
    const int h = input.frameMaximised ? input.clientHeight - 4 : input.clientHeight;
    const int k = borders.edgeWidth;
    const int hb = borders.cyHScroll;
    const int vb[2] = {borders.bothBarsShown[0] ? borders.cyVScroll : 0,
                       borders.bothBarsShown[1] ? borders.cyVScroll : 0};

    ViewOverlayLayout out;
    if (!input.stacked) {
        const int c = children.firstExtent;
        const int borderHeight = h - 46;
        // The linking lines fill the gap between the borders, inset by the edge plus 1 and
        // shortened by both edges, the horizontal bar and 2.
        out.linkingLines = {c + 8, y0 + kTopOfBorders + k + 1, kLinkingGap, borderHeight - 2 * k - hb - 2};
        // The grip is centred on the gap: c = 468 gives x 494, between 476 and 524, ending at 37,
        // above the borders.
        out.splitterGrip = {(c + 56 + c + 8 - 11) / 2, y0 + 30, 11, 7};
        const int stripX[2] = {1, w - 6};
        for (int side = 0; side < 2; ++side)
            out.overviewStrip[side] = {stripX[side], y0 + kTopOfBorders + k + vb[side],
                                       borderHeight - 2 * k - 4 * vb[side] - hb};
    } else {
        const int e = children.sharedExtent;
        const int f = children.firstExtent;
        out.linkingLines = {};
        // Stacked, the grip stands 7 wide at the right edge, 13 below the first border's bottom.
        out.splitterGrip = {w - 7, y0 + f + kTopOfBorders + 13, 7, 11};
        out.overviewStrip[0] = {w - 6, y0 + kTopOfBorders + k + vb[0], f - 2 * k - 4 * vb[0] - hb};
        out.overviewStrip[1] = {w - 6, y0 + f + 76 + k + vb[1], (e - f) - 2 * k - 4 * vb[1] - hb};
    }
    return out;
}

double SplitPercentageForDrag(int x, int y, int clientWidth, int clientHeight, bool stacked, double currentPercentage)
{
    // Offsets and spans match the layout: width 1000 and x 500 give 468 * 100 / 936, 50 percent,
    // before the clamp.
    const int offset = stacked ? y - 42 : x - 32;
    const int span = stacked ? clientHeight - 54 : clientWidth - 64;
    // Nothing to share out: a division by zero or a negative span would give
    // a meaningless (or NaN) percentage.
    if (span <= 0)
        return currentPercentage;
    double p = offset * 100.0 / span;
    if (p < kMinimumSplitPercentage)
        p = kMinimumSplitPercentage;
    if (p > kMaximumSplitPercentage)
        p = kMaximumSplitPercentage;
    return p;
}

bool ResetSplitPercentage(double& percentage)
{
    if (percentage == kDefaultSplitPercentage)
        return false;
    percentage = kDefaultSplitPercentage;
    return true;
}

ViewCursor CursorOverView(bool overGrip, bool stacked, bool comparisonComplete)
{
    // On the grip the cursor shows the drag direction; elsewhere it waits until the comparison is
    // complete.
    if (overGrip)
        return stacked ? ViewCursor::SizeNorthSouth : ViewCursor::SizeWestEast;
    return comparisonComplete ? ViewCursor::Default : ViewCursor::Wait;
}
