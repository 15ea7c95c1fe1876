#include "file_compare/overview_strip.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/diff_constants.h"
#include "tests/file_compare/test_block_list.h"

namespace {

using StripBlocks = TestBlockList;

// 10 lines on the left, 12 on the right: changed 1|2 at 2, removed 2 at 6
// (right insertion point 7), inserted 3 at 8 (left insertion point 9).
StripBlocks MixedBlocks()
{
    return {{{0, 0, 2, 2}, {2, 2, 1, 2}, {3, 4, 3, 3}, {6, 7, 2, 0}, {8, 7, 1, 1}, {9, 8, 0, 3}, {9, 11, 1, 1}},
            {false, true, false, false, false, false, false}};
}

struct Mark {
    int top, bottom;
    uint32_t block;
    int state;
};

void ExpectMarks(const OverviewStripImage& image, int height, const std::vector<Mark>& expected)
{
    ASSERT_TRUE(image.exists);
    EXPECT_EQ(image.height, height);
    ASSERT_EQ(image.marks.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(image.marks[i].top, expected[i].top);
        EXPECT_EQ(image.marks[i].bottom, expected[i].bottom);
        EXPECT_EQ(image.marks[i].blockIndex, expected[i].block);
        EXPECT_EQ(image.marks[i].state, expected[i].state);
    }
}

constexpr int kChanged = DiffConstants::Changed;
constexpr int kInserted = DiffConstants::Inserted;
constexpr int kRemoved = DiffConstants::Removed;

TEST(OverviewStrip, FilesShorterThanTheTrackKeepTheirNaturalScale)
{
    const StripBlocks list = MixedBlocks();
    const int available[2] = {400, 400};
    const OverviewStrips strips = BuildOverviewStrips(list.View(), available, 15);
    EXPECT_TRUE(strips.BothExist());
    // 10 lines of 15 rows: 150 rows. An insertion point gets one row.
    ExpectMarks(strips.side[0], 150, {{30, 45, 1, kChanged}, {90, 120, 3, kRemoved}, {135, 136, 5, kInserted}});
    ExpectMarks(strips.side[1], 180, {{30, 60, 1, kChanged}, {105, 106, 3, kRemoved}, {120, 165, 5, kInserted}});
}

TEST(OverviewStrip, FilesLongerThanTheTrackAreCompressed)
{
    const StripBlocks list = MixedBlocks();
    const int available[2] = {100, 100};
    const OverviewStrips strips = BuildOverviewStrips(list.View(), available, 15);
    ExpectMarks(strips.side[0], 100, {{20, 30, 1, kChanged}, {60, 80, 3, kRemoved}, {90, 91, 5, kInserted}});
    // 12 lines into 100 rows: rows l * 100 / 12, truncated.
    ExpectMarks(strips.side[1], 100, {{16, 33, 1, kChanged}, {58, 59, 3, kRemoved}, {66, 91, 5, kInserted}});

    // One changed line among 1000 squeezed into 50 rows still gets a row.
    const StripBlocks single{{{0, 0, 500, 500}, {500, 500, 1, 1}, {501, 501, 499, 499}}, {false, true, false}};
    const int track[2] = {50, 50};
    ExpectMarks(BuildOverviewStrips(single.View(), track, 15).side[0], 50, {{25, 26, 1, kChanged}});
}

TEST(OverviewStrip, InsertionPointAtTheEndStaysInsideTheImage)
{
    // Two lines appended to the second file: on the first side the insertion
    // point lies after its last line.
    const StripBlocks list{{{0, 0, 5, 5}, {5, 5, 0, 2}}, {false, false}};
    const int available[2] = {100, 100};
    const OverviewStrips strips = BuildOverviewStrips(list.View(), available, 15);
    ExpectMarks(strips.side[0], 75, {{74, 75, 1, kInserted}});
    ExpectMarks(strips.side[1], 100, {{71, 100, 1, kInserted}});
}

TEST(OverviewStrip, MissingImages)
{
    const StripBlocks list = MixedBlocks();
    const int negative[2] = {100, -1};
    const OverviewStrips none = BuildOverviewStrips(list.View(), negative, 15);
    EXPECT_FALSE(none.side[0].exists);
    EXPECT_FALSE(none.side[1].exists);

    const int zeroTrack[2] = {0, 100};
    const OverviewStrips oneSide = BuildOverviewStrips(list.View(), zeroTrack, 15);
    EXPECT_FALSE(oneSide.side[0].exists);
    EXPECT_TRUE(oneSide.side[1].exists);
    EXPECT_FALSE(oneSide.BothExist());

    // An empty second file has no image, so neither strip is shown.
    const StripBlocks removedAll{{{0, 0, 4, 0}}, {false}};
    const int available[2] = {100, 100};
    const OverviewStrips emptySide = BuildOverviewStrips(removedAll.View(), available, 15);
    ExpectMarks(emptySide.side[0], 60, {{0, 60, 0, kRemoved}});
    EXPECT_FALSE(emptySide.side[1].exists);
    EXPECT_FALSE(emptySide.BothExist());
}

TEST(OverviewStrip, ClickMapsTheWholeTrackToLines)
{
    // Side 0: 10 lines on a 100-row track; side 1: 12 lines whose image may be
    // shorter, still mapped over the whole track.
    const OverviewStripArea areas[2] = {{true, 1, 40, 100, 10}, {true, 200, 40, 100, 12}};
    struct Case {
        PixelPoint click;
        int side;  // -1: no strip hit
        uint32_t line;
    } cases[] = {
        {{1, 40}, 0, 0},      // top left pixel: first line
        {{5, 139}, 0, 9},     // bottom right pixel: last line
        {{3, 90}, 0, 5},      //
        {{0, 40}, -1, 0},     // left of the strip
        {{6, 40}, -1, 0},     // right of its 5 columns
        {{3, 39}, -1, 0},     // above the track
        {{3, 140}, -1, 0},    // below the track
        {{200, 40}, 1, 0},    //
        {{204, 139}, 1, 11},  //
        {{202, 60}, 1, 2},    // 20 * 12 / 100, truncated
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "click " << c.click.x << "," << c.click.y);
        const std::optional<OverviewStripClick> hit = HitTestOverviewStrips(areas, c.click);
        if (c.side < 0) {
            EXPECT_FALSE(hit.has_value());
            continue;
        }
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->side, c.side);
        EXPECT_EQ(hit->line, c.line);
    }
}

TEST(OverviewStrip, ClickNeedsAnImageAndTheFirstSideWins)
{
    // Stacked: both strips at the right margin; here they overlap on purpose.
    OverviewStripArea areas[2] = {{true, 300, 10, 50, 5}, {true, 300, 10, 50, 100}};
    std::optional<OverviewStripClick> hit = HitTestOverviewStrips(areas, {302, 35});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->side, 0);
    EXPECT_EQ(hit->line, 2u);

    areas[0].hasImage = false;
    hit = HitTestOverviewStrips(areas, {302, 35});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->side, 1);
    EXPECT_EQ(hit->line, 50u);

    areas[1].hasImage = false;
    EXPECT_FALSE(HitTestOverviewStrips(areas, {302, 35}).has_value());
}

}  // namespace
