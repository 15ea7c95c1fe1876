/*
 * Tests the path helpers. SplitPath divides a path into folder and name, and JoinPath puts them
 * back together, adding a backslash only where one is missing. EndsWithSeparator accepts a final
 * backslash or slash, and IsFolderPath answers from a trailing separator or else from the file
 * system.
 */
#include "foundation/path_names.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

TEST(SplitPath, SplitsAtTheLastSeparator)
{
    struct Case {
        const char* path;
        const char* folder;
        const char* name;
    };
    // The separator is dropped from the folder even at a root, so "C:\\a.txt" gives "C:". A split
    // at a colon drops the colon too, so "C:a.txt" gives "C". A null path clears both outputs.
    const std::vector<Case> cases = {
        {"C:\\Data\\Sub\\a.txt", "C:\\Data\\Sub", "a.txt"},
        {"a.txt", "", "a.txt"},
        {"", "", ""},
        {nullptr, "", ""},
        {"C:\\a.txt", "C:", "a.txt"},
        {"C:\\Data\\", "C:\\Data", ""},
        {"\\\\server\\share\\f", "\\\\server\\share", "f"},
        // The last backslash wins over any slash, a slash over a colon.
        {"C:/one\\two/three", "C:/one", "two/three"},
        {"C:/one/two", "C:/one", "two"},
        {"C:a.txt", "C", "a.txt"},
        {"a:b:c", "a", "b:c"},
    };
    for (const Case& c : cases) {
        // "stale" shows that each output is overwritten, including with an empty string.
        KxString folder("stale"), name("stale");
        SplitPath(c.path, folder, name);
        EXPECT_EQ(folder, c.folder) << (c.path ? c.path : "(null)");
        EXPECT_EQ(name, c.name) << (c.path ? c.path : "(null)");
    }
}

TEST(JoinPath, AddsABackslashOnlyWhereNeeded)
{
    struct Case {
        const char* folder;
        const char* name;
        const char* path;
    };
    // No backslash is added after an empty or null folder, after a colon, or after a folder that
    // already ends in either separator. An empty or null name still gets one after a non-empty
    // folder.
    const std::vector<Case> cases = {
        {"C:\\Data", "a.txt", "C:\\Data\\a.txt"},
        {"C:", "a.txt", "C:a.txt"},
        {"C:\\", "a.txt", "C:\\a.txt"},
        {"C:\\Data/", "a.txt", "C:\\Data/a.txt"},
        {"", "a.txt", "a.txt"},
        {nullptr, "a.txt", "a.txt"},
        {"Data", "", "Data\\"},
        {"Data", nullptr, "Data\\"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JoinPath(c.folder, c.name), c.path)
            << (c.folder ? c.folder : "(null)") << " + " << (c.name ? c.name : "(null)");
    }
}

TEST(EndsWithSeparator, BackslashOrSlash)
{
    for (const char* path : {"C:\\", "Data\\", "a/", "/", "\\"})
        EXPECT_TRUE(EndsWithSeparator(path)) << path;
    // Only the last character counts, so a leading separator does not make a path end with one.
    for (const char* path : {"", "C:", "a.txt", "\\a", "/a"})
        EXPECT_FALSE(EndsWithSeparator(path)) << path;
    EXPECT_FALSE(EndsWithSeparator(nullptr));
}

TEST(IsFolderPath, SeparatorOrExistingFolder)
{
    namespace fs = std::filesystem;
    // A fresh tree under the test temp directory holds a real folder and a real file; it is
    // removed before and after use.
    const fs::path root = fs::path(::testing::TempDir()) / "lumaro_is_folder_path";
    fs::remove_all(root);
    fs::create_directories(root / "sub");
    std::ofstream(root / "file.txt") << "x";

    EXPECT_TRUE(IsFolderPath((root / "sub").string().c_str()));
    EXPECT_FALSE(IsFolderPath((root / "file.txt").string().c_str()));
    // A path that does not exist and has no trailing separator is not a folder.
    EXPECT_FALSE(IsFolderPath((root / "missing").string().c_str()));
    // A trailing separator is taken at its word without looking.
    EXPECT_TRUE(IsFolderPath((root / "missing").string().append("\\").c_str()));
    EXPECT_TRUE(IsFolderPath("missing/"));
    EXPECT_FALSE(IsFolderPath(""));
    EXPECT_FALSE(IsFolderPath(nullptr));
    fs::remove_all(root);
}
