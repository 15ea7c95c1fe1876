/*
 * Tests how the rest of a command line is split into at most two file arguments, and how a path is
 * judged to name a folder. The splitting rules run through a parameterised table of inputs and
 * expected arguments.
 */
#include "shell/file_arguments.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

namespace {

// One table row: the text after the program name, and the two arguments expected from it, with ""
// for an absent one.
struct SplitCase {
    const char* rest;
    const char* first;
    const char* second;
};

class SplitFileArgumentsTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitFileArgumentsTest, ReadsAtMostTwoArguments)
{
    const SplitCase& c = GetParam();
    const FileArguments args = SplitFileArguments(c.rest);
    EXPECT_EQ(args.first, c.first);
    EXPECT_EQ(args.second, c.second);
}

// Spaces separate arguments and a run of them counts as one; anything after the second argument is
// dropped, as "a b c d" shows.
INSTANTIATE_TEST_SUITE_P(
    Table, SplitFileArgumentsTest,
    ::testing::Values(SplitCase{"", "", ""}, SplitCase{"    ", "", ""}, SplitCase{"a.txt", "a.txt", ""},
                      SplitCase{"  a.txt   b.txt  ", "a.txt", "b.txt"}, SplitCase{"a b c d", "a", "b"},
                      SplitCase{"\"C:\\My Files\\\" \"D:\\Other Files\\\"", "C:\\My Files\\", "D:\\Other Files\\"},
                      // A quote toggles quoting anywhere and is dropped.
                      SplitCase{"C:\\My\" \"Files\\a.txt b", "C:\\My Files\\a.txt", "b"}, SplitCase{"\"\" b", "", "b"},
                      SplitCase{"\"unterminated quote", "unterminated quote", ""},
                      // Tabs are not separators.
                      SplitCase{"a\tb", "a\tb", ""}));

TEST(FileArgumentsTest, EmptyOnlyWhenBothAreEmpty)
{
    // Empty checks both arguments, so an empty quoted first argument followed by a second is not
    // empty.
    EXPECT_TRUE(SplitFileArguments("  ").Empty());
    EXPECT_FALSE(SplitFileArguments("a").Empty());
    EXPECT_FALSE(SplitFileArguments("\"\" b").Empty());
}

TEST(FileArgumentsTest, NamesFolderByTrailingSeparatorOrExistingDirectory)
{
    EXPECT_FALSE(NamesFolder(""));
    // A trailing slash or backslash is enough, whether or not the folder exists.
    EXPECT_TRUE(NamesFolder("C:\\does\\not\\exist\\"));
    EXPECT_TRUE(NamesFolder("no/such/folder/"));
    EXPECT_FALSE(NamesFolder("no-such-file.txt"));

    const std::filesystem::path dir = std::filesystem::temp_directory_path();
    // Without a trailing separator, the path must be an existing directory, so the temporary file
    // made here is refused and then removed.
    EXPECT_TRUE(NamesFolder(dir.string()));
    const std::filesystem::path file = dir / "lumaro_names_folder_test.txt";
    std::FILE* f = std::fopen(file.string().c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    EXPECT_FALSE(NamesFolder(file.string()));
    std::filesystem::remove(file);
}

}  // namespace
