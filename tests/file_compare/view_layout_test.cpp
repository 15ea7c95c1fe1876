/*
 * Checks the compare view's layout functions against pixel numbers worked out by hand.
 * LayOutViewChildren turns the client size, split percentage and field height into two rows of
 * fields and buttons and the two borders. LayOutViewOverlays must then get that result, plus
 * PlacedBorderFacts (edge width, scroll-bar sizes, which borders show both bars), to place the
 * linking lines, the splitter grip and each overview strip. LayOutPanelBorder places one border's
 * panel, bars, change buttons and corner from its client size, metrics and document extent. The
 * splitter helpers turn a drag into a clamped percentage, reset it, hit-test the grip and pick the
 * cursor.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "file_compare/border_layout.h"
#include "file_compare/view_layout.h"

// Lets gtest print a ChildPlacement as position and size when an EXPECT_EQ on two placements
// fails.
std::ostream& operator<<(std::ostream& out, const ChildPlacement& p)
{
    return out << "(" << p.x << ", " << p.y << ", " << p.width << " x " << p.height << ")";
}

namespace {

// Brace-initialises in field order x, y, width, height, which every expected placement below
// relies on.
ChildPlacement At(int x, int y, int width, int height)
{
    return {x, y, width, height};
}

void ExpectStrip(const OverviewStripPlacement& strip, int x, int y, int availableHeight)
{
    EXPECT_EQ(strip.x, x);
    EXPECT_EQ(strip.y, y);
    EXPECT_EQ(strip.availableHeight, availableHeight);
}

TEST(ViewLayout, SideBySideEvenSplit)
{
    ViewLayoutInput in;
    in.clientWidth = 800;
    in.clientHeight = 600;
    in.splitPercentage = 50.0;
    in.fileNameFieldHeight = 22;
    const ViewChildrenLayout v = LayOutViewChildren(in);
    // b = 736, c = 368.
    EXPECT_EQ(v.sharedExtent, 736);
    EXPECT_EQ(v.firstExtent, 368);
    // Line-number fields are 40 wide inside the 8-pixel margin on each side, so the second starts
    // at 800 - 8 - 40 = 752.
    EXPECT_EQ(v.lineNumberField[0], At(8, 8, 40, 22));
    EXPECT_EQ(v.lineNumberField[1], At(752, 8, 40, 22));
    // Each file-name field runs from 8 past its line-number field to its border column's end: the
    // first from 56 to 8 + 368 = 376, the second from 376 + 48 = 424 to 744.
    EXPECT_EQ(v.fileNameField[0], At(56, 8, 320, 22));
    EXPECT_EQ(v.fileNameField[1], At(424, 8, 320, 22));
    // Buttons sit inside the right end of their field, 2 lower and 4 shorter: browse at 376 - 34 =
    // 342, history at 376 - 16 = 360.
    EXPECT_EQ(v.browseButton[0], At(342, 10, 18, 18));
    EXPECT_EQ(v.historyButton[0], At(360, 10, 14, 18));
    EXPECT_EQ(v.browseButton[1], At(710, 10, 18, 18));
    EXPECT_EQ(v.historyButton[1], At(728, 10, 14, 18));
    // Borders start at 8 + 22 + 8 = 38 and stop 8 above the bottom: 600 - 38 - 8 = 554.
    EXPECT_EQ(v.border[0], At(8, 38, 368, 554));
    EXPECT_EQ(v.border[1], At(424, 38, 368, 554));

    PlacedBorderFacts borders;
    borders.edgeWidth = 2;
    borders.bothBarsShown[0] = true;
    borders.cyHScroll = 17;
    borders.cyVScroll = 17;
    const ViewOverlayLayout o = LayOutViewOverlays(in, v, borders);
    EXPECT_EQ(o.linkingLines, At(376, 41, 48, 531));
    // The grip is centred in the 48-pixel gap, 376 + (48 - 11) / 2 = 394 after rounding down, and
    // sits 8 above the border top.
    EXPECT_EQ(o.splitterGrip, At(394, 30, 11, 7));
    // A strip without both bars starts edgeWidth below the border top and gets 554 - 4 - 17 = 533,
    // as strip 1 shows; strip 0 has both bars, so it starts 17 lower and loses 4 x 17 = 68.
    ExpectStrip(o.overviewStrip[0], 1, 57, 465);
    ExpectStrip(o.overviewStrip[1], 794, 40, 533);
}

TEST(ViewLayout, SideBySideMaximisedUnevenSplitRoundsDown)
{
    ViewLayoutInput in;
    in.clientWidth = 1000;
    in.clientHeight = 704;  // 700 after the 2-pixel rows at top and bottom
    in.frameMaximised = true;
    in.splitPercentage = 33.3;
    in.fileNameFieldHeight = 24;
    const ViewChildrenLayout v = LayOutViewChildren(in);
    // b = 936; 33.3 * 936 = 31168.8 -> 31168 / 100 = 311.
    EXPECT_EQ(v.firstExtent, 311);
    // Maximised moves every row down by the 2-pixel top row; the fields stay 22 high while the
    // buttons take 24 - 4 = 20.
    EXPECT_EQ(v.lineNumberField[0], At(8, 10, 40, 22));
    EXPECT_EQ(v.lineNumberField[1], At(952, 10, 40, 22));
    EXPECT_EQ(v.fileNameField[0], At(56, 10, 263, 22));
    EXPECT_EQ(v.fileNameField[1], At(367, 10, 577, 22));
    EXPECT_EQ(v.browseButton[0], At(285, 12, 18, 20));
    EXPECT_EQ(v.historyButton[0], At(303, 12, 14, 20));
    EXPECT_EQ(v.browseButton[1], At(910, 12, 18, 20));
    EXPECT_EQ(v.historyButton[1], At(928, 12, 14, 20));
    EXPECT_EQ(v.border[0], At(8, 40, 311, 654));
    // The second border takes what the first leaves, 936 - 311 = 625, so the rounding loss lands
    // on it.
    EXPECT_EQ(v.border[1], At(367, 40, 625, 654));

    PlacedBorderFacts borders;
    borders.edgeWidth = 2;
    borders.cyHScroll = 17;
    borders.cyVScroll = 17;
    const ViewOverlayLayout o = LayOutViewOverlays(in, v, borders);
    EXPECT_EQ(o.linkingLines, At(319, 43, 48, 631));
    EXPECT_EQ(o.splitterGrip, At(337, 32, 11, 7));
    // Neither border shows both bars, so both strips get 42 and 654 - 4 - 17 = 633.
    ExpectStrip(o.overviewStrip[0], 1, 42, 633);
    ExpectStrip(o.overviewStrip[1], 994, 42, 633);
}

TEST(ViewLayout, StackedEvenSplit)
{
    ViewLayoutInput in;
    in.clientWidth = 640;
    in.clientHeight = 480;
    in.stacked = true;
    in.splitPercentage = 50.0;
    in.fileNameFieldHeight = 22;
    const ViewChildrenLayout v = LayOutViewChildren(in);
    // e = 396, f = 198; the second row starts at f + 46.
    EXPECT_EQ(v.sharedExtent, 396);
    EXPECT_EQ(v.firstExtent, 198);
    EXPECT_EQ(v.lineNumberField[0], At(8, 8, 40, 22));
    EXPECT_EQ(v.fileNameField[0], At(56, 8, 576, 22));
    EXPECT_EQ(v.browseButton[0], At(598, 10, 18, 18));
    EXPECT_EQ(v.historyButton[0], At(616, 10, 14, 18));
    // The second row starts 46 below the first border's height: 198 + 46 = 244, with its border 30
    // lower at 274.
    EXPECT_EQ(v.lineNumberField[1], At(8, 244, 40, 22));
    EXPECT_EQ(v.fileNameField[1], At(56, 244, 576, 22));
    EXPECT_EQ(v.browseButton[1], At(598, 246, 18, 18));
    EXPECT_EQ(v.historyButton[1], At(616, 246, 14, 18));
    EXPECT_EQ(v.border[0], At(8, 38, 624, 198));
    EXPECT_EQ(v.border[1], At(8, 274, 624, 198));

    PlacedBorderFacts borders;
    borders.edgeWidth = 2;
    borders.bothBarsShown[0] = borders.bothBarsShown[1] = true;
    borders.cyHScroll = 16;
    borders.cyVScroll = 16;
    const ViewOverlayLayout o = LayOutViewOverlays(in, v, borders);
    // Stacked borders have no gap between them, so the linking lines get no size.
    EXPECT_EQ(o.linkingLines.width, 0);
    EXPECT_EQ(o.linkingLines.height, 0);
    // Stacked, the grip turns to 7 x 11 at the right edge, 5 below the second row's top: 244 + 5 =
    // 249.
    EXPECT_EQ(o.splitterGrip, At(633, 249, 7, 11));
    ExpectStrip(o.overviewStrip[0], 634, 56, 114);
    ExpectStrip(o.overviewStrip[1], 634, 292, 114);
}

TEST(ViewLayout, StackedMaximisedAtUpperLimit)
{
    ViewLayoutInput in;
    in.clientWidth = 640;
    in.clientHeight = 484;
    in.frameMaximised = true;
    in.stacked = true;
    in.splitPercentage = 85.0;
    in.fileNameFieldHeight = 22;
    const ViewChildrenLayout v = LayOutViewChildren(in);
    // H = 480 after the maximised rows; e = 480 - 84 - 2 = 394, f = 334.
    EXPECT_EQ(v.sharedExtent, 394);
    // 85 * 394 / 100 = 334.9 rounds down to 334; the second row then starts at 2 + 334 + 46 = 382.
    EXPECT_EQ(v.firstExtent, 334);
    EXPECT_EQ(v.lineNumberField[0], At(8, 10, 40, 22));
    EXPECT_EQ(v.fileNameField[0], At(56, 10, 576, 22));
    EXPECT_EQ(v.browseButton[0], At(598, 12, 18, 18));
    EXPECT_EQ(v.lineNumberField[1], At(8, 382, 40, 22));
    EXPECT_EQ(v.historyButton[1], At(616, 384, 14, 18));
    EXPECT_EQ(v.border[0], At(8, 40, 624, 334));
    EXPECT_EQ(v.border[1], At(8, 412, 624, 60));

    PlacedBorderFacts borders;
    borders.edgeWidth = 2;
    borders.bothBarsShown[1] = true;
    borders.cyHScroll = 17;
    borders.cyVScroll = 17;
    const ViewOverlayLayout o = LayOutViewOverlays(in, v, borders);
    EXPECT_EQ(o.splitterGrip, At(633, 387, 7, 11));
    // Strip 0 lacks both bars: 40 + 2 = 42 and 334 - 21 = 313; strip 1 has them: 412 + 2 + 17 =
    // 431 and 60 - 21 - 68 = -29.
    ExpectStrip(o.overviewStrip[0], 634, 42, 313);
    // A border too short for its track leaves a negative height: no strip image.
    ExpectStrip(o.overviewStrip[1], 634, 431, -29);
}

TEST(ViewLayout, SecondBorderTakesTheRestOfTheSharedWidth)
{
    ViewLayoutInput in;
    in.clientWidth = 100;
    in.clientHeight = 300;
    in.splitPercentage = 15.0;
    in.fileNameFieldHeight = 22;
    const ViewChildrenLayout v = LayOutViewChildren(in);
    // 15 * 36 = 540 -> 5; the second border gets 31.
    EXPECT_EQ(v.border[0].width, 5);
    EXPECT_EQ(v.border[1].width, 31);
    // The two widths add up to the client width less two 8-pixel margins and the 48-pixel gap.
    EXPECT_EQ(v.border[0].width + v.border[1].width, in.clientWidth - 64);
}

TEST(Splitter, DragFollowsTheMouseWithinLimits)
{
    struct Case {
        int x, y;
        bool stacked;
        double expected;
    } const cases[] = {
        {400, 0, false, 50.0}, {179, 0, false, 147 * 100.0 / 736},
        {0, 0, false, 15.0},    // far left
        {799, 0, false, 85.0},  // far right
        {0, 315, true, 50.0},  {0, 10, true, 15.0},
        {0, 599, true, 85.0},
    };
    // Side by side the result is (x - 32) over 736: x 400 gives 368 / 736, which is 50; drags past
    // either end clamp to 15 and 85.
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(SplitPercentageForDrag(c.x, c.y, 800, 600, c.stacked, 40.0), c.expected)
            << c.x << "," << c.y << (c.stacked ? " stacked" : "");
}

TEST(Splitter, ViewTooSmallToSplitKeepsThePercentage)
{
    // Widths 64 and 50 leave no positive shared width, so the current 40 comes back.
    EXPECT_DOUBLE_EQ(SplitPercentageForDrag(32, 0, 64, 600, false, 40.0), 40.0);
    EXPECT_DOUBLE_EQ(SplitPercentageForDrag(10, 0, 50, 600, false, 40.0), 40.0);
    EXPECT_DOUBLE_EQ(SplitPercentageForDrag(0, 42, 800, 54, true, 40.0), 40.0);
}

TEST(Splitter, DoubleClickRestoresTheEvenSplit)
{
    double p = 85.0;
    // Returns whether the value changed; the second call finds 50 already and reports false.
    EXPECT_TRUE(ResetSplitPercentage(p));
    EXPECT_DOUBLE_EQ(p, 50.0);
    EXPECT_FALSE(ResetSplitPercentage(p));
    EXPECT_DOUBLE_EQ(p, 50.0);
}

TEST(Splitter, GripHitTestAndCursor)
{
    const ChildPlacement grip = At(394, 30, 11, 7);
    // Half-open: 405 (394 + 11) and 37 (30 + 7) fall outside.
    EXPECT_TRUE(PlacementContains(grip, 394, 30));
    EXPECT_TRUE(PlacementContains(grip, 404, 36));
    EXPECT_FALSE(PlacementContains(grip, 405, 36));
    EXPECT_FALSE(PlacementContains(grip, 404, 37));
    EXPECT_EQ(CursorOverView(true, false, false), ViewCursor::SizeWestEast);
    EXPECT_EQ(CursorOverView(true, true, true), ViewCursor::SizeNorthSouth);
    EXPECT_EQ(CursorOverView(false, false, false), ViewCursor::Wait);
    EXPECT_EQ(CursorOverView(false, true, true), ViewCursor::Default);
}

// Border client 300 x 200; metrics chosen distinct so a swapped one shows.
BorderLayoutInput BorderOf(int documentHeight, int documentWidth, bool left)
{
    BorderLayoutInput in;
    in.clientWidth = 300;
    in.clientHeight = 200;
    in.metrics.cyHScroll = 17;
    in.metrics.cyVScroll = 16;
    in.metrics.cxVScroll = 15;
    in.metrics.cxHScroll = 18;
    in.documentHeight = documentHeight;
    in.documentWidth = documentWidth;
    in.leftArrangement = left;
    return in;
}

TEST(BorderLayout, LeftArrangementWithBothBars)
{
    const BorderLayout b = LayOutPanelBorder(BorderOf(1000, 500, true));
    EXPECT_TRUE(b.bothBarsShown);
    // The panel starts after the 15-wide bar and a 1-pixel edge and is 300 - 17 = 283 wide by 200
    // - 19 = 181 high.
    EXPECT_EQ(b.panel, At(16, 1, 283, 181));
    // Below the bar there is room for two 16-high change buttons and the 17-high horizontal bar:
    // 200 - 17 - 32 = 151.
    EXPECT_EQ(b.verticalBar, At(0, 0, 15, 151));
    EXPECT_EQ(b.horizontalBar, At(18, 183, 282, 17));
    EXPECT_EQ(b.previousButton, At(0, 151, 18, 16));
    EXPECT_EQ(b.nextButton, At(0, 167, 18, 16));
    EXPECT_EQ(b.cornerSquare, At(0, 183, 15, 17));
}

TEST(BorderLayout, RightArrangementWithBothBars)
{
    const BorderLayout b = LayOutPanelBorder(BorderOf(1000, 500, false));
    EXPECT_TRUE(b.bothBarsShown);
    EXPECT_EQ(b.panel, At(1, 1, 283, 181));
    EXPECT_EQ(b.verticalBar, At(285, 0, 15, 151));
    EXPECT_EQ(b.horizontalBar, At(0, 183, 282, 17));
    EXPECT_EQ(b.previousButton, At(282, 151, 18, 16));
    EXPECT_EQ(b.nextButton, At(282, 167, 18, 16));
    EXPECT_EQ(b.cornerSquare, At(285, 183, 15, 17));
}

TEST(BorderLayout, DocumentThatFitsHasNoVerticalBarNorButtons)
{
    // 200 - 17 = 183 rows of room: a document of 183 rows fits, 184 does not.
    const BorderLayout fits = LayOutPanelBorder(BorderOf(183, 500, true));
    EXPECT_FALSE(fits.bothBarsShown);
    EXPECT_EQ(fits.panel, At(1, 1, 298, 181));
    // With no vertical bar the panel widens to 298, and the horizontal bar spans all 300.
    EXPECT_EQ(fits.verticalBar, At(0, 0, 0, 151));
    EXPECT_EQ(fits.horizontalBar, At(0, 183, 300, 17));
    EXPECT_EQ(fits.previousButton.width, 0);
    EXPECT_EQ(fits.nextButton.width, 0);
    EXPECT_EQ(fits.cornerSquare, ChildPlacement{});

    EXPECT_TRUE(LayOutPanelBorder(BorderOf(184, 500, true)).bothBarsShown);
}

TEST(BorderLayout, WithoutResultsNoHorizontalBarNorCorner)
{
    const BorderLayout empty = LayOutPanelBorder(BorderOf(0, 0, false));
    EXPECT_FALSE(empty.bothBarsShown);
    EXPECT_EQ(empty.panel, At(1, 1, 298, 198));
    // With no document the horizontal bar has zero height, so the buttons move down to 168 and
    // 184.
    EXPECT_EQ(empty.verticalBar, At(300, 0, 0, 168));
    EXPECT_EQ(empty.horizontalBar, At(0, 200, 300, 0));
    EXPECT_EQ(empty.previousButton, At(300, 168, 0, 16));
    EXPECT_EQ(empty.nextButton, At(300, 184, 0, 16));

    // A tall document without width keeps its vertical bar but no corner.
    const BorderLayout tall = LayOutPanelBorder(BorderOf(1000, 0, false));
    EXPECT_FALSE(tall.bothBarsShown);
    EXPECT_EQ(tall.verticalBar, At(285, 0, 15, 168));
    EXPECT_EQ(tall.cornerSquare, ChildPlacement{});
}

TEST(BorderLayout, ArrangementAndPanelVisibility)
{
    // Only the first panel side by side gets the left arrangement.
    EXPECT_TRUE(UsesLeftArrangement(0, false));
    EXPECT_FALSE(UsesLeftArrangement(1, false));
    EXPECT_FALSE(UsesLeftArrangement(0, true));
    EXPECT_FALSE(UsesLeftArrangement(1, true));

    struct Case {
        int error;
        bool firstShown, secondShown;
    } const cases[] = {
        {0, true, true}, {2, false, true}, {3, true, false}, {11, false, false}, {4, true, true}, {12, true, true},
    };
    // Error 2 hides the first panel, 3 the second, 11 both; 0, 4 and 12 leave both shown.
    for (const Case& c : cases) {
        EXPECT_EQ(PanelShownAfterComparison(0, c.error), c.firstShown) << c.error;
        EXPECT_EQ(PanelShownAfterComparison(1, c.error), c.secondShown) << c.error;
    }
}

}  // namespace
