#include <gtest/gtest.h>

#include <vector>

#include "folder_compare/folder_print_layout.h"

namespace {

using folder_print::Segment;

TEST(FolderPrintLayout, PagesHoldWholeGroupsOfRows)
{
    const PrintRect margins{96, 96, 720, 96 + 6 + 20 * 16};  // room for 20 rows of 16
    const int perPage = folder_print::RowsPerPage(margins, folder_print::RowHeight(13));
    EXPECT_EQ(20, perPage);
    EXPECT_EQ(1, folder_print::PageCount(0, perPage));  // header, border and footer only
    EXPECT_EQ(1, folder_print::PageCount(20, perPage));
    EXPECT_EQ(2, folder_print::PageCount(21, perPage));
    EXPECT_EQ(18, folder_print::RowHeight(18));
}

TEST(FolderPrintLayout, ColumnsShareTheBodyAfterTheNumbers)
{
    const folder_print::Columns plain = folder_print::ComputeColumns(PrintRect{100, 0, 500, 0}, false);
    // x0 100, right 484, half (484 - 100 - 48) / 2 = 168.
    EXPECT_EQ(116, plain.base[0]);
    EXPECT_EQ(284, plain.limit[0]);
    EXPECT_EQ(300, plain.base[1]);
    EXPECT_EQ(468, plain.limit[1]);
    EXPECT_EQ(300 + 32, plain.IconX(1, 2));
    const folder_print::Columns numbered = folder_print::ComputeColumns(PrintRect{100, 0, 500, 0}, true);
    EXPECT_EQ(148, numbered.base[0]);
    EXPECT_EQ(100, numbered.numberLeft);
    EXPECT_EQ(130, numbered.numberRight);
}

TEST(FolderPrintLayout, TreePicturesBecomeDottedSegments)
{
    using namespace folder_list;
    // An item with a later sibling, under a folder that has one too, and an
    // expanded folder's last entry.
    const std::vector<PlacedImage> images = {{kBranchWithSibling, 0}, {kVerticalLine, -16}, {kExpandedLast, 32}};
    const std::vector<Segment> segments = folder_print::TreeSegments(images, 100, 10, 16);
    const std::vector<Segment> expected = {
        {108, 10, 108, 26}, {108, 18, 116, 18},  // own level: through, and across to the icon
        {92, 10, 92, 26},                        // a higher level with a sibling below
        {140, 10, 140, 18}, {140, 18, 148, 18},  // the last one: down to the middle only
    };
    EXPECT_EQ(expected, segments);
}

}  // namespace
