// The two layers of the folder list's selection: what a pending value hides
// and gives back, and what Commit and Erase leave behind.
#include <gtest/gtest.h>

#include "folder_compare/list_selection.h"

namespace {

struct Row : CListSelection::Selectable {};

struct LayerCase {
    const char* name;
    int committed;  // -1: absent; else the committed value
    int pending;    // -1: absent; else the pending value
    bool selected;
    bool selectedAfterErasePending;
    bool selectedAfterCommit;
};

}  // namespace

TEST(ListSelection, PendingValueOverridesTheCommittedOneUntilDroppedOrCommitted)
{
    const LayerCase cases[] = {
        {"nothing", -1, -1, false, false, false},
        {"committed only", 1, -1, true, true, true},
        {"pending selects", -1, 1, true, false, true},
        {"pending deselects a committed row", 1, 0, false, true, false},
        {"pending agrees with committed", 1, 1, true, true, true},
    };
    for (const LayerCase& c : cases) {
        SCOPED_TRACE(c.name);
        Row row;
        for (bool commit : {false, true}) {
            CListSelection selection;
            if (c.committed >= 0)
                selection.SetCommitted(&row, c.committed == 1);
            if (c.pending >= 0)
                selection.SetPending(&row, c.pending == 1);
            EXPECT_EQ(selection.IsSelected(&row), c.selected);
            EXPECT_EQ(selection.GetPending(&row), c.pending == 1);
            EXPECT_EQ(selection.GetCommitted(&row), c.committed == 1);
            if (commit) {
                selection.Commit();
                EXPECT_EQ(selection.IsSelected(&row), c.selectedAfterCommit);
                EXPECT_EQ(selection.GetCommitted(&row), c.selectedAfterCommit);
                EXPECT_FALSE(selection.GetPending(&row));
                // The pending layer is empty: a new pending value is all that counts.
                selection.SetPending(&row, !c.selectedAfterCommit);
                selection.ErasePending(&row);
                EXPECT_EQ(selection.IsSelected(&row), c.selectedAfterCommit);
            } else {
                selection.ErasePending(&row);
                EXPECT_EQ(selection.IsSelected(&row), c.selectedAfterErasePending);
            }
        }
    }
}

TEST(ListSelection, EraseAndClearForgetBothLayers)
{
    Row a, b, c;
    CListSelection selection;
    selection.SetCommitted(&a, true);
    selection.SetPending(&a, false);
    selection.SetCommitted(&b, true);
    selection.SetPending(&c, true);

    selection.Erase(&a);  // the committed value does not come back
    selection.ErasePending(&a);
    EXPECT_FALSE(selection.IsSelected(&a));

    selection.ClearPending();
    EXPECT_TRUE(selection.IsSelected(&b));
    EXPECT_FALSE(selection.IsSelected(&c));

    selection.SetPending(&c, true);
    selection.ClearAll();
    EXPECT_FALSE(selection.IsSelected(&b));
    EXPECT_FALSE(selection.IsSelected(&c));
    selection.Commit();  // nothing pending survived the clearing
    EXPECT_FALSE(selection.IsSelected(&c));
}
