/*
 * Tests for the merge selection helpers, run against a fixed pair of texts. They check that
 * ResetMergeSelection sizes both sides to a block count and ticks every block on the chosen side
 * only, and that SetWholeSide fills one side and leaves the other alone. They also check that
 * SelectChangesOfSide ticks just the blocks holding changed lines on its side, clears the rest,
 * and never resizes a side.
 */
#include "merge/merge_selection.h"

#include <gtest/gtest.h>

#include "tests/merge/merge_test_texts.h"

namespace {

using Bytes = std::vector<uint8_t>;

// unchanged a; changed b/B; removed c; unchanged d; inserted E; unchanged f
const ComparedTexts& Fixture()
{
    // Static, so the comparison runs once and its results outlive every test that borrows them.
    static const ComparedTexts texts("a\nb\nc\nd\nf\n", "a\nB\nd\nE\nf\n");
    return texts;
}

TEST(MergeSelectionTest, NewResultsTakeEveryBlockFromOneSide)
{
    MergeSelection selection;
    // A stale two-byte side shows that the reset replaces old contents and size rather than
    // keeping them.
    selection.sides[0] = {0, 0};
    ResetMergeSelection(selection, 3, false);
    EXPECT_EQ(selection.sides[0], Bytes({1, 1, 1}));
    EXPECT_EQ(selection.sides[1], Bytes({0, 0, 0}));
    ResetMergeSelection(selection, 2, true);
    EXPECT_EQ(selection.sides[0], Bytes({0, 0}));
    EXPECT_EQ(selection.sides[1], Bytes({1, 1}));
}

TEST(MergeSelectionTest, SelectAndDeselectAllTouchOnlyTheirSide)
{
    MergeSelection selection;
    selection.sides[0] = {1, 0, 1};
    selection.sides[1] = {0, 1, 0};
    SetWholeSide(selection, 1, true);
    EXPECT_EQ(selection.sides[1], Bytes({1, 1, 1}));
    EXPECT_EQ(selection.sides[0], Bytes({1, 0, 1}));
    SetWholeSide(selection, 0, false);
    EXPECT_EQ(selection.sides[0], Bytes({0, 0, 0}));
}

struct ChangesCase {
    int side;
    Bytes expected;
};

class SelectChangesTest : public ::testing::TestWithParam<ChangesCase> {};

// Blocks of the fixture: unchanged, changed+removed, unchanged, inserted,
// unchanged. A block with no lines on the side is never taken, an unchanged
// one neither, whatever was ticked before.
TEST_P(SelectChangesTest, TakesTheBlocksWithChangedLinesOnThatSide)
{
    const DiffResults& results = *Fixture().results;
    ASSERT_EQ(results.GetBlockCount(), 5u);
    MergeSelection selection;
    ResetMergeSelection(selection, results.GetBlockCount(), false);
    // Both sides now start fully ticked (side 0 by the reset, side 1 here), so each 0 expected
    // afterwards is a block being cleared, not merely left unticked.
    SetWholeSide(selection, 1, true);
    const int side = GetParam().side;
    // Copied before the call, to prove the call writes only its own side.
    const Bytes otherBefore = selection.sides[1 - side];
    SelectChangesOfSide(selection, results, side);
    EXPECT_EQ(selection.sides[side], GetParam().expected);
    EXPECT_EQ(selection.sides[1 - side], otherBefore);
}

// Side 0 has changed lines only in block 1; side 1 has them in block 1 and in block 3, whose
// inserted "E" exists only in the second text.
INSTANTIATE_TEST_SUITE_P(BothSides, SelectChangesTest,
                         ::testing::Values(ChangesCase{0, {0, 1, 0, 0, 0}}, ChangesCase{1, {0, 1, 0, 1, 0}}));

TEST(MergeSelectionTest, SelectChangesLeavesBytesBeyondTheResultsAlone)
{
    MergeSelection selection;
    // A one-byte side against five blocks: the result keeps size 1 and clears block 0, which is
    // unchanged.
    selection.sides[0] = {1};
    SelectChangesOfSide(selection, *Fixture().results, 0);
    EXPECT_EQ(selection.sides[0], Bytes({0}));
}

}  // namespace
