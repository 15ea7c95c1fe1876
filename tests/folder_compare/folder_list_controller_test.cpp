// The folder list's behaviour on its model: scrolling by rows and by the
// wheel, keys, clicks and drags and the selection they leave, expanding and
// collapsing, and what a newly arrived row has repainted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "folder_compare/folder_list_controller.h"
#include "tests/folder_compare/folder_list_test_tree.h"

namespace {

using S = FolderItemState;
using Row = FolderResultsModel::FileNode;
using Key = FolderListController::Key;
using Code = FolderListController::ScrollCode;

// Records what the rules ask of the window.
class RecordingSurface : public FolderListSurface {
public:
    void RedrawRow(FileNode*, int index) override { redrawn.push_back(index); }
    void InvalidateFrom(int index) override { invalidatedFrom.push_back(index); }
    void ScrollContents(int rows) override { scrolled += rows; }
    void UpdateScrollBar() override { ++scrollBarUpdates; }
    void LayoutChanged(FileNode* row) override { layoutChanges.push_back(row); }

    std::vector<int> redrawn;
    std::vector<int> invalidatedFrom;
    int scrolled = 0;
    int scrollBarUpdates = 0;
    std::vector<FileNode*> layoutChanges;
};

// A list of rows with a window of `page` rows.
class ListFixture {
public:
    explicit ListFixture(const std::vector<FolderListTestEntry>& entries, int page = 4)
        : tree(entries), controller(model, surface)
    {
        rows = tree.AddAll(model);
        controller.SetRowsPerPage(page);
    }

    // The selected shown rows by index, "0 2 3".
    std::string Selected() const
    {
        std::string text;
        int index = 0;
        for (CListNode* node = model.GetFirstShown(); node; node = node->GetNextShown(), ++index) {
            if (model.IsRowSelected(Row::From(node)))
                text += (text.empty() ? "" : " ") + std::to_string(index);
        }
        return text;
    }
    std::string Positions() const
    {
        return "focus " + std::to_string(model.GetFocusIndex()) + " anchor " + std::to_string(model.GetAnchorIndex()) +
               " top " + std::to_string(model.GetTopIndex());
    }

    FolderListTestTree tree;
    FolderResultsModel model;
    RecordingSurface surface;
    FolderListController controller;
    std::vector<Row*> rows;
};

// a\ holds two files and a folder with one; then three top-level files.
std::vector<FolderListTestEntry> NestedEntries()
{
    return {
        {"a\\", "a\\", S::Folder, S::Folder},                    // 0
        {"a\\b.txt", "a\\b.txt", S::Changed, S::Changed},        // 1
        {"a\\c\\", "a\\c\\", S::Folder, S::Folder},              // 2
        {"a\\c\\d.txt", "a\\c\\d.txt", S::Changed, S::Changed},  // 3
        {"a\\e.txt", "a\\e.txt", S::Changed, S::Changed},        // 4
        {"f.txt", "f.txt", S::Changed, S::Changed},              // 5
        {"g.txt", "g.txt", S::Changed, S::Changed},              // 6
        {"h.txt", "h.txt", S::Changed, S::Changed},              // 7
    };
}

}  // namespace

TEST(FolderListController, ScrollingStaysWithinTheLastFullPage)
{
    ListFixture list(FolderListTestTree::FlatFiles(10), 4);  // top 0 ... 6
    struct Case {
        const char* name;
        Code code;
        int thumb;
        int top;
    };
    const Case cases[] = {
        {"line down", Code::LineDown, 0, 1},
        {"page down", Code::PageDown, 0, 5},
        {"page down stops at the last page", Code::PageDown, 0, 6},
        {"line down at the end", Code::LineDown, 0, 6},
        {"thumb", Code::ThumbTrack, 2, 2},
        {"thumb beyond the end", Code::ThumbPosition, 50, 6},
        {"line up", Code::LineUp, 0, 5},
        {"top", Code::Top, 0, 0},
        {"page up at the top", Code::PageUp, 0, 0},
        {"bottom", Code::Bottom, 0, 6},
    };
    int top = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list.surface.scrolled = 0;
        list.controller.OnScrollBar(c.code, c.thumb);
        EXPECT_EQ(list.model.GetTopIndex(), c.top);
        EXPECT_EQ(list.model.GetTopRow(), list.rows[c.top]);
        EXPECT_EQ(list.surface.scrolled, c.top - top);
        top = c.top;
    }
    // A taller window (or fewer rows) pulls the top back.
    list.controller.SetRowsPerPage(8);
    list.controller.ClampTop();
    EXPECT_EQ(list.model.GetTopIndex(), 2);
    list.controller.SetRowsPerPage(20);
    list.controller.ClampTop();
    EXPECT_EQ(list.model.GetTopIndex(), 0);
}

