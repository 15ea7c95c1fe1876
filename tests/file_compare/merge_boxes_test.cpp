/*
 * Tests finding the diff block that holds a line on either side, and toggling that block's merge
 * tick box. A plain click always leaves exactly one side ticked, moving the tick to the other side
 * when the clicked side was ticked. A shift click flips only the clicked side. With hit testing,
 * the click must fall on the box column within the block's rows. Every test starts from one tick
 * byte per block per side and checks that only the targeted block changes, while invalid lines,
 * absent blocks or short selections change nothing.
 */
#include "file_compare/merge_boxes.h"

#include <gtest/gtest.h>

using namespace panel_input;

namespace {

// First file 9 lines, second 10: unchanged 0-2, changed 3-4 against 3,
// two lines inserted at 5 (second 4-5), unchanged 5-8 against 6-9.
const DiffBlock kBlocks[] = {{0, 0, 3, 3}, {3, 3, 2, 1}, {5, 4, 0, 2}, {5, 6, 4, 4}};
// Must match the number of entries in kBlocks, since the functions receive it separately.
constexpr uint32_t kBlockCount = 4;

// Both sides get a zero byte per block, and only block 1, the changed block, starts with the given
// ticks.
MergeSelection Selection(uint8_t first, uint8_t second)
{
    MergeSelection selection;
    selection.sides[0].assign(kBlockCount, 0);
    selection.sides[1].assign(kBlockCount, 0);
    selection.sides[0][1] = first;
    selection.sides[1][1] = second;
    return selection;
}

// The request names the side and line clicked and whether shift was held. Hit-test fields are set
// by the one test that needs them.
MergeBoxToggle Request(int side, int32_t line, bool shift)
{
    MergeBoxToggle request;
    request.side = side;
    request.line = line;
    request.shift = shift;
    return request;
}

}  // namespace

TEST(MergeBoxesTest, BlockContainingLine)
{
    EXPECT_EQ(BlockContainingLine(kBlocks, kBlockCount, 0, 4), 1);
    EXPECT_EQ(BlockContainingLine(kBlocks, kBlockCount, 0, 5), 3);  // the insertion has no first-file line
    EXPECT_EQ(BlockContainingLine(kBlocks, kBlockCount, 1, 4), 2);
    EXPECT_EQ(BlockContainingLine(kBlocks, kBlockCount, 0, 9), -1);
    EXPECT_EQ(BlockContainingLine(kBlocks, kBlockCount, 0, -1), -1);
}

// Toggling block 1 from the first side.
TEST(MergeBoxesTest, PlainClickLeavesOneSideShiftFlipsOnlyThisSide)
{
    struct Case {
        const char* name;
        uint8_t first, second;
        bool shift;
        uint8_t firstAfter, secondAfter;
    } cases[] = {
        {"plain on an empty box", 0, 1, false, 1, 0},    {"plain on a ticked box", 1, 0, false, 0, 1},
        {"plain with both ticked", 1, 1, false, 0, 1},   {"plain with neither ticked", 0, 0, false, 1, 0},
        {"shift on an empty box", 0, 1, true, 1, 1},     {"shift on a ticked box", 1, 1, true, 0, 1},
        {"shift with neither ticked", 0, 0, true, 1, 0},
    };
    for (const Case& c : cases) {
        MergeSelection selection = Selection(c.first, c.second);
        EXPECT_EQ(ToggleMergeBox(kBlocks, kBlockCount, Request(0, 4, c.shift), selection), 1) << c.name;
        EXPECT_EQ(selection.sides[0][1], c.firstAfter) << c.name;
        EXPECT_EQ(selection.sides[1][1], c.secondAfter) << c.name;
        // Blocks 0, 2 and 3 must keep both ticks clear whatever was clicked.
        for (uint32_t other : {0u, 2u, 3u}) {
            EXPECT_EQ(selection.sides[0][other], 0) << c.name;
            EXPECT_EQ(selection.sides[1][other], 0) << c.name;
        }
    }
}

TEST(MergeBoxesTest, SecondSideTogglesItsOwnBlock)
{
    // Block 2 starts with only the first side ticked.
    MergeSelection selection = Selection(0, 0);
    selection.sides[0][2] = 1;
    EXPECT_EQ(ToggleMergeBox(kBlocks, kBlockCount, Request(1, 5, false), selection), 2);
    EXPECT_EQ(selection.sides[1][2], 1);
    EXPECT_EQ(selection.sides[0][2], 0);
}

TEST(MergeBoxesTest, NothingToToggle)
{
    MergeSelection selection = Selection(1, 0);
    const MergeSelection before = selection;
    // Each failing call returns -1 and must leave both sides exactly as they were.
    EXPECT_EQ(ToggleMergeBox(kBlocks, kBlockCount, Request(0, 9, false), selection), -1);  // past the file
    EXPECT_EQ(ToggleMergeBox(nullptr, 0, Request(0, 1, false), selection), -1);            // no results
    EXPECT_EQ(ToggleMergeBox(kBlocks, 0, Request(0, 1, false), selection), -1);            // no blocks
    EXPECT_EQ(selection.sides[0], before.sides[0]);
    EXPECT_EQ(selection.sides[1], before.sides[1]);
}

TEST(MergeBoxesTest, SelectionShorterThanTheBlocksIsNotWrittenPast)
{
    // Four blocks, but the first side has two tick bytes and the second only one. Block 1 has no
    // byte on the second side, so the toggle is refused and nothing changes.
    MergeSelection selection;
    selection.sides[0].assign(2, 0);
    selection.sides[1].assign(1, 0);
    EXPECT_EQ(ToggleMergeBox(kBlocks, kBlockCount, Request(0, 4, false), selection), -1);
    EXPECT_EQ(selection.sides[0], std::vector<uint8_t>(2, 0));
}

// Block 1 starts at first-file line 3: with h = 16 and 10 rows scrolled away
// its clickable rows are 38 to 50; the box column starts at 200 - 14.
TEST(MergeBoxesTest, HitTestOnTheBoxRows)
{
    struct Case {
        int32_t x, y;
        bool hit;
    } cases[] = {
        {186, 38, true}, {199, 50, true}, {186, 51, false}, {186, 37, false}, {185, 40, false},
    };
    // A hit ticks block 1 on the first side and returns 1. A miss returns -1 and leaves the tick
    // clear.
    for (const Case& c : cases) {
        MergeSelection selection = Selection(0, 0);
        MergeBoxToggle request = Request(0, 4, false);
        request.hitTest = true;
        request.x = c.x;
        request.y = c.y;
        request.lineHeight = 16;
        // Ten pixel rows are scrolled off the top, so block 1's rows start at 3 * 16 - 10 = 38.
        request.verticalPosition = 10;
        request.clientWidth = 200;
        EXPECT_EQ(ToggleMergeBox(kBlocks, kBlockCount, request, selection), c.hit ? 1 : -1) << c.x << "," << c.y;
        EXPECT_EQ(selection.sides[0][1], c.hit ? 1 : 0);
    }
}
