// The copy dialog's window-free rules: where each entry goes, the shell's
// list form, and which entries the selected rows give.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "folder_compare/copy_file_list.h"
#include "folder_compare/folder_item.h"
#include "folder_compare/folder_list_file_node.h"

using namespace std::string_literals;

TEST(CopyFileList, JoinsWithABackslashOnlyWhereNoSeparatorEndsTheFolder)
{
    struct Case {
        const char* folder;
        const char* relative;
        const char* joined;
    };
    // Each case shows when a backslash is added: "C:" and the empty folder get none, and a
    // trailing '/' counts as a separator just as '\\' does.
    const Case cases[] = {
        {"C:\\Dest", "a.txt", "C:\\Dest\\a.txt"},
        {"C:\\Dest\\", "a.txt", "C:\\Dest\\a.txt"},
        {"C:\\Dest/", "sub\\b.c", "C:\\Dest/sub\\b.c"},
        {"C:", "sub\\", "C:sub\\"},
        {"", "a.txt", "a.txt"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JoinCopyPath(c.folder, c.relative), c.joined) << c.folder << " + " << c.relative;
}

TEST(CopyFileList, DestinationColumnFollowsTheDestination)
{
    const std::vector<std::string> paths = {"a.txt", "sub\\", "sub\\b.c"};
    EXPECT_EQ(DestinationTexts("D:\\x", paths),
              (std::vector<std::string>{"D:\\x\\a.txt", "D:\\x\\sub\\", "D:\\x\\sub\\b.c"}));
    // These expectations fit 32 added to the text width with 80 as the floor: 200 gives 232, and
    // both 10 and 0 give 80.
    EXPECT_EQ(DestinationColumnWidth(200), 232);
    EXPECT_EQ(DestinationColumnWidth(10), 80);
    EXPECT_EQ(DestinationColumnWidth(0), 80);
}

TEST(CopyFileList, ShellListsEndEachPathAndTheListWithAZeroWithoutTrailingSeparators)
{
    // The s suffix keeps the embedded zeros in the strings. Any run of trailing separators is
    // dropped, even a mixed one like "\\//", and an empty list is a single zero.
    EXPECT_EQ(DoubleZeroList({"C:\\s\\a.txt", "C:\\s\\sub\\", "C:\\s\\odd\\//"}),
              "C:\\s\\a.txt\0C:\\s\\sub\0C:\\s\\odd\0\0"s);
    EXPECT_EQ(DoubleZeroList({}), "\0"s);
    EXPECT_EQ(WithoutTrailingSeparators("C:\\"), "C:");
}

TEST(CopyFileList, SourcePathsComeFromTheSourceSideOfEachRowInOrder)
{
    FolderItem firstA, secondA, firstOnly, secondOnly, anchor;
    firstA.name = secondA.name = "a.txt";
    firstOnly.name = "sub\\";
    secondOnly.name = "new.c";
    // Each one-sided pair puts the shared anchor on its missing side, and the pair's kind says
    // which side is real.
    const EntryPair both{&firstA, &secondA, PairKind::Both, 1};
    const EntryPair onlyFirst{&firstOnly, &anchor, PairKind::FirstOnly, 1};
    const EntryPair onlySecond{&anchor, &secondOnly, PairKind::SecondOnly, 1};
    FolderListFileNode rowBoth(&both), rowFirst(&onlyFirst), rowSecond(&onlySecond);
    // With side 0, rowSecond is skipped (its first side is only the anchor) and the null row is
    // skipped, which leaves "sub\\" then "a.txt". Side 1 likewise skips rowFirst.
    const std::vector<FolderListFileNode*> rows = {&rowSecond, &rowFirst, nullptr, &rowBoth};

    EXPECT_EQ(CopySourcePaths(rows, 0), (std::vector<std::string>{"sub\\", "a.txt"}));
    EXPECT_EQ(CopySourcePaths(rows, 1), (std::vector<std::string>{"new.c", "a.txt"}));
    EXPECT_TRUE(CopySourcePaths({}, 0).empty());
}
