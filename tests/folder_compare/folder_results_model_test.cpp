// The rows as the list holds them: linking by depth, folders opening for
// visible files, the shown count and positions through expand, collapse and
// the rules, hiding by name across refreshes, and re-tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "folder_compare/folder_results_model.h"
#include "tests/folder_compare/folder_results_test_rows.h"

namespace {

using S = FolderItemState;
using Row = FolderResultsModel::FileNode;

// The shown rows by name, walked from the first one; also checks that the
// count the model keeps and every shown row's index agree with the walk.
std::string Shown(const FolderResultsModel& model)
{
    std::string names;
    int index = 0;
    // The index is counted along the walk, so each row's index from the model can be compared with
    // its place.
    for (CListNode* node = model.GetFirstShown(); node; node = node->GetNextShown(), ++index) {
        const Row* row = Row::From(node);
        EXPECT_EQ(model.GetIndexOfRow(row), index) << row->GetPair()->RealItem()->name;
        names += (names.empty() ? "" : " ") + row->GetPair()->RealItem()->name;
    }
    // The count the model keeps must equal the number of rows the walk reached.
    EXPECT_EQ(model.GetShownCount(), index);
    return names;
}

std::string Name(const CListNode* node)
{
    // Null gives "-". The const_cast is there because From takes a non-const node.
    return node ? Row::From(const_cast<CListNode*>(node))->GetPair()->RealItem()->name : "-";
}

}  // namespace

// Each row's parent is found from its depth relative to the row before it: deeper goes inside the
// last folder, shallower climbs back up.
TEST(FolderResultsModel, RowsLinkByDepth)
{
    FolderResultsTestRows rows;
    FolderResultsModel model;
    FolderRowRules rules;
    Row* a = model.AddRow(rows.Folder("a\\"), rules);
    Row* b = model.AddRow(rows.Folder("a\\b\\", 2), rules);
    Row* c = model.AddRow(rows.Both("a\\b\\c.txt", S::Changed, 3), rules);
    Row* d = model.AddRow(rows.FirstOnly("a\\d.txt", 2), rules);      // up one
    Row* e = model.AddRow(rows.SecondOnly("e.txt", 1), rules);        // up two
    Row* f = model.AddRow(rows.Both("f.txt", S::Changed, 1), rules);  // same

    EXPECT_EQ(model.GetFirstTopLevel(), a);
    EXPECT_EQ(b->GetParentNode(), a);
    EXPECT_EQ(c->GetParentNode(), b);
    EXPECT_EQ(d->GetParentNode(), a);
    EXPECT_EQ(d->GetPrevSibling(), b);
    EXPECT_EQ(e->GetParentNode(), nullptr);
    EXPECT_EQ(e->GetPrevSibling(), a);
    EXPECT_EQ(f->GetPrevSibling(), e);
    // c.txt opened both its folders as it arrived.
    EXPECT_EQ(Shown(model), "a\\ a\\b\\ a\\b\\c.txt a\\d.txt e.txt f.txt");
    // The first row added becomes the top, focus and anchor row.
    EXPECT_EQ(model.GetTopRow(), a);
    EXPECT_EQ(model.GetFocusRow(), a);
    EXPECT_EQ(model.GetAnchorIndex(), 0);
}

TEST(FolderResultsModel, OnlyVisibleFilesOpenTheirFolders)
{
    FolderResultsTestRows rows;
    FolderResultsModel model;
    FolderRowRules rules;
    rules.showUnchangedFiles = false;
    model.AddRow(rows.Folder("same\\"), rules);
    model.AddRow(rows.Both("same\\u.txt", S::Unchanged, 2), rules);
    model.AddRow(rows.Folder("nest\\"), rules);
    model.AddRow(rows.Folder("nest\\deeper\\", 2), rules);
    model.AddRow(rows.Folder("diff\\"), rules);
    model.AddRow(rows.Both("diff\\u.txt", S::Unchanged, 2), rules);
    model.AddRow(rows.Differing("diff\\c.txt", S::ChangedNewer, S::Changed, 2), rules);
    EXPECT_EQ(Shown(model), "same\\ nest\\ diff\\ diff\\c.txt");

    // Showing everything reveals the unchanged files faintly and opens their folder.
    FolderResultsModel all;
    rules.showAll = true;
    Row* folder = all.AddRow(rows.Folder("same\\"), rules);
    Row* file = all.AddRow(rows.Both("same\\u.txt", S::Unchanged, 2), rules);
    EXPECT_TRUE(folder->IsExpanded());
    // Revealed marks a row shown only because showAll is set. The folder, shown in its own right,
    // is not revealed.
    EXPECT_TRUE(file->IsRevealed());
    EXPECT_FALSE(folder->IsRevealed());
    EXPECT_EQ(Shown(all), "same\\ same\\u.txt");
}

