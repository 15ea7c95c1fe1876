/*
 * Checks the panel selection helpers against a fake layout of 10-pixel characters. The tests cover
 * which pixel rectangles must be repainted when a selection changes, where the caret sits in
 * client coordinates, how far to scroll to bring a selection into view, and how a client point
 * maps back to a line and column. Most tests build a PanelGeometry and pass a FixedWidthLayout,
 * whose recorded line numbers let a test check which lines were measured. Expected rectangles and
 * deltas are written as sums, so the text origin (x = 3, or 35 with line numbers), the scroll
 * offsets and the 2-pixel caret width can be read off.
 */
#include "file_compare/panel_selection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace panel_input;

namespace {

// Every column is this many pixels wide, so WidthTo is column × 10 and no character width varies.
constexpr int32_t kCharWidth = 10;

// Lines of fixed-width characters with given end columns.
class FixedWidthLayout : public PanelTextLayout {
public:
    // Line l ends at endColumns[l]; at() throws for a line outside the list, so asking about an
    // unknown line fails the test.
    explicit FixedWidthLayout(std::vector<int32_t> endColumns) : endColumns_(std::move(endColumns)) {}
    int32_t LineCount() const override { return static_cast<int32_t>(endColumns_.size()); }
    int32_t EndColumn(int32_t line) override
    {
        // Recorded so a test can assert that only the lines on screen were measured.
        measuredLines.push_back(line);
        return endColumns_.at(static_cast<size_t>(line));
    }
    int32_t WidthTo(int32_t line, int32_t column) override
    {
        measuredLines.push_back(line);
        return column * kCharWidth;
    }
    // Rounds to the nearer column, with ties going left: x = 15 gives (15 + 4) / 10 = 1, and x =
    // 16 gives 2. The line is ignored, and the result is not held to the line's end.
    int32_t ColumnAt(int32_t, int32_t textX) override { return (textX + kCharWidth / 2 - 1) / kCharWidth; }
    std::vector<int32_t> measuredLines;

private:
    std::vector<int32_t> endColumns_;
};

// Five lines of 16 pixels in a 400 × 400 client area, so every line shows with no scrolling; the
// document height 81 is 5 × 16 + 1.
PanelGeometry TallPanel()
{
    PanelGeometry geometry;
    geometry.lineHeight = 16;
    geometry.clientWidth = 400;
    geometry.clientHeight = 400;
    geometry.documentHeight = 5 * 16 + 1;
    return geometry;
}

// Anchor comes first and caret second; the two ends need not be in document order.
PanelSelection Sel(int32_t anchorLine, int32_t anchorColumn, int32_t caretLine, int32_t caretColumn)
{
    return PanelSelection{anchorLine, anchorColumn, caretLine, caretColumn};
}

struct RepaintCase {
    const char* name;
    PanelSelection before;
    PanelSelection after;
    std::vector<PixelRect> rects;
};

}  // namespace

// End columns 5, 8, 3, 6, 4; characters 10 pixels wide; text origin at x = 3.
TEST(PanelSelectionTest, RepaintsWhereOldAndNewSelectionsDiffer)
{
    const RepaintCase cases[] = {
        {"unchanged", Sel(0, 1, 0, 3), Sel(0, 1, 0, 3), {}},
        {"grow", Sel(0, 1, 0, 3), Sel(0, 1, 0, 5), {{13, 0, 15, 16}, {33, 0, 55, 16}}},
        {"shrink over lines", Sel(0, 2, 1, 6), Sel(0, 2, 1, 2), {{23, 0, 25, 16}, {23, 16, 65, 32}}},
        {"empty moves", Sel(0, 1, 0, 1), Sel(2, 2, 2, 2), {{13, 0, 15, 16}, {23, 32, 25, 48}}},
        {"reverse direction", Sel(1, 4, 1, 6), Sel(1, 4, 0, 2), {{23, 0, 55, 16}, {3, 16, 45, 32}, {43, 16, 65, 32}}},
        {"empty to non-empty", Sel(2, 1, 2, 1), Sel(2, 1, 3, 3), {{13, 32, 15, 48}, {13, 32, 35, 48}, {3, 48, 35, 64}}},
        {"non-empty to empty",
         Sel(0, 0, 2, 2),
         Sel(1, 1, 1, 1),
         {{3, 0, 55, 16}, {3, 16, 15, 32}, {13, 16, 85, 32}, {3, 32, 25, 48}}},
    };
    for (const RepaintCase& c : cases) {
        FixedWidthLayout layout({5, 8, 3, 6, 4});
        EXPECT_EQ(SelectionRepaintRects(c.before, c.after, TallPanel(), layout), c.rects) << c.name;
    }
}

