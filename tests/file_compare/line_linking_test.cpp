/*
 * Tests how a caret line, and a panel's centre row, in one file map onto the other file through
 * diff blocks. Lines in unchanged blocks map one to one. Lines inside changed blocks map
 * proportionally, with halves rounded away from zero. A line in a removed or inserted block goes
 * to the insertion point or is held to the other file's last line. Without blocks the whole files
 * are mapped. Empty sides and a zero line height give 0.
 */
#include <gtest/gtest.h>

#include <vector>

#include "file_compare/line_linking.h"

namespace {

// First file 10 lines, second 12:
//   unchanged 0-2 / 0-2, changed 3-4 / 3-7, unchanged 5-7 / 8-10,
//   removed 8-9 / (at 11), inserted (at 10) / 11.
const std::vector<DiffBlock> kBlocks = {
    {0, 0, 3, 3}, {3, 3, 2, 5}, {5, 8, 3, 3}, {8, 11, 2, 0}, {10, 11, 0, 1},
};

// The view points into the vector's storage, so the vector must outlive it. Here the vectors are
// constants or locals of the test.
BlockListView Of(const std::vector<DiffBlock>& blocks)
{
    return {blocks.data(), blocks.size()};
}

TEST(LineLinking, CaretLineMapsFirstToFirstAndLastToLast)
{
    struct Case {
        int side, line, expected;
        const char* what;
    } const cases[] = {
        {0, 1, 1, "unchanged block"},
        {0, 6, 9, "unchanged block further down"},
        {0, 3, 3, "first line of a changed block"},
        {0, 4, 7, "last line of a changed block"},
        {1, 5, 4, "halfway rounds away from zero"},  // 3 + 1 * 2 / 4 = 3.5
        {1, 4, 3, "a quarter rounds down"},
        {0, 8, 11, "removed block: insertion point on the other side"},
        {1, 11, 9, "inserted block: held to the other file's last line"},
        {0, 10, 11, "beyond the last block: whole files, held to the last line"},
    };
    // The line counts swap with the side: side 0 is the 10-line first file, side 1 the 12-line
    // second.
    for (const Case& c : cases)
        EXPECT_EQ(CorrespondingCaretLine(Of(kBlocks), c.side, c.line, c.side == 0 ? 10 : 12, c.side == 0 ? 12 : 10),
                  c.expected)
            << c.what;
}

TEST(LineLinking, CaretLineOverWholeFilesWithoutBlocks)
{
    // 0 ... 4 maps onto 0 ... 2 (last lines are the counts here).
    EXPECT_EQ(CorrespondingCaretLine({}, 0, 1, 4, 2), 1);  // 0.5 rounds up
    // 0 * 2 / 4 is 0, so the first line stays the first line.
    EXPECT_EQ(CorrespondingCaretLine({}, 0, 0, 4, 2), 0);
    EXPECT_EQ(CorrespondingCaretLine({}, 0, 3, 4, 2), 1);  // 1.5 -> 2, held to line 1
}

TEST(LineLinking, EmptySideKeepsTheCaretOnLineZero)
{
    const std::vector<DiffBlock> removedAll = {{0, 0, 3, 0}};
    EXPECT_EQ(CorrespondingCaretLine(Of(removedAll), 0, 1, 3, 0), 0);
    const std::vector<DiffBlock> insertedAll = {{0, 0, 0, 3}};
    EXPECT_EQ(CorrespondingCaretLine(Of(insertedAll), 0, 0, 0, 3), 0);
    EXPECT_EQ(CorrespondingCaretLine(Of(insertedAll), 1, 2, 3, 0), 0);
}

// Each case gives the other panel's target row and caret line for a panel's centre row, with the
// counts swapped as in the caret test.
TEST(LineLinking, CentreRowMapsProportionallyInsideItsBlock)
{
    struct Case {
        int side, verticalPosition, clientHeight, thisCount, otherCount;
        int row, caret;
        const char* what;
    } const cases[] = {
        // Line height 10 throughout; the centre row is position + height / 2.
        {0, 0, 20, 10, 12, 10, 1, "unchanged block"},
        {0, 0, 70, 10, 12, 43, 4, "changed block: 30 + 50 * 5 / 20 = 42.5 rounds up"},
        {0, 0, 98, 10, 12, 78, 7, "changed block near its end: 30 + 47.5"},
        {1, 0, 110, 12, 10, 40, 4, "changed block from the longer side"},
        {0, 0, 100, 10, 12, 80, 8, "first row of an unchanged block"},
        {0, 0, 170, 10, 12, 110, 11, "removed block: the insertion row"},
        {1, 0, 230, 12, 10, 100, 9, "inserted block: caret held to the last line"},
        {0, 50, 110, 10, 12, 124, 11, "beyond the blocks: 130 * 105 / 110 over whole files"},
    };
    for (const Case& c : cases) {
        PanelLinkInput in;
        in.blocks = Of(kBlocks);
        in.side = c.side;
        in.verticalPosition = c.verticalPosition;
        in.clientHeight = c.clientHeight;
        in.lineHeight = 10;
        in.thisLineCount = c.thisCount;
        in.otherLineCount = c.otherCount;
        // planeRow is the pixel row on the other panel that corresponds to this panel's centre,
        // and caretLine is that row's line, held to the last line.
        const PanelLinkTarget t = LinkOtherPanelTarget(in);
        EXPECT_EQ(t.planeRow, c.row) << c.what;
        EXPECT_EQ(t.caretLine, c.caret) << c.what;
    }
}

TEST(LineLinking, CentreRowOverWholeFilesAndEmptySides)
{
    PanelLinkInput in;
    in.clientHeight = 50;  // centre row 25
    in.lineHeight = 10;
    in.thisLineCount = 4;
    in.otherLineCount = 9;
    // No blocks: 0 ... 50 rows onto 0 ... 100.
    PanelLinkTarget t = LinkOtherPanelTarget(in);
    EXPECT_EQ(t.planeRow, 50);
    // The caret line is the row 50 divided by the line height 10.
    EXPECT_EQ(t.caretLine, 5);

    const std::vector<DiffBlock> removedAll = {{0, 0, 3, 0}};
    in.blocks = Of(removedAll);
    in.clientHeight = 30;
    in.thisLineCount = 3;
    in.otherLineCount = 0;
    // Every row on the first side maps to the empty second file, so both targets are 0.
    t = LinkOtherPanelTarget(in);
    EXPECT_EQ(t.planeRow, 0);
    EXPECT_EQ(t.caretLine, 0);

    // With a line height of 0 both targets are expected to be 0 rather than computed.
    in.lineHeight = 0;  // no font yet
    t = LinkOtherPanelTarget(in);
    EXPECT_EQ(t.planeRow, 0);
    EXPECT_EQ(t.caretLine, 0);
}

}  // namespace