TEST(FolderResultsModel, ReapplyingTheRulesKeepsCountAndPositions)
{
    FolderResultsTestRows rows;
    FolderResultsModel model;
    FolderRowRules rules;
    Row* a = model.AddRow(rows.Folder("a\\"), rules);
    model.AddRow(rows.Both("a\\u.txt", S::Unchanged, 2), rules);
    Row* c = model.AddRow(rows.Both("a\\c.txt", S::Changed, 2), rules);
    Row* u = model.AddRow(rows.Both("u.txt", S::Unchanged), rules);
    Row* r = model.AddRow(rows.FirstOnly("r.txt"), rules);
    // Focus is put on u and the anchor on c, and both rows are selected before the rules change.
    model.SetFocusRow(u);
    model.SetAnchorRow(c);
    model.SetSelected(u, true);
    model.SetSelected(c, true);

    rules.showUnchangedFiles = false;
    // Hiding unchanged files removes u from the selection. Focus moves to the nearest shown row
    // before u, which is "a\c.txt" at index 1.
    model.ReapplyRules(rules);
    EXPECT_EQ(Shown(model), "a\\ a\\c.txt r.txt");
    EXPECT_FALSE(model.IsRowSelected(u));  // hidden rows leave the selection
    EXPECT_TRUE(model.IsRowSelected(c));
    EXPECT_EQ(model.GetFocusRow(), c);  // nearest shown row before
    EXPECT_EQ(model.GetFocusIndex(), 1);
    EXPECT_EQ(model.GetAnchorIndex(), 1);

    rules.showAll = true;
    model.ReapplyRules(rules);
    EXPECT_EQ(Shown(model), "a\\ a\\u.txt a\\c.txt u.txt r.txt");
    EXPECT_TRUE(u->IsRevealed());
    EXPECT_EQ(model.GetFocusIndex(), 2);

    // Collapsing moves focus from a hidden child to the folder and deselects the hidden children.
    model.Collapse(a);
    EXPECT_EQ(Shown(model), "a\\ u.txt r.txt");
    EXPECT_EQ(model.GetFocusRow(), a);  // it was inside
    EXPECT_FALSE(model.IsRowSelected(c));
    model.SetFocusRow(r);
    model.Expand(a);
    EXPECT_EQ(model.GetFocusIndex(), 4);
    EXPECT_EQ(Name(model.GetLastShown()), "r.txt");
    EXPECT_EQ(Name(model.GetRowAtIndex(2)), "a\\c.txt");
}

TEST(FolderResultsModel, AllRowsHiddenAndShownAgainGetATopRow)
{
    FolderResultsTestRows rows;
    FolderResultsModel model;
    FolderRowRules rules;
    rules.showUnchangedFiles = false;
    Row* u = model.AddRow(rows.Both("u.txt", S::Unchanged), rules);
    // No row is shown, so there is no top row until reapplying the rules shows u.
    EXPECT_EQ(model.GetTopRow(), nullptr);
    rules.showUnchangedFiles = true;
    model.ReapplyRules(rules);
    EXPECT_EQ(model.GetTopRow(), u);
    EXPECT_EQ(Shown(model), "u.txt");
}