TEST(PanelSelectionTest, RepaintRectsFollowScrollingAndLineNumbers)
{
    PanelGeometry geometry = TallPanel();
    geometry.showLineNumbers = true;
    geometry.horizontalPosition = 20;
    geometry.verticalPosition = 8;
    FixedWidthLayout layout({5, 8, 3, 6, 4});
    const std::vector<PixelRect> expected = {{35 - 20 + 20, 16 - 8, 35 + 2 - 20 + 40, 32 - 8}};
    EXPECT_EQ(SpanRepaintRects({{1, 2}, {1, 4}}, geometry, layout), expected);
}

TEST(PanelSelectionTest, RepaintSkipsLinesOutsideTheClientArea)
{
    PanelGeometry geometry = TallPanel();
    geometry.verticalPosition = 20;
    geometry.clientHeight = 20;  // rows 20..39 show lines 1 and 2
    FixedWidthLayout layout({5, 8, 3, 6, 4});
    const std::vector<PixelRect> rects = SpanRepaintRects({{0, 1}, {4, 2}}, geometry, layout);
    const std::vector<PixelRect> expected = {{3, -4, 85, 12}, {3, 12, 35, 28}};
    EXPECT_EQ(rects, expected);
    // The layout must not have been asked about any line that is off screen.
    for (int32_t line : layout.measuredLines)
        EXPECT_TRUE(line == 1 || line == 2) << line;
}

TEST(PanelSelectionTest, ChangedSpansAreTheOuterPairsOfTheSortedEnds)
{
    // The ends sort to (0,5) (1,2) (2,1) (3,0); the first two and the last two make the spans,
    // whatever order anchor and caret come in.
    const std::vector<TextSpan> spans = ChangedSelectionSpans(Sel(3, 0, 1, 2), Sel(0, 5, 2, 1));
    const std::vector<TextSpan> expected = {{{0, 5}, {1, 2}}, {{2, 1}, {3, 0}}};
    EXPECT_EQ(spans, expected);
    // Identical selections give no spans at all, not even empty ones.
    EXPECT_TRUE(ChangedSelectionSpans(Sel(1, 1, 2, 2), Sel(1, 1, 2, 2)).empty());
}

TEST(PanelSelectionTest, CaretPosition)
{
    PanelGeometry geometry = TallPanel();
    geometry.horizontalPosition = 4;
    geometry.verticalPosition = 10;
    EXPECT_EQ(CaretClientPosition(geometry, true, 2, 0).x, 3 - 4);
    EXPECT_EQ(CaretClientPosition(geometry, true, 2, 0).y, 32 - 10);
    // A nonzero width puts the caret one pixel left of where the width ends.
    EXPECT_EQ(CaretClientPosition(geometry, true, 2, 20).x, 3 + 20 - 4 - 1);
    geometry.showLineNumbers = true;
    EXPECT_EQ(CaretClientPosition(geometry, true, 2, 20).x, 35 + 20 - 4 - 1);
    // With the second argument false the result is (3, 0), ignoring line, width, scroll and the
    // line-number origin.
    EXPECT_EQ(CaretClientPosition(geometry, false, 2, 20).x, 3);
    EXPECT_EQ(CaretClientPosition(geometry, false, 2, 20).y, 0);
}

namespace {
struct VisibleCase {
    const char* name;
    PanelSelection selection;
    bool caretOnly;
    int32_t verticalPosition;
    int32_t horizontalPosition;
    bool showLineNumbers;
    int32_t dx;
    int32_t dy;
};
}  // namespace