TEST(FolderListController, WheelTurnsEvery32IntoARowAndKeepsTheRest)
{
    struct Case {
        const char* name;
        std::vector<int> deltas;
        int top;        // from top 10 of 0 ... 16
        int remainder;  // left over
    };
    const Case cases[] = {
        {"one notch towards the user", {-120}, 13, -24},
        {"two notches: the rest adds up", {-120, -120}, 17 - 1, -16},  // 3 + 4 = 7, stopped at 16
        {"one notch away", {120}, 7, 24},
        {"small steps add up", {-20, -20}, 11, -8},
        {"back and forth", {-120, 120}, 10, 0},
        {"less than a row", {31}, 10, 31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListFixture list(FolderListTestTree::FlatFiles(20), 4);
        list.controller.SetTopIndex(10);
        for (int delta : c.deltas)
            list.controller.OnWheel(delta);
        EXPECT_EQ(list.model.GetTopIndex(), c.top);
        EXPECT_EQ(list.controller.WheelRemainder(), c.remainder);
    }
}

TEST(FolderListController, EnsureVisibleScrollsTheLeastDistance)
{
    ListFixture list(FolderListTestTree::FlatFiles(20), 5);
    list.controller.SetTopIndex(8);
    const int cases[][2] = {{10, 8}, {12, 8}, {13, 9}, {19, 15}, {3, 3}, {0, 0}};
    for (const auto& c : cases) {
        list.controller.EnsureVisible(c[0]);
        EXPECT_EQ(list.model.GetTopIndex(), c[1]) << "index " << c[0];
    }
}

TEST(FolderListController, FirstKeyOnlyPlacesTheFocus)
{
    ListFixture list(FolderListTestTree::FlatFiles(5));
    list.model.SetFocusRowAt(nullptr, -1);
    list.model.SetAnchorRowAt(nullptr, -1);
    list.controller.OnKey(Key::Down, false);
    EXPECT_EQ(list.Positions(), "focus 0 anchor 0 top 0");
    EXPECT_EQ(list.Selected(), "");
    list.controller.OnKey(Key::Down, false);
    EXPECT_EQ(list.Positions(), "focus 1 anchor 1 top 0");
    EXPECT_EQ(list.Selected(), "1");
}

TEST(FolderListController, KeysMoveTheFocusAndSelect)
{
    struct Case {
        const char* name;
        std::vector<std::pair<Key, bool>> keys;  // key, shift
        const char* positions;
        const char* selected;
    };
    const Case cases[] = {
        {"shift+down extends one row a press",
         {{Key::Down, true}, {Key::Down, true}},
         "focus 2 anchor 0 top 0",
         "0 1 2"},
        {"a plain key then selects only the new row",
         {{Key::Down, true}, {Key::Down, true}, {Key::Down, false}},
         "focus 3 anchor 3 top 0",
         "3"},
        {"shift+up past the anchor",
         {{Key::Down, false}, {Key::Up, true}, {Key::Up, true}},
         "focus 0 anchor 1 top 0",
         "0 1"},
        {"page down moves a window's rows", {{Key::PageDown, false}}, "focus 4 anchor 4 top 1", "4"},
        {"page down stops at the last row", {{Key::End, false}, {Key::PageDown, false}}, "focus 9 anchor 9 top 6", "9"},
        {"page up stops at the first row", {{Key::Down, false}, {Key::PageUp, false}}, "focus 0 anchor 0 top 0", "0"},
        {"shift+end selects to the end",
         {{Key::Down, false}, {Key::End, true}},
         "focus 9 anchor 1 top 6",
         "1 2 3 4 5 6 7 8 9"},
        {"up at the first row stays", {{Key::Up, false}}, "focus 0 anchor 0 top 0", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListFixture list(FolderListTestTree::FlatFiles(10), 4);
        for (const auto& key : c.keys)
            list.controller.OnKey(key.first, key.second);
        EXPECT_EQ(list.Positions(), c.positions);
        EXPECT_EQ(list.Selected(), c.selected);
    }
}

// A selection made by keys is settled: Deselect All (committed layer) and a
// later control-drag over other rows leave it as it should be.
TEST(FolderListController, KeyboardSelectionIsCommitted)
{
    ListFixture list(FolderListTestTree::FlatFiles(10), 10);
    list.controller.OnKey(Key::Down, true);
    list.controller.OnKey(Key::Down, true);
    for (Row* row : list.rows)
        list.model.SetSelected(row, false);
    EXPECT_EQ(list.Selected(), "");

    list.controller.OnKey(Key::Down, true);  // 0 ... 3
    list.controller.OnClick(list.rows[6], 6, true, false);
    list.controller.OnDrag(list.rows[2], 2);
    list.controller.OnDrag(list.rows[5], 5);  // back: 2 ... 4 return to what they were
    list.controller.OnButtonUp();
    EXPECT_EQ(list.Selected(), "0 1 2 3 5 6");
}

TEST(FolderListController, LeftAndRightWalkTheTree)
{
    ListFixture list(NestedEntries(), 10);
    list.controller.OnKey(Key::Down, false);  // a\b.txt
    list.controller.OnKey(Key::Down, false);  // a\c\ (expanded)
    list.controller.OnKey(Key::Left, false);  // collapses it
    EXPECT_FALSE(list.rows[2]->IsExpanded());
    EXPECT_EQ(list.model.GetShownCount(), 7);
    EXPECT_EQ(list.surface.layoutChanges.back(), list.rows[2]);
    list.controller.OnKey(Key::Left, false);  // to the parent
    EXPECT_EQ(list.Positions(), "focus 0 anchor 0 top 0");
    list.controller.OnKey(Key::Down, false);
    list.controller.OnKey(Key::Down, false);
    list.controller.OnKey(Key::Right, false);  // expands a\c\ again
    EXPECT_TRUE(list.rows[2]->IsExpanded());
    EXPECT_EQ(list.model.GetFocusRow(), list.rows[2]);
    list.controller.OnKey(Key::Right, false);  // into it
    EXPECT_EQ(list.model.GetFocusRow(), list.rows[3]);
    EXPECT_EQ(list.Positions(), "focus 3 anchor 3 top 0");
    list.controller.OnKey(Key::Right, false);  // a file: nothing
    EXPECT_EQ(list.model.GetFocusRow(), list.rows[3]);
    list.controller.OnKey(Key::Left, false);
    EXPECT_EQ(list.model.GetFocusRow(), list.rows[2]);
}

TEST(FolderListController, CollapsingAroundTheFocusMovesItToTheFolder)
{
    ListFixture list(NestedEntries(), 3);
    list.controller.OnClick(list.rows[5], 5, false, false);
    list.controller.OnDrag(list.rows[3], 3);
    list.controller.OnButtonUp();
    EXPECT_EQ(list.Selected(), "3 4 5");
    EXPECT_EQ(list.Positions(), "focus 3 anchor 3 top 3");

    list.controller.Collapse(list.rows[0]);
    EXPECT_EQ(list.model.GetFocusRow(), list.rows[0]);
    EXPECT_EQ(list.model.GetTopRow(), list.rows[0]);  // the top was inside too
    EXPECT_EQ(list.Selected(), "1");                  // f.txt, now at index 1
    EXPECT_EQ(list.model.GetShownCount(), 4);
    EXPECT_EQ(list.surface.invalidatedFrom.back(), 0);

    list.controller.OnChar('+');
    EXPECT_TRUE(list.rows[0]->IsExpanded());
    EXPECT_EQ(list.model.GetShownCount(), 8);
    list.controller.OnChar('-');
    EXPECT_EQ(list.model.GetShownCount(), 4);
}

TEST(FolderListController, ControlClickAndDragApplyOneValue)
{
    ListFixture list(FolderListTestTree::FlatFiles(8), 8);
    list.controller.OnClick(list.rows[1], 1, false, false);
    list.controller.OnDrag(list.rows[6], 6);
    list.controller.OnButtonUp();
    EXPECT_EQ(list.Selected(), "1 2 3 4 5 6");

    // Control on a selected row deselects it alone ...
    list.controller.OnClick(list.rows[2], 2, true, false);
    list.controller.OnButtonUp();
    EXPECT_EQ(list.Selected(), "1 3 4 5 6");
    // ... and dragging on deselects what it covers; moving back gives it back.
    list.controller.OnClick(list.rows[3], 3, true, false);
    list.controller.OnDrag(list.rows[7], 7);
    EXPECT_EQ(list.Selected(), "1");
    list.controller.OnDrag(list.rows[4], 4);
    EXPECT_EQ(list.Selected(), "1 5 6");
    list.controller.OnButtonUp();
    EXPECT_EQ(list.Positions(), "focus 4 anchor 4 top 0");

    // Shift extends from the anchor; the anchor stays where it was.
    list.controller.OnClick(list.rows[7], 7, false, true);
    list.controller.OnButtonUp();
    EXPECT_EQ(list.Selected(), "4 5 6 7");
    EXPECT_EQ(list.Positions(), "focus 7 anchor 4 top 0");
}

TEST(FolderListController, MenuClickSelectsAnUnselectedRowOnly)
{
    ListFixture list(FolderListTestTree::FlatFiles(6), 6);
    list.controller.OnKey(Key::Down, true);
    list.controller.OnKey(Key::Down, true);
    list.controller.SelectForMenu(list.rows[1], 1);
    EXPECT_EQ(list.Selected(), "0 1 2");
    list.controller.SelectForMenu(list.rows[4], 4);
    EXPECT_EQ(list.Selected(), "4");
    EXPECT_EQ(list.Positions(), "focus 4 anchor 4 top 0");
}

// Rows arrive at the end; each repaints from the first row whose tree lines
// it changes, or nothing when all of that lies below the window.
TEST(FolderListController, AnArrivingRowRepaintsWhatItChanges)
{
    const FolderListTestTree tree({
        {"a\\", "a\\", S::Folder, S::Folder},
        {"a\\x.txt", "a\\x.txt", S::Changed, S::Changed},
        {"a\\y.txt", "", S::Removed, S::None},
        {"", "a\\z.txt", S::None, S::Inserted},  // the first side's line ends at y.txt
        {"b.txt", "b.txt", S::Changed, S::Changed},
        {"c.txt", "c.txt", S::Changed, S::Changed},
    });
    struct Step {
        int top;  // where the window stands before the row comes
        std::vector<int> invalidated;
    };
    const Step steps[] = {
        {0, {0}},  // the first row
        {0, {0}},  // a\ opens for its first file: everything from the top
        {0, {1}},  // x.txt's line continues on the first side
        {0, {1}},  // and on the second side
        {0, {0}},  // a\'s line on both sides
        {1, {4}},
    };
    FolderResultsModel model;
    RecordingSurface surface;
    FolderListController controller(model, surface);
    controller.SetRowsPerPage(3);
    for (size_t i = 0; i < tree.Count(); ++i) {
        SCOPED_TRACE(i);
        if (model.GetTopRow())
            model.SetTopRowAt(model.GetRowAtIndex(steps[i].top), steps[i].top);
        surface.invalidatedFrom.clear();
        const int before = model.GetShownCount();
        controller.OnRowAdded(model.AddRow(tree.Pair(i), FolderRowRules()), before);
        EXPECT_EQ(surface.invalidatedFrom, steps[i].invalidated);
    }

    // A row inside a closed folder only repaints the folder's row.
    FolderListTestTree closed({{"d\\", "d\\", S::Folder, S::Folder}, {"d\\e\\", "d\\e\\", S::Folder, S::Folder}});
    FolderResultsModel closedModel;
    FolderListController closedController(closedModel, surface);
    closedModel.AddRow(closed.Pair(0), FolderRowRules());
    surface.invalidatedFrom.clear();
    closedController.OnRowAdded(closedModel.AddRow(closed.Pair(1), FolderRowRules()), 1);
    EXPECT_EQ(surface.invalidatedFrom, std::vector<int>{0});
}
