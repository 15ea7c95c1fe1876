#include "foundation/text_shortening.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(AbbreviateMiddle, KeepsAThirdBeforeTheEllipsis)
{
    const std::string path40 = "C:\\Projects\\Lumaro\\src\\folder\\panels.cpp";
    ASSERT_EQ(40u, path40.size());
    struct Case {
        std::string text;
        size_t maxLength;
        const char* ellipsis;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {path40, 32, "...", path40.substr(0, 9) + "..." + path40.substr(20)},
        {path40, 40, "...", path40},
        {path40, 39, "...", path40.substr(0, 12) + "..." + path40.substr(16)},
        {"", 0, "...", ""},
        {"abcdefghij", 6, "", "abghij"},
        {"abcdefghij", 6, nullptr, "abghij"},
        {"abcdefghij", 6, "..", "a..hij"},
        // An ellipsis longer than a third leaves no start; one that does not
        // fit is all that is left.
        {"abcdefghij", 5, "....", "....j"},
        {"abcdefghij", 3, "...", "..."},
        {"abcdefghij", 2, "...", ".."},
        {"abcdefghij", 0, "...", ""},
        // Characters, not bytes: each of these Cyrillic letters takes two
        // bytes, and no letter is cut in half.
        {"Z:\\кат\\жук\\ёж.txt", 12, "...", "Z:\\...ёж.txt"},
        {"жжжжжжжж", 8, "...", "жжжжжжжж"},
    };
    for (const Case& c : cases) {
        const KxString result = AbbreviateMiddle(c.text.c_str(), c.maxLength, c.ellipsis);
        EXPECT_EQ(c.expected, result.c_str()) << c.text << " to " << c.maxLength;
    }
}

TEST(FitTextToWidth, CutsMoreAndMoreAroundTheFirstThird)
{
    int calls = 0;
    // One unit per byte, except that a '#' is wide.
    const TextMeasure measure = [&calls](const KxString& text) {
        ++calls;
        int width = 0;
        for (size_t i = 0; i < text.Length(); ++i)
            width += text.At(i) == '#' ? 10 : 1;
        return width;
    };
    struct Case {
        const char* text;
        int width;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"abcdefghijkl", 12, "abcdefghijkl"},
        {"abcdefghijkl", 11, "ab...ghijkl"},  // 3 bytes replaced gain nothing
        {"abcdefghijkl", 10, "ab...hijkl"},
        {"abcdefghijkl", 5, "...kl"},
        {"abcdefghijkl", 4, "...l"},
        {"abcdefghijkl", 3, "..."},  // nothing shorter than the ellipsis alone
        {"abcdefghijkl", 0, "..."},
        {"abcd", 3, "..."},
        {"abc", 2, "..."},
        {"", 0, ""},
        // Measured, not counted: 16 bytes that are 25 units wide.
        {"abcde#ghijklmnop", 24, "abcd...hijklmnop"},
        // Two-byte letters are cut whole: nine of them measure 18 units.
        {"ёёёжжжккк", 14, "ё...жккк"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FitTextToWidth(c.text, c.width, measure), c.expected) << c.text << " in " << c.width;
    }
    EXPECT_EQ(FitTextToWidth(nullptr, 0, measure), "");

    // A fitting text is measured once only.
    calls = 0;
    FitTextToWidth("abc", 3, measure);
    EXPECT_EQ(1, calls);
}