// Hide, refresh, show hidden, hide again: the names outlive the rows.
TEST(FolderResultsModel, HiddenNamesOutliveARefresh)
{
    // The rules outlive both models, so names hidden in the first model still hide rows in the
    // second.
    FolderRowRules rules;
    {
        FolderResultsTestRows rows;
        FolderResultsModel model;
        Row* a = model.AddRow(rows.Both("a.txt", S::Changed), rules);
        model.AddRow(rows.Both("b.txt", S::Changed), rules);
        model.SetSelected(a, true);
        // Hiding adds each selected shown row's name to the rules and returns true.
        EXPECT_TRUE(model.HideSelected(rules));
        EXPECT_EQ(rules.hiddenNames, std::vector<std::string>{"a.txt"});
        EXPECT_EQ(Shown(model), "b.txt");
        // a is hidden now and no longer counts, so nothing selected is shown.
        EXPECT_FALSE(model.HideSelected(rules));  // nothing selected is shown
        model.Clear();
    }
    FolderResultsTestRows rows;
    FolderResultsModel model;
    // a.txt is hidden on arrival by the name stored in the rules.
    Row* a = model.AddRow(rows.Both("a.txt", S::Changed), rules);
    model.AddRow(rows.Both("b.txt", S::Changed), rules);
    EXPECT_EQ(Shown(model), "b.txt");

    rules.showHidden = true;
    // With showHidden set, a hidden row is shown again and flagged as revealed.
    model.ReapplyRules(rules);
    EXPECT_EQ(Shown(model), "a.txt b.txt");
    EXPECT_TRUE(a->IsRevealed());

    model.SetSelected(a, true);
    // While hidden rows are shown, HideSelected removes names from the list instead of adding
    // them. a stays shown but is no longer revealed.
    EXPECT_TRUE(model.HideSelected(rules));  // reveal mode
    EXPECT_TRUE(rules.hiddenNames.empty());
    EXPECT_FALSE(a->IsRevealed());
    EXPECT_EQ(Shown(model), "a.txt b.txt");
}

// Hidden names are matched, letter case included, against the first side's name only. The row
// whose first name is "Read.me" is hidden, and the "read.me" row stays shown.
TEST(FolderResultsModel, HiddenNamesFollowTheFirstSidesLetterCase)
{
    FolderRowRules rules;
    rules.hiddenNames = {"Read.me"};
    FolderResultsTestRows rows;
    FolderResultsModel model;
    model.AddRow(rows.Both("Read.me", S::Changed, "READ.ME", S::Changed), rules);
    model.AddRow(rows.Both("read.me", S::Changed, "READ.ME", S::Changed), rules);
    EXPECT_EQ(Shown(model), "read.me");
}

TEST(FolderResultsModel, RetestTakesSelectedShownPairsOfFiles)
{
    FolderResultsTestRows rows;
    FolderResultsModel model;
    FolderRowRules rules;
    std::vector<Row*> all = {
        model.AddRow(rows.Both("changed.txt", S::Changed), rules),
        model.AddRow(rows.Folder("d\\"), rules),
        model.AddRow(rows.Differing("d\\newer.txt", S::ChangedNewer, S::Changed, 2), rules),
        model.AddRow(rows.FirstOnly("removed.txt"), rules),
        model.AddRow(rows.SecondOnly("inserted.txt"), rules),
        model.AddRow(rows.Both("same.txt", S::Unchanged), rules),
        model.AddRow(rows.Folder("closed\\"), rules),
        model.AddRow(rows.Folder("closed\\x\\", 2), rules),
        model.AddRow(rows.Both("closed\\x\\c.txt", S::Changed, 3), rules),
        model.AddRow(rows.Both("unread.txt", S::Error), rules),
        model.AddRow(rows.Differing("unlisted\\", S::Error, S::Folder), rules),  // needs a new comparison
        model.AddRow(rows.Both("unselected.txt", S::Changed), rules),
    };
    // With nothing selected there is nothing to re-test, so no info is returned.
    EXPECT_EQ(model.PrepareRetest("C:\\one", "C:\\two"), nullptr);  // nothing selected
    model.Collapse(all[6]);
    // Every row except the last is selected.
    for (size_t i = 0; i + 1 < all.size(); ++i)
        model.SetSelected(all[i], true);
    model.SetSelected(all[8], true);  // collapsing cleared it; still not shown

    // Only shown, selected pairs of files present on both sides are taken, and an unchanged or
    // unreadable file counts. Folders, one-sided rows, the unlisted folder and the file under the
    // collapsed folder are left out.
    CFolderRetestInfo* info = model.PrepareRetest("C:\\one", "C:\\two");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->firstFolder, "C:\\one");
    ASSERT_EQ(info->entries.size(), 4u);
    EXPECT_EQ(info->entries[0].path, "changed.txt");
    EXPECT_EQ(info->entries[0].row, all[0]);
    EXPECT_EQ(info->entries[1].path, "d\\newer.txt");
    EXPECT_EQ(info->entries[1].firstState, S::ChangedNewer);
    EXPECT_EQ(info->entries[1].secondState, S::Changed);
    EXPECT_EQ(info->entries[2].row, all[5]);
    EXPECT_EQ(info->entries[3].path, "unread.txt");
    EXPECT_EQ(info->entries[3].firstState, S::Error);
    // The test hands back its reference to the info.
    info->Release();
}

