// Where the folder list draws: the columns of each half, the tree-line
// images of realistic rows (anchors standing in for missing entries), the
// icons, labels, shortened timestamps and what a point hits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "folder_compare/folder_list_geometry.h"
#include "tests/folder_compare/folder_list_test_tree.h"

namespace {

using namespace folder_list;
using S = FolderItemState;
using Row = FolderResultsModel::FileNode;

constexpr int kWidth = 400;  // halves 0 ... 188 and 212 ... 400

// "17@0 18@16", second-half columns written from the half's left edge "b".
std::string Describe(const std::vector<PlacedImage>& images)
{
    std::string text;
    for (const PlacedImage& image : images) {
        const int b = SecondHalfLeft(kWidth);
        const std::string x =
            image.x >= b ? "b" + (image.x > b ? "+" + std::to_string(image.x - b) : "") : std::to_string(image.x);
        text += (text.empty() ? "" : " ") + std::to_string(image.image) + "@" + x;
    }
    return text;
}

std::string TreeLines(const Row* row)
{
    std::string halves;
    const EntryPair& pair = *row->GetPair();
    for (int side = 0; side < 2; ++side) {
        const FolderItem* item = side == 0 ? pair.first : pair.second;
        const bool real = side == 0 ? pair.FirstIsReal() : pair.SecondIsReal();
        const int x = ColumnsOf(kWidth, side, ItemLevel(item)).treeX;
        halves += (side ? " | " : "") + Describe(TreeLineImages(item, !real, x));
    }
    return halves;
}

}  // namespace

TEST(FolderListGeometry, HalvesAndColumnsByLevel)
{
    struct Case {
        int width, side, level;
        HalfColumns expected;
    };
    const Case cases[] = {
        {400, 0, 0, {0, 188, 0, 16, 40}},       {400, 0, 2, {0, 188, 32, 48, 72}},
        {400, 1, 0, {212, 400, 212, 228, 252}}, {400, 1, 1, {212, 400, 228, 244, 268}},
        {401, 1, 0, {212, 401, 212, 228, 252}},  // the odd pixel goes to the second half
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " side " + std::to_string(c.side) + " level " + std::to_string(c.level));
        const HalfColumns columns = ColumnsOf(c.width, c.side, c.level);
        EXPECT_EQ(columns.left, c.expected.left);
        EXPECT_EQ(columns.right, c.expected.right);
        EXPECT_EQ(columns.treeX, c.expected.treeX);
        EXPECT_EQ(columns.iconX, c.expected.iconX);
        EXPECT_EQ(columns.labelX, c.expected.labelX);
    }
}

// Each half draws its own side's tree; a missing entry's half draws the
// lines that pass through it from its anchor.
TEST(FolderListGeometry, TreeLinesFollowEachSidesTree)
{
    const FolderListTestTree tree({
        {"", "0.txt", S::None, S::Inserted},  // nothing yet on the first side
        {"a\\", "a\\", S::Folder, S::Folder},
        {"a\\x.txt", "a\\x.txt", S::Changed, S::Changed},
        {"a\\y\\", "", S::Removed, S::None},
        {"a\\y\\z.txt", "", S::Removed, S::None},
        {"", "b.txt", S::None, S::Inserted},
        {"c\\", "c\\", S::Folder, S::Folder},
        {"", "c\\m.txt", S::None, S::Inserted},  // its first-side anchor is c\ itself
        {"c\\z.txt", "", S::Removed, S::None},
    });
    FolderResultsModel model;
    const std::vector<Row*> rows = tree.AddAll(model);
    const char* expected[] = {
        " | 19@b",           "17@0 | 17@b", "19@16 18@0 | 20@b+16 18@b",
        "15@16 18@0 | 18@b",  // a\y\ is a\'s last child on the first side
        "20@32 18@0 | 18@b",  // the second side's anchor is a\x.txt
        "18@0 | 19@b",        // anchor a\y\z.txt: only a\'s line to c\ passes
        "15@0 | 15@b",        // c\ is last on both sides
        "18@16 | 20@b+16",    // c\'s first-side contents come below this row
        "20@16 | ",           // anchor c\m.txt, the last of its folder
    };
    ASSERT_EQ(rows.size(), std::size(expected));
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i]->GetPair()->RealItem()->name);
        EXPECT_EQ(TreeLines(rows[i]), expected[i]);
    }

    // A hidden sibling neither continues a line nor makes a box.
    FolderRowRules rules;
    rules.showInsertedRemoved = false;
    model.ReapplyRules(rules);
    // A one-sided folder stays, its removed file goes.
    EXPECT_EQ(TreeLines(rows[3]), "20@16 18@0 | 18@b");
    EXPECT_EQ(TreeLines(rows[1]), "17@0 | 17@b");  // past the hidden b.txt, c\ follows
    EXPECT_EQ(TreeLines(rows[6]), "20@0 | 20@b");  // c\ has nothing visible inside
}

