// Result items link in order, and folder paths are told by their last character.
#include <gtest/gtest.h>

#include "folder_compare/folder_item.h"

TEST(FolderItem, AppendedChildrenKeepTheirOrder)
{
    FolderItem root, a, b;
    root.AppendChild(&a);
    root.AppendChild(&b);
    EXPECT_EQ(root.firstChild, &a);
    EXPECT_EQ(root.lastChild, &b);
    EXPECT_EQ(a.nextSibling, &b);
    EXPECT_EQ(b.previousSibling, &a);
    EXPECT_EQ(b.parent, &root);
}

TEST(FolderItem, FolderPathsEndInASeparator)
{
    EXPECT_TRUE(IsFolderPath("src\\"));
    EXPECT_TRUE(IsFolderPath("src/"));
    EXPECT_FALSE(IsFolderPath("src\\main.c"));
    EXPECT_FALSE(IsFolderPath(""));
}
