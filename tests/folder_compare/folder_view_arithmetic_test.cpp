// The folder window's arithmetic: where its children go and what its
// overview strip marks.
#include <gtest/gtest.h>

#include <vector>

#include "folder_compare/folder_overview_bands.h"
#include "folder_compare/folder_view_layout.h"

namespace {

// Worked numbers for a 400 by 300 window: the two fields share the width less a 4-pixel gap, (400
// - 4) / 2 = 198 each, so the second field starts at 198 + 4 = 202. The fields are 22 tall from
// 276, four pixels below the list's bottom of 272.
TEST(FolderViewLayout, ListAboveFieldsWithButtonsInsideTheirRightEnds)
{
    const FolderViewLayout plain = LayOutFolderView(400, 300, false, 2);
    EXPECT_EQ(plain.list.right, 400);
    EXPECT_EQ(plain.list.bottom, 272);
    EXPECT_EQ(plain.fields[0].left, 0);
    EXPECT_EQ(plain.fields[0].right, 198);  // (400 - 4) / 2
    EXPECT_EQ(plain.fields[1].left, 202);
    EXPECT_EQ(plain.fields[1].right, 400);
    for (int side = 0; side < 2; ++side) {
        EXPECT_EQ(plain.fields[side].top, 276);
        EXPECT_EQ(plain.fields[side].Height(), 22);
        // The browse button runs from 34 to 16 pixels left of the field's right end and the
        // history button from 16 to 2, so both sit inside the field; the history button is 2
        // pixels below the field's top.
        EXPECT_EQ(plain.browseButtons[side].left, plain.fields[side].right - 34);
        EXPECT_EQ(plain.browseButtons[side].Width(), 18);
        EXPECT_EQ(plain.historyButtons[side].left, plain.fields[side].right - 16);
        EXPECT_EQ(plain.historyButtons[side].Width(), 14);
        EXPECT_EQ(plain.historyButtons[side].top, 278);
        EXPECT_EQ(plain.historyButtons[side].Height(), 18);  // the field's client height
    }
    // The strip takes 7 pixels from the list only.
    const FolderViewLayout strip = LayOutFolderView(401, 300, true, 2);
    // With the strip the list ends at 401 - 7 = 394, while the second field still reaches 401.
    EXPECT_EQ(strip.list.right, 394);
    EXPECT_EQ(strip.fields[1].right, 401);
    // Too small a window squeezes nothing below zero.
    const FolderViewLayout tiny = LayOutFolderView(3, 10, true, 2);
    // A 3-pixel width less the 7-pixel strip would be negative, so these checks require the sizes
    // to be clamped at zero.
    EXPECT_GE(tiny.list.Width(), 0);
    EXPECT_GE(tiny.list.Height(), 0);
}

// Builds an EntryPair from items the caller owns, with no request involved.
EntryPair Pair(FolderItem* first, FolderItem* second, uint16_t kind)
{
    EntryPair pair;
    pair.first = first;
    pair.second = second;
    pair.kind = kind;
    return pair;
}

TEST(FolderOverviewStrip, WhichRowsDiffer)
{
    FolderItem folder, unchanged, changed, inserted, removed, newer, unreadable;
    folder.state = FolderItemState::Folder;
    unchanged.state = FolderItemState::Unchanged;
    changed.state = FolderItemState::Changed;
    inserted.state = FolderItemState::Inserted;
    removed.state = FolderItemState::Removed;
    newer.state = FolderItemState::ChangedNewer;
    unreadable.state = FolderItemState::Error;
    // A row with both sides differs unless both states are Folder or both are Unchanged; Error and
    // any mismatch count as differences. A one-sided row is read from its present side only: the
    // first for FirstOnly, the second for SecondOnly.
    EXPECT_FALSE(RowDiffers(Pair(&folder, &folder, PairKind::Both)));
    EXPECT_FALSE(RowDiffers(Pair(&unchanged, &unchanged, PairKind::Both)));
    EXPECT_TRUE(RowDiffers(Pair(&changed, &changed, PairKind::Both)));
    EXPECT_TRUE(RowDiffers(Pair(&unchanged, &newer, PairKind::Both)));
    EXPECT_TRUE(RowDiffers(Pair(&unreadable, &unreadable, PairKind::Both)));
    EXPECT_TRUE(RowDiffers(Pair(&removed, &folder, PairKind::FirstOnly)));
    EXPECT_TRUE(RowDiffers(Pair(&folder, &inserted, PairKind::SecondOnly)));
    // An anchor's state says nothing about the row.
    EXPECT_FALSE(RowDiffers(Pair(&changed, &folder, PairKind::SecondOnly)));
}

TEST(FolderOverviewStrip, HeightAndBands)
{
    // Five rows give an 80-pixel strip, less than the 300 available; no height or no rows gives 0.
    EXPECT_EQ(OverviewStripHeight(300, 5), 80);  // no taller than the rows
    EXPECT_EQ(OverviewStripHeight(300, 500), 300);
    EXPECT_EQ(OverviewStripHeight(0, 500), 0);
    EXPECT_EQ(OverviewStripHeight(300, 0), 0);

    // Runs become single bands; a lone row among many still gets a pixel.
    const std::vector<bool> rows = {false, true, true, false, false, false, false, true};
    const std::vector<OverviewBand> bands = OverviewBands(rows, 80);
    ASSERT_EQ(bands.size(), 2u);
    EXPECT_EQ(bands[0].top, 10);
    EXPECT_EQ(bands[0].bottom, 30);
    EXPECT_EQ(bands[1].top, 70);
    EXPECT_EQ(bands[1].bottom, 80);
    std::vector<bool> many(100000, false);
    many[50000] = true;
    const std::vector<OverviewBand> thin = OverviewBands(many, 300);
    ASSERT_EQ(thin.size(), 1u);
    EXPECT_EQ(thin[0].top, 150);
    EXPECT_EQ(thin[0].bottom, 151);
}

TEST(FolderOverviewStrip, ClickBringsTheRowHalfAPageBelowTheTop)
{
    // A click at 150 of 300 points at row 500 of 1000, and putting it half of a 20-row page below
    // the top gives 490. A click at 2 points near row 6, where subtracting 10 is clamped to 0; an
    // empty list also gives 0.
    EXPECT_EQ(StripClickTopIndex(1000, 150, 300, 20), 490);
    EXPECT_EQ(StripClickTopIndex(1000, 2, 300, 20), 0);
    EXPECT_EQ(StripClickTopIndex(0, 2, 300, 20), 0);
}

}  // namespace
