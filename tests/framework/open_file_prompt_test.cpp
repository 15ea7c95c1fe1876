/*
 * Checks the shared file filter and InitialFolderOf. The filter's "|"-separated parts must pair
 * each description with a pattern list built from the extensions in its parentheses.
 * InitialFolderOf must turn sample paths into the folder a prompt should open in.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/common/open_file_prompt.h"

namespace {

// Every separator yields a part, so empty parts are kept: "a|b|" gives {"a", "b", ""}, and ""
// gives {""}.
std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + 1)
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

}  // namespace

// Every pattern list is the one its description shows, with a "*" before
// each extension.
TEST(LumaroFileFilter, PatternsMatchTheirDescriptions)
{
    const std::string filter = kLumaroFileFilter;
    ASSERT_GE(filter.size(), 2u);
    ASSERT_EQ("||", filter.substr(filter.size() - 2));
    // The closing "||" is cut off first so that the split yields no empty trailing parts.
    const std::vector<std::string> parts = Split(filter.substr(0, filter.size() - 2), '|');
    // 22 parts make 11 description and pattern pairs.
    ASSERT_EQ(22u, parts.size());
    EXPECT_EQ("All Files (*.*)", parts[0]);
    EXPECT_EQ("*.*", parts[1]);
    EXPECT_EQ("Text Files (.txt)", parts[20]);
    for (size_t i = 2; i < parts.size(); i += 2) {
        const std::string& description = parts[i];
        const size_t open = description.find('(');
        ASSERT_NE(std::string::npos, open) << description;
        std::string expected;
        // The text inside the parentheses, minus the last character, is split on ";". For example
        // "Text Files (.txt)" gives ".txt", which becomes "*.txt". Index 0 is skipped because its
        // "(*.*)" would not fit this rule.
        for (const std::string& extension : Split(description.substr(open + 1, description.size() - open - 2), ';'))
            expected += (expected.empty() ? "*" : ";*") + extension;
        EXPECT_EQ(expected, parts[i + 1]) << description;
    }
}

TEST(InitialFolderOf, FolderOfThePathWithDriveRootsKept)
{
    // A drive root keeps its backslash, a drive-relative name keeps only "C:", a bare name gives
    // "", and a UNC path keeps its server and share.
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\Data\\a.txt", "C:\\Data"},
        {"C:\\a.txt", "C:\\"},
        {"C:a.txt", "C:"},
        {"a.txt", ""},
        {"", ""},
        {"\\\\server\\share\\a.txt", "\\\\server\\share"},
    };
    for (const auto& [path, folder] : cases)
        EXPECT_EQ(folder, InitialFolderOf(path)) << path;
}