TEST(FolderResultsModel, RetestResultsWriteStatesOnly)
{
    FolderResultsTestRows rows;
    FolderResultsModel model;
    FolderRowRules rules;
    rules.showUnchangedFiles = false;
    Row* a = model.AddRow(rows.Both("a.txt", S::Changed), rules);
    Row* b = model.AddRow(rows.Differing("b.txt", S::ChangedNewer, S::Changed), rules);
    model.SetSelected(a, true);
    model.SetSelected(b, true);
    CFolderRetestInfo* info = model.PrepareRetest("C:\\one", "C:\\two");
    ASSERT_NE(info, nullptr);
    // Results are written into the info as the re-test would write them. done counts how many
    // entries have finished.
    info->entries[0].firstState = info->entries[0].secondState = S::Unchanged;
    info->entries[1].firstState = info->entries[1].secondState = S::Changed;
    info->done = 1;

    std::vector<Row*> redraw;
    // Only entries below done are applied. The return value is the index reached, to pass as the
    // start of the next call, and the rows whose states changed go into redraw.
    size_t taken = model.ApplyRetestResults(*info, 0, &redraw);
    EXPECT_EQ(taken, 1u);
    EXPECT_EQ(redraw, std::vector<Row*>{a});
    EXPECT_EQ(a->GetPair()->first->state, S::Unchanged);
    EXPECT_EQ(a->GetPair()->second->state, S::Unchanged);
    EXPECT_EQ(b->GetPair()->first->state, S::ChangedNewer);  // not done yet
    // Writing states does not apply the rules, so a.txt, now unchanged, stays shown.
    EXPECT_EQ(Shown(model), "a.txt b.txt");                  // unchanged, still shown

    info->done = 2;
    // Starting from the index reached earlier, only the second entry is applied.
    EXPECT_EQ(model.ApplyRetestResults(*info, taken), 2u);
    EXPECT_EQ(b->GetPair()->first->state, S::Changed);
    EXPECT_TRUE(model.IsRowSelected(a));

    // Only reapplying the rules hides the now-unchanged a.txt.
    model.ReapplyRules(rules);
    EXPECT_EQ(Shown(model), "b.txt");
    info->Release();
}

// A refresh deletes the rows an unfinished re-test points to; a newer
// re-test replaces an older one. Late results of either change nothing.
TEST(FolderResultsModel, RetestResultsOfDeletedRowsOrAnOlderRetestAreDropped)
{
    FolderResultsTestRows rows;
    FolderResultsModel model;
    FolderRowRules rules;
    // The pair belongs to the test rows, not to the model, so its state can still be read after
    // Clear.
    const EntryPair& pair = rows.Both("a.txt", S::Changed);
    model.SetSelected(model.AddRow(pair, rules), true);
    // Preparing a second re-test replaces the first, so the first one's results are ignored below.
    CFolderRetestInfo* older = model.PrepareRetest("C:\\one", "C:\\two");
    CFolderRetestInfo* newer = model.PrepareRetest("C:\\one", "C:\\two");
    ASSERT_TRUE(older && newer);
    older->entries[0].firstState = S::Unchanged;
    older->done = 1;
    EXPECT_EQ(model.ApplyRetestResults(*older, 0), 0u);
    EXPECT_EQ(pair.first->state, S::Changed);

    // Clear deletes the rows the newer re-test points to, so its results apply to nothing.
    model.Clear();
    newer->entries[0].firstState = S::Unchanged;
    newer->done = 1;
    EXPECT_EQ(model.ApplyRetestResults(*newer, 0), 0u);
    EXPECT_EQ(pair.first->state, S::Changed);
    older->Release();
    newer->Release();
}
