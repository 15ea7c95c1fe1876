/*
 * Tests moving between diff blocks in one panel, either from the caret line or from the line at
 * the panel's vertical centre. Also covers centring the view on a chosen line, the rounded
 * multiply-divide these use, and mapping the caret onto the other file when focus leaves.
 * PanelBlocks pairs a block list with the side and that side's line count. PanelGeometry gives
 * line height, client size, scroll position and document height. MoveToBlock takes both, plus a
 * caret, a direction and a flag that selects centre-based moves, and reports whether it moves and
 * to where.
 */
#include "file_compare/panel_block_moves.h"

#include <gtest/gtest.h>

#include <climits>

#include "file_compare/line_linking.h"
#include "file_compare/mul_div.h"

using namespace panel_input;

namespace {

// First file 9 lines, second 10: unchanged 0-2, changed 3-4 against 3,
// two lines inserted at 5 (second 4-5), unchanged 5-8 against 6-9.
const DiffBlock kBlocks[] = {{0, 0, 3, 3}, {3, 3, 2, 1}, {5, 4, 0, 2}, {5, 6, 4, 4}};

// Side 0 is the 9-line first file and side 1 the 10-line second file, both over the same four
// blocks.
PanelBlocks Side(int side)
{
    return PanelBlocks{kBlocks, 4, side, side == 0 ? 9 : 10};
}

// Lines are 16 pixels high, and the document is one pixel taller than its lines, so 100 lines give
// 1601.
PanelGeometry Geometry(int32_t lineCount, int32_t clientHeight, int32_t verticalPosition)
{
    PanelGeometry geometry;
    geometry.lineHeight = 16;
    geometry.clientWidth = 300;
    geometry.clientHeight = clientHeight;
    geometry.verticalPosition = verticalPosition;
    geometry.documentHeight = lineCount * 16 + 1;
    return geometry;
}

}  // namespace

TEST(PanelBlockMovesTest, MulDivRoundsHalvesAwayFromZero)
{
    // 1 * 1 / 2 is 0.5 and rounds to 1. The negative half below rounds to -1.
    EXPECT_EQ(MulDivRounded(1, 1, 2), 1);
    EXPECT_EQ(MulDivRounded(-1, 1, 2), -1);
    EXPECT_EQ(MulDivRounded(2, 1, 3), 1);
    EXPECT_EQ(MulDivRounded(4, 1, 3), 1);
    // 5 / -2 is -2.5, which rounds away from zero to -3.
    EXPECT_EQ(MulDivRounded(5, 1, -2), -3);
    // The product 10,000,000,000 exceeds 32 bits but must still give 50000.
    EXPECT_EQ(MulDivRounded(100000, 100000, 200000), 50000);  // 64-bit product
    // A zero divisor and a result too big for int (INT_MAX * 2) both give -1, while INT_MIN * 1 /
    // 1 fits and is returned as is.
    EXPECT_EQ(MulDivRounded(3, 4, 0), -1);
    EXPECT_EQ(MulDivRounded(INT_MAX, 2, 1), -1);
    EXPECT_EQ(MulDivRounded(INT_MIN, 1, 1), INT_MIN);
}

TEST(PanelBlockMovesTest, FromTheCaretBlockByBlock)
{
    struct Case {
        const char* name;
        int side;
        int32_t caret;
        int32_t direction;
        bool moves;
        int32_t goToLine;
    } cases[] = {
        {"next from the first block", 0, 0, 1, true, 3},       {"previous from inside a block", 0, 4, -1, true, 0},
        {"next reaches an insertion point", 0, 4, 1, true, 5}, {"back from an insertion point", 0, 5, -1, true, 3},
        {"next from the last block", 0, 5, 1, false, 0},       {"previous from the first block", 0, 1, -1, false, 0},
        {"second side: into the insertion", 1, 3, 1, true, 4}, {"second side: unchanged block next", 1, 4, 1, true, 6},
    };
    for (const Case& c : cases) {
        const BlockMove move = MoveToBlock(Side(c.side), Geometry(10, 64, 0), c.caret, c.direction, false);
        EXPECT_EQ(move.moves, c.moves) << c.name;
        if (c.moves) {
            EXPECT_EQ(move.goToLine, c.goToLine) << c.name;
        }
    }
}

TEST(PanelBlockMovesTest, CtrlPageDownVisitsEveryBlockThenStops)
{
    std::vector<int32_t> visited;
    int32_t caret = 0;
    // Each step moves from the caret the previous step reached, with at most 10 tries. The list
    // ends once no block starts after the caret.
    for (int step = 0; step < 10; ++step) {
        const BlockMove move = MoveToBlock(Side(1), Geometry(10, 64, 0), caret, 1, false);
        if (!move.moves)
            break;
        caret = move.goToLine;
        visited.push_back(caret);
    }
    EXPECT_EQ(visited, (std::vector<int32_t>{3, 4, 6}));
}

