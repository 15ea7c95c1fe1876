/*
 * Checks the pure geometry functions behind a file-compare panel's scrolling and painting, each
 * fed a PanelGeometry built by Panel() with 16-pixel lines and, unless a case says otherwise, a
 * 600 by 400 client area. The scroll bar functions turn document height into bar ranges, dividing
 * by a unit whenever the range would exceed kMaxScrollBarUnits. VerticalScroll, HorizontalScroll,
 * ScrollToLinked and AccumulateWheel turn a request into a new position, its distance from the old
 * one and flags telling the caller how to repaint. The painting functions pick the visible lines,
 * where text starts and which columns of a selection are drawn.
 */
#include <gtest/gtest.h>

#include <limits>
#include <numeric>
#include <vector>

#include "file_compare/panel_painting.h"
#include "file_compare/panel_scrolling.h"

namespace {

using namespace panel_scrolling;

constexpr int32_t kLineHeight = 16;

// Height comes from DocumentHeight, one pixel more than the lines (100 lines give 1601); width
// comes from DocumentWidth(true), which the cases expect to be 5120.
PanelGeometry Panel(int32_t lineCount, int32_t verticalPosition, int32_t clientHeight = 400,
                    int32_t horizontalPosition = 0, int32_t clientWidth = 600)
{
    PanelGeometry g;
    g.documentHeight = DocumentHeight(lineCount, kLineHeight);
    g.documentWidth = DocumentWidth(true);
    g.verticalPosition = verticalPosition;
    g.horizontalPosition = horizontalPosition;
    g.clientWidth = clientWidth;
    g.clientHeight = clientHeight;
    return g;
}

// --- Scroll bar ranges -------------------------------------------------------

struct UnitCase {
    const char* name;
    int32_t lineCount;
    int32_t verticalPosition;
    int32_t unit;
    int32_t maximum;
    int32_t page;
    int32_t position;
};

TEST(PanelScrollBars, PagedVerticalUnitKeepsRangesWithin32000)
{
    const UnitCase cases[] = {
        // document height 1601: one pixel per unit, the range ends at the last row
        {"small file", 100, 24, 1, 1600, 400, 24},
        // 31985 pixels still fit
        {"just below the limit", 1999, 1000, 1, 31984, 400, 1000},
        // 32001 pixels: two per unit
        {"just above the limit", 2000, 1001, 2, 15999, 200, 500},
        // 16,000,001 pixels: 512 per unit, so the page rounds to 0 units
        {"a million lines", 1000000, 8000000, 512, 31249, 0, 15625},
    };
    for (const UnitCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ScrollBarLayout bars = PagedScrollBars(true, Panel(c.lineCount, c.verticalPosition));
        EXPECT_EQ(bars.verticalUnit, c.unit);
        EXPECT_EQ(bars.vertical.minimum, 0);
        EXPECT_EQ(bars.vertical.maximum, c.maximum);
        EXPECT_LE(bars.vertical.maximum, kMaxScrollBarUnits);
        EXPECT_EQ(bars.vertical.page, c.page);
        EXPECT_EQ(bars.vertical.position, c.position);
        // The horizontal bar covers the 5120-pixel plane with one 600-pixel client width per page.
        EXPECT_EQ(bars.horizontal.maximum, 5120);
        EXPECT_EQ(bars.horizontal.page, 600);
    }
}

TEST(PanelScrollBars, UnpagedBarsEndWhereTheLastPageStarts)
{
    const UnitCase cases[] = {
        {"small file", 100, 24, 1, 1201, 0, 24},
        {"file shorter than the panel", 5, 0, 1, 0, 0, 0},
        // 32001 - 400 pixels of range fit one unit each
        {"just above the paged limit", 2000, 1001, 1, 31601, 0, 1001},
        {"just above the limit", 2026, 0, 2, 16008, 0, 0},
        {"a million lines", 1000000, 8000000, 512, 31249, 0, 15625},
    };
    for (const UnitCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ScrollBarLayout bars = UnpagedScrollBars(true, Panel(c.lineCount, c.verticalPosition));
        EXPECT_EQ(bars.verticalUnit, c.unit);
        EXPECT_EQ(bars.vertical.maximum, c.maximum);
        EXPECT_EQ(bars.vertical.position, c.position);
        EXPECT_EQ(bars.horizontal.maximum, 5120 - 600);
    }
}

TEST(PanelScrollBars, WithoutResultsBothBarsAreEmpty)
{
    PanelGeometry none;
    none.clientWidth = 600;
    none.clientHeight = 400;
    // Both variants give empty ranges without results, whatever the client size.
    for (const ScrollBarLayout& bars : {PagedScrollBars(false, none), UnpagedScrollBars(false, none)}) {
        EXPECT_EQ(bars.vertical.maximum, 0);
        EXPECT_EQ(bars.vertical.page, 0);
        EXPECT_EQ(bars.vertical.position, 0);
        EXPECT_EQ(bars.horizontal.maximum, 0);
        EXPECT_EQ(bars.horizontal.page, 0);
    }
    EXPECT_EQ(DocumentWidth(false), 0);
}

TEST(PanelScrollBars, PagedBarsFromTheFourthPlatformVersionOn)
{
    EXPECT_FALSE(HasPagedScrollBars(0x0A000003u));  // 3.x
    EXPECT_TRUE(HasPagedScrollBars(0xC0000004u));   // 4.0
    EXPECT_TRUE(HasPagedScrollBars(0x0000000Au));
}

TEST(PanelScrollBars, ThumbAndPositionConvertThroughTheUnit)
{
    // PositionToThumb divides, so 8000100 / 512 truncates to 15625, and ThumbToPosition multiplies
    // back to that unit's first pixel; with unit 1 the round trip is exact.
    EXPECT_EQ(PositionToThumb(8000100, 512), 15625);
    EXPECT_EQ(ThumbToPosition(15625, 512), 8000000);  // the top of that unit
    EXPECT_EQ(ThumbToPosition(PositionToThumb(1234, 1), 1), 1234);
}

TEST(PanelScrollBars, HugeLineCountsDoNotOverflowTheDocumentHeight)
{
    // 16 × 200,000,000 exceeds int32_t, so DocumentHeight saturates at its maximum rather than
    // wrapping, and the bar range still fits.
    EXPECT_EQ(DocumentHeight(200000000, 16), std::numeric_limits<int32_t>::max());
    EXPECT_LE(PagedScrollBars(true, Panel(200000000, 0)).vertical.maximum, kMaxScrollBarUnits);
}

struct EndInViewCase {
    const char* name;
    int32_t lineCount;
    int32_t verticalPosition;
    int32_t expected;
};

TEST(PanelScrollBars, ResizeKeepsTheDocumentEndAtTheBottom)
{
    const EndInViewCase cases[] = {
        {"end already at the bottom", 100, 1201, 1201},
        {"end above the bottom", 100, 1500, 1201},
        {"end below the bottom", 100, 300, 300},
        // the whole file fits now: nothing may stay hidden above it
        {"file fits the panel", 5, 40, 0},
    };
    for (const EndInViewCase& c : cases) {
        SCOPED_TRACE(c.name);
        const PanelGeometry g = Panel(c.lineCount, c.verticalPosition);
        EXPECT_EQ(KeepDocumentEndInView(g.documentHeight, g.verticalPosition, g.clientHeight), c.expected);
    }
}

// --- Scroll codes ------------------------------------------------------------

struct CodeCase {
    const char* name;
    ScrollCode code;
    int32_t lineCount;  // 100 lines: document 1601, bottom position 1201
    int32_t position;
    int32_t thumb;
    int32_t expected;
};

TEST(PanelVerticalScroll, EveryCodeStopsAtTheEdges)
{
    // Line codes move 8 pixels, page codes one 400-pixel client height, Top and Bottom jump to 0
    // and 1201, thumb codes take the thumb value and EndScroll keeps the position, all within [0,
    // 1201] here. distance is old minus new, so scrolling down gives a negative distance.
    const CodeCase cases[] = {
        {"line up at the top", ScrollCode::LineUp, 100, 0, 0, 0},
        {"line up near the top", ScrollCode::LineUp, 100, 5, 0, 0},
        {"line up", ScrollCode::LineUp, 100, 100, 0, 92},
        {"line down", ScrollCode::LineDown, 100, 0, 0, 8},
        {"line down near the bottom", ScrollCode::LineDown, 100, 1198, 0, 1201},
        {"line down at the bottom", ScrollCode::LineDown, 100, 1201, 0, 1201},
        {"page up near the top", ScrollCode::PageUp, 100, 300, 0, 0},
        {"page up", ScrollCode::PageUp, 100, 1000, 0, 600},
        {"page down", ScrollCode::PageDown, 100, 0, 0, 400},
        {"page down near the bottom", ScrollCode::PageDown, 100, 1000, 0, 1201},
        {"top", ScrollCode::Top, 100, 1201, 0, 0},
        {"top at the top", ScrollCode::Top, 100, 0, 0, 0},
        {"bottom", ScrollCode::Bottom, 100, 0, 0, 1201},
        {"thumb position", ScrollCode::ThumbPosition, 100, 0, 700, 700},
        {"thumb track", ScrollCode::ThumbTrack, 100, 700, 650, 650},
        {"end of scrolling", ScrollCode::EndScroll, 100, 300, 0, 300},
        // 5 lines: 81 pixels in a 400-pixel panel
        {"short file: line down", ScrollCode::LineDown, 5, 0, 0, 0},
        {"short file: page down", ScrollCode::PageDown, 5, 0, 0, 0},
        {"short file: bottom", ScrollCode::Bottom, 5, 0, 0, 0},
        {"short file: line up", ScrollCode::LineUp, 5, 0, 0, 0},
    };
    for (const CodeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ScrollMove move = VerticalScroll(c.code, c.thumb, Panel(c.lineCount, c.position), 1, false);
        EXPECT_EQ(move.newPosition, c.expected);
        EXPECT_EQ(move.moved, c.expected != c.position);
        EXPECT_EQ(move.distance, c.position - c.expected);
        EXPECT_FALSE(move.repaintAll);
    }
}

TEST(PanelVerticalScroll, ThumbIsScaledByTheUnitAndTakenAsItIs)
{
    const PanelGeometry g = Panel(1000000, 0);
    const int32_t unit = PagedScrollBars(true, g).verticalUnit;
    // the last thumb position lies beyond the last page's start: not limited
    const ScrollMove move = VerticalScroll(ScrollCode::ThumbPosition, 31250, g, unit, false);
    EXPECT_EQ(move.newPosition, 31250 * 512);
    EXPECT_GT(move.newPosition, ScrollLimit(g.documentHeight, g.clientHeight));
    EXPECT_EQ(move.barPosition, 31250);
}

TEST(PanelVerticalScroll, FarMovesRepaintInsteadOfScrolling)
{
    // A move of 32000 pixels or more sets repaintAll, so the caller repaints the panel instead of
    // scrolling its contents; PageDown's 400 pixels still scroll, as do exactly 31999 below.
    const PanelGeometry g = Panel(1000000, 8000000);
    EXPECT_TRUE(VerticalScroll(ScrollCode::Top, 0, g, 512, false).repaintAll);
    EXPECT_TRUE(VerticalScroll(ScrollCode::Bottom, 0, g, 512, false).repaintAll);
    EXPECT_TRUE(VerticalScroll(ScrollCode::ThumbTrack, 100, g, 512, false).repaintAll);
    EXPECT_FALSE(VerticalScroll(ScrollCode::PageDown, 0, g, 512, false).repaintAll);
    // exactly 31,999 pixels still scroll
    EXPECT_FALSE(VerticalScroll(ScrollCode::Top, 0, Panel(10000, 31999), 8, false).repaintAll);
    EXPECT_TRUE(VerticalScroll(ScrollCode::Top, 0, Panel(10000, 32000), 8, false).repaintAll);
}

TEST(PanelVerticalScroll, LinkingAndBarPositionFollowTheCode)
{
    // The last argument matters only for ThumbTrack: false links the other panel on every track,
    // true holds the link back and redraws only the linking lines. Other codes set the bar
    // position, here 400 + 8 = 408; ThumbPosition links even when nothing moved, while LineUp at
    // the top neither links nor sets the bar.
    const PanelGeometry g = Panel(100, 400);
    const ScrollMove line = VerticalScroll(ScrollCode::LineDown, 0, g, 1, true);
    EXPECT_TRUE(line.setBarPosition);
    EXPECT_EQ(line.barPosition, 408);
    EXPECT_TRUE(line.linkOtherPanel);

    const ScrollMove track = VerticalScroll(ScrollCode::ThumbTrack, 500, g, 1, false);
    EXPECT_FALSE(track.setBarPosition);
    EXPECT_TRUE(track.linkOtherPanel);
    EXPECT_FALSE(track.redrawLinkingLinesOnly);

    const ScrollMove delayed = VerticalScroll(ScrollCode::ThumbTrack, 500, g, 1, true);
    EXPECT_FALSE(delayed.setBarPosition);
    EXPECT_FALSE(delayed.linkOtherPanel);
    EXPECT_TRUE(delayed.redrawLinkingLinesOnly);

    // releasing the thumb where it already is still brings the other panel
    const ScrollMove release = VerticalScroll(ScrollCode::ThumbPosition, 400, g, 1, true);
    EXPECT_FALSE(release.moved);
    EXPECT_TRUE(release.linkOtherPanel);
    const ScrollMove still = VerticalScroll(ScrollCode::LineUp, 0, Panel(100, 0), 1, false);
    EXPECT_FALSE(still.linkOtherPanel);
    EXPECT_FALSE(still.setBarPosition);
}

TEST(PanelHorizontalScroll, EveryCodeStopsAtTheEdges)
{
    // 600 pixels of a 5120-pixel plane: the last position is 4520
    const CodeCase cases[] = {
        {"left at the edge", ScrollCode::LineUp, 600, 0, 0, 0},
        {"left", ScrollCode::LineUp, 600, 100, 0, 92},
        {"right", ScrollCode::LineDown, 600, 0, 0, 8},
        {"right at the edge", ScrollCode::LineDown, 600, 4520, 0, 4520},
        {"page left near the edge", ScrollCode::PageUp, 600, 300, 0, 0},
        {"page right", ScrollCode::PageDown, 600, 0, 0, 600},
        {"page right near the edge", ScrollCode::PageDown, 600, 4500, 0, 4520},
        {"thumb, unscaled", ScrollCode::ThumbPosition, 600, 0, 3000, 3000},
        {"thumb track", ScrollCode::ThumbTrack, 600, 0, 4000, 4000},
        {"no far-left code", ScrollCode::Top, 600, 300, 0, 300},
        {"no far-right code", ScrollCode::Bottom, 600, 300, 0, 300},
        // the panel is wider than the plane
        {"wide panel: right", ScrollCode::LineDown, 6000, 0, 0, 0},
        {"wide panel: page right", ScrollCode::PageDown, 6000, 0, 0, 0},
    };
    for (const CodeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The case's lineCount field carries the client width here, so the last position is 5120
        // minus that width: 4520 for 600, and 0 for a 6000-pixel panel.
        const PanelGeometry g = Panel(100, 0, 400, c.position, c.lineCount);
        // Horizontal thumbs are not scaled by a unit, and Top and Bottom leave the position alone.
        const ScrollMove move = HorizontalScroll(c.code, c.thumb, g, false, true);
        EXPECT_EQ(move.newPosition, c.expected);
        EXPECT_EQ(move.moved, c.expected != c.position);
        EXPECT_EQ(move.distance, c.position - c.expected);
        // the boxes stay at the right edge, so their column is repainted
        EXPECT_EQ(move.invalidateMergeBoxColumn, move.moved);
        if (move.setBarPosition) {
            EXPECT_EQ(move.barPosition, c.expected);
        }
    }
    const PanelGeometry g = Panel(100, 0);
    // With the last argument false the merge box column is not invalidated, even though LineDown
    // moves from 0 to 8.
    EXPECT_FALSE(HorizontalScroll(ScrollCode::LineDown, 0, g, false, false).invalidateMergeBoxColumn);
    // The box column is the rightmost 14 pixels of the client area, full height.
    const PixelRect column = MergeBoxColumn(600, 400);
    EXPECT_EQ(column.left, 586);
    EXPECT_EQ(column.top, 0);
    EXPECT_EQ(column.right, 600);
    EXPECT_EQ(column.bottom, 400);
}

// --- Linked scrolling --------------------------------------------------------

TEST(PanelScrollToLinked, CentresTheGivenRowWithinTheLimits)
{
    struct Case {
        const char* name;
        int32_t centreY;
        int32_t expected;
    } cases[] = {
        {"middle", 1000, 800},
        {"near the top", 150, 0},
        {"past the end", 5000, 1201},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The new position is centreY minus half the 400-pixel client height, clamped to [0,
        // 1201]: 1000 gives 800, 150 gives 0 and 5000 gives 1201.
        const LinkedScroll s = ScrollToLinked(0, c.centreY, Panel(100, 300), 1, true, true, false);
        EXPECT_EQ(s.verticalPosition, c.expected);
        EXPECT_EQ(s.verticalDistance, 300 - c.expected);
        EXPECT_EQ(s.verticalBarPosition, c.expected);
        EXPECT_TRUE(s.moved);
    }
}

TEST(PanelScrollToLinked, FollowsOnlyTheLinkedDirections)
{
    const PanelGeometry g = Panel(100, 300, 400, 40);
    // The fifth and sixth arguments choose whether the vertical and horizontal positions follow;
    // with both false nothing changes.
    const LinkedScroll neither = ScrollToLinked(100, 1000, g, 1, false, false, true);
    EXPECT_FALSE(neither.moved);
    EXPECT_EQ(neither.verticalPosition, 300);
    EXPECT_EQ(neither.horizontalPosition, 40);

    // the horizontal position is taken unlimited
    const LinkedScroll across = ScrollToLinked(6000, 1000, g, 1, false, true, true);
    EXPECT_EQ(across.horizontalPosition, 6000);
    EXPECT_EQ(across.horizontalDistance, 40 - 6000);
    EXPECT_EQ(across.verticalPosition, 300);
    EXPECT_TRUE(across.invalidateMergeBoxColumn);

    // Vertical moves to 800 while horizontal stays at 40.
    const LinkedScroll down = ScrollToLinked(40, 1000, g, 1, true, true, true);
    EXPECT_TRUE(down.moved);
    EXPECT_FALSE(down.invalidateMergeBoxColumn);  // only a horizontal move shifts the boxes

    // 8,999,800 pixels from 0 forces repaintAll, and the bar position is the new position divided
    // by the unit 512.
    const LinkedScroll far = ScrollToLinked(0, 9000000, Panel(1000000, 0), 512, true, false, false);
    EXPECT_TRUE(far.repaintAll);
    EXPECT_EQ(far.verticalBarPosition, (9000000 - 200) / 512);
}

// --- Mouse wheel -------------------------------------------------------------

TEST(PanelWheel, AccumulatesDeltasIntoPixels)
{
    struct Case {
        const char* name;
        int32_t accumulator;
        int32_t delta;
        int32_t position;
        int32_t target;
        int32_t accumulatorAfter;
    } cases[] = {
        {"one notch up", 0, kWheelDelta, 100, 70, 0},
        {"one notch down", 0, -kWheelDelta, 100, 130, 0},
        {"three notches", 0, 3 * kWheelDelta, 200, 110, 0},
        {"partial delta only accumulates", 0, 3, 100, 100, 3},
        {"partial delta down only accumulates", 0, -3, 100, 100, -3},
        {"partial deltas add up", 3, 3, 100, 99, 2},
        {"remainder kept with a notch", 2, kWheelDelta, 100, 70, 2},
        {"direction change cancels the remainder", 2, -kWheelDelta, 100, 129, -2},
        {"fine wheel", 0, 40, 100, 90, 0},
        {"up at the top", 0, kWheelDelta, 0, 0, 0},
        {"up near the top", 0, kWheelDelta, 10, 0, 0},
        {"down at the bottom", 0, -kWheelDelta, 1201, 1201, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The stored remainder is added to the delta, the sum becomes pixels truncated toward
        // zero, and the unconverted rest is kept; positive deltas scroll up. One notch is 30
        // pixels, and 3 + 3 gives 1 pixel with 2 left over, so 2 - kWheelDelta gives 29 pixels
        // down with -2 left. The target stays within [0, 1201].
        const WheelScroll wheel = AccumulateWheel(c.accumulator, c.delta, Panel(100, c.position));
        EXPECT_EQ(wheel.targetPosition, c.target);
        EXPECT_EQ(wheel.moved, c.target != c.position);
        EXPECT_EQ(wheel.accumulator, c.accumulatorAfter);
    }
}

TEST(PanelWheel, ShortFileDoesNotMove)
{
    // 81 pixels fit the 400-pixel panel, so nothing moves, and the notch is used up rather than
    // stored.
    const WheelScroll wheel = AccumulateWheel(0, -kWheelDelta, Panel(5, 0));
    EXPECT_FALSE(wheel.moved);
    EXPECT_EQ(wheel.accumulator, 0);
}

TEST(PanelWheel, MovesInStepsOfAtMost16Pixels)
{
    struct Case {
        int32_t position;
        int32_t target;
        std::vector<int32_t> steps;
    } cases[] = {
        {100, 70, {16, 14}}, {0, 40, {-16, -16, -8}}, {50, 35, {15}}, {50, 34, {16}}, {50, 50, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position - c.target);
        // position - target is split into steps of at most 16 pixels, full steps first and the
        // remainder last, none when equal: 100 to 70 gives 16 then 14.
        const std::vector<int32_t> steps = WheelSteps(c.position, c.target);
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(std::accumulate(steps.begin(), steps.end(), 0), c.position - c.target);
    }
}

// --- Painting ----------------------------------------------------------------

using namespace panel_painting;

TEST(PanelPainting, LineHeightIsTheTallestStyleButAtLeast15)
{
    // The result is the largest of the four style heights, but never under 15.
    EXPECT_EQ(LineHeightFromStyleHeights({10, 12, 14, 13}), 15);
    EXPECT_EQ(LineHeightFromStyleHeights({0, 0, 0, 0}), 15);
    EXPECT_EQ(LineHeightFromStyleHeights({15, 15, 15, 15}), 15);
    EXPECT_EQ(LineHeightFromStyleHeights({16, 18, 17, 15}), 18);
    // MeasuringText holds 256 characters, starting with byte 0 and ending with byte 255.
    const std::string text = MeasuringText();
    ASSERT_EQ(text.size(), 256u);
    EXPECT_EQ(static_cast<unsigned char>(text[0]), 0);
    EXPECT_EQ(static_cast<unsigned char>(text[255]), 255);
}

TEST(PanelPainting, PaintsOnlyTheVisibleLines)
{
    struct Case {
        const char* name;
        int32_t lineCount;
        int32_t position;
        int32_t first;
        int32_t last;
        int32_t top;
    } cases[] = {
        {"top of the file", 100, 0, 0, 25, 0},         {"part line above", 100, 24, 1, 26, -8},
        {"bottom of the file", 100, 1201, 75, 99, -1}, {"short file", 5, 0, 0, 4, 0},
        {"above the plane", 100, -20, 0, 23, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // first is position / 16 and last (position + 400) / 16, both cut to existing lines;
        // FirstRowTop is first × 16 - position. At 24 rows 1 to 26 show and row 1 starts at 16 -
        // 24 = -8; at -20 first is cut to 0 and the top moves down to 20.
        const VisibleLines lines = VisibleLineRange(c.lineCount, kLineHeight, c.position, 400);
        EXPECT_EQ(lines.first, c.first);
        EXPECT_EQ(lines.last, c.last);
        EXPECT_EQ(FirstRowTop(lines, kLineHeight, c.position), c.top);
    }
    // Both are empty: there are no lines, or position 1000 lies past the 81-pixel document.
    EXPECT_TRUE(VisibleLineRange(0, kLineHeight, 0, 400).IsEmpty());
    EXPECT_TRUE(VisibleLineRange(5, kLineHeight, 1000, 400).IsEmpty());
}

TEST(PanelPainting, TextAndLineNumbersStartAtFixedOffsets)
{
    // TextOriginX is 3 minus the horizontal position; with line numbers TextStartX adds the number
    // column width, 32 unless another width is given.
    EXPECT_EQ(TextOriginX(0), 3);
    EXPECT_EQ(TextOriginX(100), -97);
    EXPECT_EQ(TextStartX(3, false), 3);
    EXPECT_EQ(TextStartX(3, true), 35);
    // Takes a zero-based line index and prints it one-based.
    EXPECT_EQ(LineNumberText(0), "1");
    EXPECT_EQ(LineNumberText(99999), "100000");
}

TEST(PanelPainting, NumberColumnHoldsTheWidestLineNumberOfEitherFile)
{
    // Digits of the largest line number of the two files.
    EXPECT_EQ(LineNumberDigits(0, 0), 1);
    EXPECT_EQ(LineNumberDigits(9, 3), 1);
    EXPECT_EQ(LineNumberDigits(3, 10), 2);
    EXPECT_EQ(LineNumberDigits(9999, 12), 4);
    EXPECT_EQ(LineNumberDigits(12, 10000), 5);
    // Never narrower than before; wider as soon as number and gap need it.
    EXPECT_EQ(LineNumberColumnWidth(0), 32);
    EXPECT_EQ(LineNumberColumnWidth(26), 32);
    EXPECT_EQ(LineNumberColumnWidth(27), 33);
    EXPECT_EQ(LineNumberColumnWidth(40), 46);
    EXPECT_EQ(TextStartX(3, true, 46), 49);
    EXPECT_EQ(TextStartX(3, false, 46), 3);
}

TEST(PanelPainting, PlainLinesAreCutAt1024Characters)
{
    const struct {
        int32_t length;
        int32_t drawn;
    } cases[] = {{0, 0}, {1023, 1023}, {1024, 1024}, {1025, 1024}, {100000, 1024}};
    // UnselectedDrawLength is min(length, 1024).
    for (const auto& c : cases)
        EXPECT_EQ(UnselectedDrawLength(c.length), c.drawn) << c.length;

    // lines of the focused panel's selection are drawn whole, in pieces
    EXPECT_TRUE(DrawsSelectionPieces(5, true, 3, 7));
    EXPECT_TRUE(DrawsSelectionPieces(3, true, 3, 3));
    EXPECT_FALSE(DrawsSelectionPieces(5, false, 3, 7));
    EXPECT_FALSE(DrawsSelectionPieces(8, true, 3, 7));
    // A 2000-character selected line keeps its full length, without the 1024 cut.
    EXPECT_EQ(SplitSelectedLine(0, 2000, 2000).selected.end, 2000);
}

TEST(PanelPainting, SelectedColumnsOfEachSelectionLine)
{
    struct Case {
        const char* name;
        int32_t line;
        int32_t begin;
        int32_t end;
    } cases[] = {
        {"start line", 3, 4, 20},
        {"middle line", 5, 0, 20},
        {"end line", 7, 0, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Arguments are the line, start line and column, end line and column, and line length: the
        // start line runs from its column to the length, middle lines are whole, the end line
        // stops at its column, and a one-line selection keeps both columns.
        const ColumnRange range = SelectedSourceColumns(c.line, 3, 4, 7, 9, 20);
        EXPECT_EQ(range.begin, c.begin);
        EXPECT_EQ(range.end, c.end);
    }
    const ColumnRange single = SelectedSourceColumns(3, 3, 4, 3, 9, 20);
    EXPECT_EQ(single.begin, 4);
    EXPECT_EQ(single.end, 9);
}

TEST(PanelPainting, SelectedLineSplitsIntoThreePieces)
{
    struct Case {
        const char* name;
        int32_t begin;
        int32_t end;
        int32_t length;
        ColumnRange before, selected, after;
    } cases[] = {
        {"middle of the line", 2, 5, 10, {0, 2}, {2, 5}, {5, 10}},
        {"empty selection", 4, 4, 10, {0, 4}, {4, 4}, {4, 10}},
        {"to the end", 0, 10, 10, {0, 0}, {0, 10}, {10, 10}},
        // columns past the drawn text are kept inside it
        {"end past the text", 6, 14, 10, {0, 6}, {6, 10}, {10, 10}},
        {"all past the text", 12, 14, 10, {0, 10}, {10, 10}, {10, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each bound is first cut to the drawn length, then before is [0, begin], selected [begin,
        // end] and after [end, length]: 6 to 14 on a 10-character line gives 0-6, 6-10 and 10-10.
        const SelectionPieces p = SplitSelectedLine(c.begin, c.end, c.length);
        EXPECT_EQ(p.before.begin, c.before.begin);
        EXPECT_EQ(p.before.end, c.before.end);
        EXPECT_EQ(p.selected.begin, c.selected.begin);
        EXPECT_EQ(p.selected.end, c.selected.end);
        EXPECT_EQ(p.after.begin, c.after.begin);
        EXPECT_EQ(p.after.end, c.after.end);
    }
}

}  // namespace