TEST(FolderListGeometry, IconsByStateExpansionAndReveal)
{
    FolderItem folder;
    folder.state = S::Folder;
    FolderItem child;
    folder.AppendChild(&child);
    FolderItem empty;
    empty.state = S::Folder;
    struct Case {
        const char* name;
        const FolderItem* item;
        bool expanded, revealed;
        int image;
    };
    FolderItem items[6];
    const uint8_t states[] = {S::Unchanged, S::Changed, S::Inserted, S::Removed, S::ChangedNewer, S::Error};
    for (int i = 0; i < 6; ++i)
        items[i].state = states[i];
    const Case cases[] = {
        {"open folder", &folder, true, false, kOpenFolder},
        {"closed folder", &folder, false, false, kClosedFolder},
        {"open folder without visible contents", &empty, true, false, kClosedFolder},
        {"faint open folder", &folder, true, true, kOpenFolder + 7},
        {"unchanged", &items[0], false, false, 2},
        {"changed", &items[1], false, false, 3},
        {"inserted", &items[2], false, false, 4},
        {"removed, faint", &items[3], false, true, 12},
        {"newer", &items[4], false, false, 6},
        {"unreadable", &items[5], false, false, kUnreadable},
        {"unreadable, faint", &items[5], false, true, kUnreadableFaint},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IconImage(*c.item, c.expanded, c.revealed), c.image);
    }
    child.SetFlag(FolderItem::kHidden, true);
    EXPECT_EQ(IconImage(folder, true, false), kClosedFolder);
}

TEST(FolderListGeometry, LabelIsTheLastComponent)
{
    EXPECT_EQ(LabelText("a\\b\\c.txt"), "c.txt");
    EXPECT_EQ(LabelText("a\\b\\"), "b");
    EXPECT_EQ(LabelText("a/b/"), "b");
    EXPECT_EQ(LabelText("top.txt"), "top.txt");
}

TEST(FolderListGeometry, LabelBoxAndTimeAreaStopAtTheHalfsEdge)
{
    const Span box = LabelBox(40, 50, 188);
    EXPECT_EQ(box.left, 38);
    EXPECT_EQ(box.right, 92);
    EXPECT_EQ(TimeArea(box, 188).left, 94);
    EXPECT_EQ(TimeArea(box, 188).right, 186);
    const Span cut = LabelBox(40, 200, 188);
    EXPECT_EQ(cut.right, 188);
    EXPECT_TRUE(TimeArea(cut, 188).IsEmpty());
}

TEST(FolderListGeometry, TimeTextTooWideKeepsItsTail)
{
    // Six pixels a character.
    const auto measure = [](const std::wstring& text) { return static_cast<int>(text.size()) * 6; };
    const std::wstring time = L"12:34:56 01.02.2024";  // 19 characters, 114 pixels
    struct Case {
        int width;
        const wchar_t* shown;
    };
    const Case cases[] = {
        {114, L"12:34:56 01.02.2024"},
        // Dropping three characters for "..." gains nothing; four do.
        {113, L"...4:56 01.02.2024"},
        {60, L"...02.2024"},
        {24, L"...4"},
        {23, L"..."},
        {0, L"..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(FitTimeText(time, c.width, measure), c.shown);
    }
}

TEST(FolderListGeometry, HitTestRowsHalvesAndBoxes)
{
    const FolderListTestTree tree({
        {"a\\", "a\\", S::Folder, S::Folder},
        {"a\\x.txt", "a\\x.txt", S::Changed, S::Changed},
        {"b.txt", "b.txt", S::Changed, S::Changed},
        {"c.txt", "c.txt", S::Changed, S::Changed},
        {"d.txt", "d.txt", S::Changed, S::Changed},
    });
    FolderResultsModel model;
    const std::vector<Row*> rows = tree.AddAll(model);
    struct Case {
        const char* name;
        int top, x, y;
        bool clamp;
        int flags, index;
    };
    const Case cases[] = {
        {"name in the first half", 0, 50, 5, false, kHitRow, 0},
        {"first half's box", 0, 5, 5, false, kHitRow | kHitExpandBox, 0},
        {"second half's box", 0, 212 + 15, 15, false, kHitRow | kHitSecondHalf | kHitExpandBox, 0},
        {"between the halves", 0, 205, 5, false, kHitRow | kHitSecondHalf, 0},
        {"box column of a file", 0, 20, 20, false, kHitRow, 1},
        {"scrolled", 1, 50, 5, false, kHitRow, 1},
        {"below the rows", 0, 5, 5 * 16, false, 0, -1},
        {"below the rows, clamped", 0, 5, 5 * 16, true, kHitRow, 4},
        {"above the window", 1, 50, -1, false, kHitRow, 0},
        {"above the rows", 0, 5, -1, false, 0, -1},
        // A clamped point is no click on the box.
        {"above the rows, clamped", 0, 5, -1, true, kHitRow, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model.SetTopRowAt(rows[c.top], c.top);
        const ListHit hit = HitTest(model, kWidth, c.x, c.y, c.clamp);
        EXPECT_EQ(hit.flags, c.flags);
        EXPECT_EQ(hit.index, c.index);
        EXPECT_EQ(hit.row, c.index >= 0 ? rows[c.index] : nullptr);
    }
    FolderResultsModel empty;
    EXPECT_EQ(HitTest(empty, kWidth, 5, 5, true).row, nullptr);
}