// A 160 x 160 client area over lines of 16 pixels and characters of 10.
TEST(PanelSelectionTest, ScrollThatMakesTheSelectionVisible)
{
    const VisibleCase cases[] = {
        {"caret in view", Sel(3, 2, 3, 2), true, 0, 0, false, 0, 0},
        {"caret below: last full row", Sel(20, 0, 20, 0), true, 0, 0, false, 0, 144 - 320},
        {"caret on the last full row already", Sel(9, 0, 9, 0), true, 0, 0, false, 0, 0},
        {"caret above", Sel(5, 0, 5, 0), true, 400, 0, false, 0, 320},
        {"caret right of the view", Sel(0, 20, 0, 20), true, 0, 0, false, 157 - 200, 0},
        {"line numbers narrow the view", Sel(0, 13, 0, 13), true, 0, 0, true, 125 - 130, 0},
        {"caret left of the view", Sel(0, 5, 0, 5), true, 0, 100, false, 50, 0},
        {"anchor above is brought in", Sel(2, 0, 10, 0), false, 100, 0, false, 0, 100 - 32},
        {"anchor ignored with caretOnly", Sel(2, 0, 10, 0), true, 100, 0, false, 0, 0},
        {"far anchor is chased one client height", Sel(0, 0, 50, 0), false, 700, 0, false, 0, 700 - 640},
    };
    for (const VisibleCase& c : cases) {
        PanelGeometry geometry;
        geometry.lineHeight = 16;
        geometry.clientWidth = 160;
        geometry.clientHeight = 160;
        geometry.documentHeight = 100 * 16 + 1;
        geometry.verticalPosition = c.verticalPosition;
        geometry.horizontalPosition = c.horizontalPosition;
        geometry.showLineNumbers = c.showLineNumbers;
        // A hundred lines, each ending at column 40, so no column asked for runs past a line's
        // end.
        FixedWidthLayout layout(std::vector<int32_t>(100, 40));
        const ScrollDelta delta = SelectionVisibleScroll(c.selection, c.caretOnly, geometry, layout);
        EXPECT_EQ(delta.dx, c.dx) << c.name;
        EXPECT_EQ(delta.dy, c.dy) << c.name;
    }
}

TEST(PanelSelectionTest, HitTestLineIsLimitedToTheDocument)
{
    PanelGeometry geometry = TallPanel();  // 5 lines, document height 81
    // The line is (y + vertical position) / 16, held to 0..4, the last line the document height 81
    // holds.
    EXPECT_EQ(HitTestLine(geometry, -5), 0);
    EXPECT_EQ(HitTestLine(geometry, 15), 0);
    EXPECT_EQ(HitTestLine(geometry, 16), 1);
    EXPECT_EQ(HitTestLine(geometry, 79), 4);
    EXPECT_EQ(HitTestLine(geometry, 500), 4);  // below the last line
    geometry.verticalPosition = 20;
    EXPECT_EQ(HitTestLine(geometry, 0), 1);
}

TEST(PanelSelectionTest, HitTestTextXFromTheTextOrigin)
{
    PanelGeometry geometry = TallPanel();
    // x less the text origin 3, plus the horizontal position 0.
    EXPECT_EQ(HitTestTextX(geometry, 10), 7);
    geometry.showLineNumbers = true;
    geometry.horizontalPosition = 5;
    // 40 - 35 + 5, with line numbers moving the origin to 35.
    EXPECT_EQ(HitTestTextX(geometry, 40), 10);
}

TEST(PanelSelectionTest, NearestDisplayColumnRoundsToTheNearerSideTiesLeft)
{
    // Extents are characters' right edges, and x maps to the nearer boundary, ties left. For
    // "even", the edges 10 and 20 have midpoint 15, so 14 gives 1 and 16 gives 2. An x of 5,
    // midway to 10, stays at 0, and an x past the last edge gives the character count 3.
    const std::vector<int32_t> even = {10, 20, 30};
    // The midpoints here are 12 and 21, so 12 gives 1, 13 gives 2, 21 gives 2 and 22 gives 3.
    const std::vector<int32_t> uneven = {4, 20, 22};
    struct Case {
        const std::vector<int32_t>* extents;
        int32_t x;
        uint32_t column;
    } cases[] = {
        {&even, 1, 0},    {&even, 4, 0},    {&even, 5, 0},    {&even, 6, 1},   {&even, 14, 1},
        {&even, 16, 2},   {&even, 25, 2},   {&even, 26, 3},   {&even, 100, 3}, {&uneven, 12, 1},
        {&uneven, 13, 2}, {&uneven, 21, 2}, {&uneven, 22, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NearestDisplayColumn(c.x, *c.extents), c.column) << c.x;
    // With no extents, x = 50 yields column 0.
    EXPECT_EQ(NearestDisplayColumn(50, {}), 0u);
}

TEST(PanelSelectionTest, CaretAfterHitExtendsOrCollapses)
{
    // The second field is the desired column, 9 before the hit.
    CaretState state{Sel(1, 2, 3, 4), 9};
    // Extending keeps the anchor (1, 2) and moves only the caret, and the desired column takes the
    // hit's column 6.
    const CaretState extended = CaretAfterHit(state, {5, 6}, true);
    EXPECT_EQ(extended.selection, Sel(1, 2, 5, 6));
    EXPECT_EQ(extended.desiredColumn, 6);
    // Without extending, anchor and caret both land on the hit.
    EXPECT_EQ(CaretAfterHit(state, {5, 6}, false).selection, Sel(5, 6, 5, 6));
}
