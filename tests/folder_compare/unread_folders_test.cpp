// Which entries lie in a folder a listing could not read: matched without
// regard to letter case, as the listings are paired.
#include <gtest/gtest.h>

#include "folder_compare/unread_folders.h"

TEST(UnreadFolders, AFolderCoversItselfAndItsContentsOnly)
{
    UnreadFolders folders;
    EXPECT_FALSE(folders.Covers("src\\locked\\x.c"));
    folders.Add("Src\\Locked\\");
    const struct {
        const char* path;
        bool holds;
        bool covers;
    } cases[] = {
        {"src\\locked\\", true, true},           {"SRC/LOCKED/", true, true}, {"src\\locked\\x.c", false, true},
        {"src\\locked\\deep\\y", false, true},   {"src\\", false, false},     {"src\\lockedx\\y", false, false},
        {"src\\locked", false, false},  // a file of the folder's name
        {"other\\src\\locked\\x", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(folders.Holds(c.path), c.holds) << c.path;
        EXPECT_EQ(folders.Covers(c.path), c.covers) << c.path;
    }
}

TEST(UnreadFolders, AComparedFolderThatCouldNotBeListedCoversEverything)
{
    UnreadFolders root;
    root.Add("");
    EXPECT_TRUE(root.Covers("a.txt"));
    EXPECT_TRUE(root.Covers("d\\e\\f"));
    EXPECT_FALSE(root.Holds("a.txt"));
}
