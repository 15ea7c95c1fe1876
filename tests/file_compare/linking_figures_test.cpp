#include "file_compare/linking_figures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/diff_constants.h"
#include "engine/diff_results.h"
#include "tests/file_compare/test_block_list.h"

namespace {

using BlockList = TestBlockList;

// Unchanged 2, changed 1|2, unchanged 3, removed 2, unchanged 1, inserted 3, unchanged 1.
BlockList MixedBlocks()
{
    return {{{0, 0, 2, 2}, {2, 2, 1, 2}, {3, 4, 3, 3}, {6, 7, 2, 0}, {8, 7, 1, 1}, {9, 8, 0, 3}, {9, 11, 1, 1}},
            {false, true, false, false, false, false, false}};
}

LinkingLinesFrame Frame(int top0, int height0, int top1, int height1, bool showCentre = true)
{
    return {48, 300, 15, {{top0, height0}, {top1, height1}}, showCentre};
}

struct ExpectedFigure {
    uint32_t block;
    int state;
    int y0, e0, y1, e1;
    int joinY0, joinY1;
};

void ExpectFigures(const LinkingLinesPicture& picture, const std::vector<ExpectedFigure>& expected, int w = 48)
{
    ASSERT_EQ(picture.figures.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const BlockLinkFigure& f = picture.figures[i];
        const ExpectedFigure& x = expected[i];
        SCOPED_TRACE("figure " + std::to_string(i));
        EXPECT_EQ(f.blockIndex, x.block);
        EXPECT_EQ(f.state, x.state);
        const PixelPoint first[4] = {{0, x.y0}, {4, x.y0}, {4, x.e0}, {-1, x.e0}};
        const PixelPoint second[4] = {{w - 1, x.y1}, {w - 5, x.y1}, {w - 5, x.e1}, {w, x.e1}};
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(f.firstBracket[k].x, first[k].x) << k;
            EXPECT_EQ(f.firstBracket[k].y, first[k].y) << k;
            EXPECT_EQ(f.secondBracket[k].x, second[k].x) << k;
            EXPECT_EQ(f.secondBracket[k].y, second[k].y) << k;
        }
        EXPECT_EQ(f.joinFrom.x, 4);
        EXPECT_EQ(f.joinFrom.y, x.joinY0);
        EXPECT_EQ(f.joinTo.x, w - 5);
        EXPECT_EQ(f.joinTo.y, x.joinY1);
    }
}

TEST(LinkingFigures, EachKindOfDifferenceGetsBracketsAndJoin)
{
    const BlockList list = MixedBlocks();
    const LinkingLinesPicture picture = ComputeLinkingLines(list.View(), Frame(0, 300, 0, 300));
    // A side without lines shows as a tick (top = bottom) at its insertion point.
    ExpectFigures(picture, {{1, DiffConstants::Changed, 30, 44, 30, 59, 37, 44},
                            {3, DiffConstants::Removed, 90, 119, 105, 105, 104, 105},
                            {5, DiffConstants::Inserted, 135, 135, 120, 164, 135, 142}});
    ASSERT_TRUE(picture.hasCentreMarker);
    EXPECT_EQ(picture.centreFrom.x, 15);
    EXPECT_EQ(picture.centreFrom.y, 150);
    EXPECT_EQ(picture.centreTo.x, 34);
    EXPECT_EQ(picture.centreTo.y, 150);
}

TEST(LinkingFigures, PanelsScrolledApartKeepPartlyVisibleBlocks)
{
    const BlockList list = MixedBlocks();
    // First panel shows rows 40..100, second rows 100..160.
    const LinkingLinesPicture picture = ComputeLinkingLines(list.View(), Frame(40, 60, 100, 60, false));
    // Block 1 is above the second panel but reaches into the first; its
    // joining line ends above the window ((-70 + -41) / 2 truncates to -55).
    // Block 5 starts below the first panel but lies inside the second.
    ExpectFigures(picture, {{1, DiffConstants::Changed, -10, 4, -70, -41, -3, -55},
                            {3, DiffConstants::Removed, 50, 79, 5, 5, 64, 5},
                            {5, DiffConstants::Inserted, 95, 95, 20, 64, 95, 42}});
    EXPECT_FALSE(picture.hasCentreMarker);
}

TEST(LinkingFigures, BlocksOutsideBothPanelsAreNotDrawn)
{
    const BlockList list = MixedBlocks();
    // Block 5 starts at row 135 on the left and 120 on the right: below both
    // panels of 100 rows, so the walk stops before it.
    ExpectFigures(ComputeLinkingLines(list.View(), Frame(0, 100, 0, 100)),
                  {{1, DiffConstants::Changed, 30, 44, 30, 59, 37, 44},
                   {3, DiffConstants::Removed, 90, 119, 105, 105, 104, 105}});
    // Scrolled past every difference: nothing drawn, so no centre marker.
    const LinkingLinesPicture above = ComputeLinkingLines(list.View(), Frame(200, 60, 200, 60));
    EXPECT_TRUE(above.figures.empty());
    EXPECT_FALSE(above.hasCentreMarker);
}

TEST(LinkingFigures, DifferenceAtTheStartReachesAboveTheWindow)
{
    const BlockList list{{{0, 0, 3, 1}, {3, 1, 2, 2}}, {true, false}};
    ExpectFigures(ComputeLinkingLines(list.View(), Frame(20, 100, 20, 100)),
                  {{0, DiffConstants::Changed, -20, 24, -20, -6, 2, -13}});
}

TEST(LinkingFigures, OnlyUnchangedBlocksDrawNothingEvenWithCentreOn)
{
    const BlockList list{{{0, 0, 5, 5}}, {false}};
    const LinkingLinesPicture picture = ComputeLinkingLines(list.View(), Frame(0, 300, 0, 300, true));
    EXPECT_TRUE(picture.figures.empty());
    EXPECT_FALSE(picture.hasCentreMarker);
}

TEST(LinkingFigures, EmptySides)
{
    // Second file empty: one removed block, ticked at row 0 on the right.
    const BlockList removedAll{{{0, 0, 4, 0}}, {false}};
    ExpectFigures(ComputeLinkingLines(removedAll.View(), Frame(0, 300, 0, 300)),
                  {{0, DiffConstants::Removed, 0, 59, 0, 0, 29, 0}});
    // Both files empty: no blocks at all.
    const BlockList none{{}, {}};
    EXPECT_TRUE(ComputeLinkingLines(none.View(), Frame(0, 300, 0, 300)).figures.empty());
}

TEST(LinkingFigures, ReadsAFinishedComparison)
{
    const std::string first = "a\nb\nc\nd\n";
    const std::string second = "a\nB\nc\nd\ne\n";
    DiffResults results;
    results.CompareTexts(DiffResults::Lines, 0, first.data(), static_cast<uint32_t>(first.size()), second.data(),
                         static_cast<uint32_t>(second.size()));
    ExpectFigures(
        ComputeLinkingLines(ComparisonBlocks::Of(results), Frame(0, 300, 0, 300)),
        {{1, DiffConstants::Changed, 15, 29, 15, 29, 22, 22}, {3, DiffConstants::Inserted, 60, 60, 60, 74, 60, 67}});
}

}  // namespace