TEST(PanelBlockMovesTest, CaretTargetIsLimitedToTheLastLine)
{
    const DiffBlock blocks[] = {{0, 0, 2, 2}, {2, 2, 0, 3}};
    const BlockMove move = MoveToBlock(PanelBlocks{blocks, 2, 0, 2}, Geometry(2, 64, 0), 0, 1, false);
    EXPECT_TRUE(move.moves);
    EXPECT_EQ(move.targetLine, 2);
    EXPECT_EQ(move.goToLine, 1);
}

TEST(PanelBlockMovesTest, FromTheCentreLine)
{
    // The centre line is (verticalPosition + clientHeight / 2) / 16. The new position puts the
    // target block's first line at that centre: its start row minus half the client height, never
    // below 0.
    struct Case {
        const char* name;
        int32_t clientHeight;
        int32_t verticalPosition;
        int32_t direction;
        bool moves;
        int32_t newPosition;
    } cases[] = {
        // Centre line (0 + 32) / 16 = 2 lies in block 0; block 1 starts at 3.
        {"next", 64, 0, 1, true, 48 - 32},
        // Centre line 3 lies in block 1; block 2 is at line 5.
        {"next from a change", 64, 16, 1, true, 80 - 32},
        {"previous is limited to the top", 64, 16, -1, true, 0},
        {"past the last block", 64, 81, 1, false, 0},
        // The whole file fits: every target position is 0, where it already is.
        {"short file never scrolls", 200, 0, -1, false, 0},
    };
    // Centre line (81 + 32) / 16 = 7 lies in block 3, the last one. The 9-line document is 145
    // rows, below a 200-row client, so every target position there is 0.
    for (const Case& c : cases) {
        const BlockMove move =
            MoveToBlock(Side(0), Geometry(9, c.clientHeight, c.verticalPosition), 0, c.direction, true);
        EXPECT_EQ(move.moves, c.moves) << c.name;
        if (c.moves) {
            EXPECT_EQ(move.verticalPosition, c.newPosition) << c.name;
        }
    }
}

TEST(PanelBlockMovesTest, NoResultsOrNoLinesNeverMove)
{
    // An empty PanelBlocks has no blocks, and the next call has blocks but a side with 0 lines.
    // Neither moves, by caret or by centre.
    EXPECT_FALSE(MoveToBlock(PanelBlocks{}, Geometry(0, 64, 0), 0, 1, false).moves);
    EXPECT_FALSE(MoveToBlock(PanelBlocks{kBlocks, 4, 0, 0}, Geometry(0, 64, 0), 0, 1, true).moves);
}

TEST(PanelBlockMovesTest, GoToLineCentresWithinTheDocument)
{
    const PanelGeometry geometry = Geometry(100, 64, 0);  // document height 1601
    EXPECT_EQ(GoToLine(geometry, 10).verticalPosition, 160 + 8 - 32);
    EXPECT_EQ(GoToLine(geometry, 1).verticalPosition, 0);
    EXPECT_EQ(GoToLine(geometry, 99).verticalPosition, 1601 - 64);
    EXPECT_EQ(GoToLine(geometry, 10).selection, (PanelSelection{10, 0, 10, 0}));
}

TEST(PanelBlockMovesTest, FocusLossMapsTheCaretProportionally)
{
    const DiffBlock stretched[] = {{0, 0, 4, 3}, {4, 3, 3, 2}};
    const DiffBlock half[] = {{0, 0, 3, 2}};
    const DiffBlock single[] = {{0, 0, 1, 5}};
    const DiffBlock trailing[] = {{0, 0, 2, 2}, {2, 2, 3, 0}};
    struct Case {
        const char* name;
        const DiffBlock* blocks;
        uint32_t count;
        int side;
        int32_t caret;
        int32_t lines;
        int32_t otherLines;
        int32_t expected;
    } cases[] = {
        {"first line to first line", stretched, 2, 0, 0, 7, 5, 0},
        {"2/3 rounds up", stretched, 2, 0, 1, 7, 5, 1},
        {"4/3 rounds down", stretched, 2, 0, 2, 7, 5, 1},
        {"last line to last line", stretched, 2, 0, 3, 7, 5, 2},
        {"the other way", stretched, 2, 1, 4, 5, 7, 6},
        {"a half rounds up", half, 1, 0, 1, 3, 2, 1},
        {"one-line block maps to its start", single, 1, 0, 0, 1, 5, 0},
        {"lines removed at the end: limited to the last line", trailing, 2, 0, 3, 5, 2, 1},
        {"changed block against unchanged side", kBlocks, 4, 0, 4, 9, 10, 3},
        {"no blocks: the whole files", nullptr, 0, 0, 5, 10, 20, 10},
        {"empty other file", nullptr, 0, 0, 5, 10, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CorrespondingCaretLine(BlockListView{c.blocks, c.count}, c.side, c.caret, c.lines, c.otherLines),
                  c.expected)
            << c.name;
    }
}
