#include "folder_compare/folder_row_text.h"

#include <gtest/gtest.h>

namespace {

FolderItem Item(const char* name, int state)
{
    FolderItem item;
    item.name = name;
    item.state = static_cast<uint8_t>(state);
    return item;
}

}  // namespace

// One row per kind: the missing side prints "-" and the path is the side's
// that has the entry (the first side's for a row with both).
TEST(FolderRowText, RowsOfEveryKind)
{
    FolderItem folder = Item("Src\\", FolderItemState::Folder);
    FolderItem other = Item("src\\", FolderItemState::Folder);
    FolderItem newer = Item("src\\a.c", FolderItemState::ChangedNewer);
    FolderItem older = Item("src\\A.c", FolderItemState::Changed);
    FolderItem removed = Item("old.txt", FolderItemState::Removed);
    FolderItem inserted = Item("new.txt", FolderItemState::Inserted);

    const EntryPair both{&folder, &other, PairKind::Both, 1};
    const EntryPair changed{&newer, &older, PairKind::Both, 2};
    const EntryPair firstOnly{&removed, &folder, PairKind::FirstOnly, 1};
    const EntryPair secondOnly{nullptr, &inserted, PairKind::SecondOnly, 1};

    EXPECT_EQ("1\tfolder\tfolder\tSrc\\\n", FolderRowText(both));
    EXPECT_EQ("2\tnewer\tchanged\tsrc\\a.c\n", FolderRowText(changed));
    EXPECT_EQ("1\tremoved\t-\told.txt\n", FolderRowText(firstOnly));
    EXPECT_EQ("1\t-\tinserted\tnew.txt\n", FolderRowText(secondOnly));

    EXPECT_FALSE(FolderRowDiffers(both));
    EXPECT_TRUE(FolderRowDiffers(changed));
    EXPECT_TRUE(FolderRowDiffers(firstOnly));
    EXPECT_TRUE(FolderRowDiffers(secondOnly));
}

// A pair or folder that could not be read prints as error and is never taken
// for identical, whatever the other side says.
TEST(FolderRowText, AnUnreadableEntryIsAnErrorThatDiffers)
{
    FolderItem unlisted = Item("locked\\", FolderItemState::Error);
    FolderItem listed = Item("locked\\", FolderItemState::Folder);
    FolderItem unread = Item("x.c", FolderItemState::Error);
    FolderItem unknown = Item("locked\\x.c", FolderItemState::Error);

    const EntryPair folder{&unlisted, &listed, PairKind::Both, 1};
    const EntryPair pair{&unread, &unread, PairKind::Both, 1};
    const EntryPair secondOnly{&unlisted, &unknown, PairKind::SecondOnly, 2};

    EXPECT_EQ("1\terror\tfolder\tlocked\\\n", FolderRowText(folder));
    EXPECT_EQ("1\terror\terror\tx.c\n", FolderRowText(pair));
    EXPECT_EQ("2\t-\terror\tlocked\\x.c\n", FolderRowText(secondOnly));
    EXPECT_TRUE(FolderRowDiffers(folder));
    EXPECT_TRUE(FolderRowDiffers(pair));
}
