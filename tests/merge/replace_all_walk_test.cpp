/*
 * Tests ReplaceAllInRange through StringText, an in-memory ReplaceAllText whose find and replace
 * work on a std::string. Each case checks the final text, the range end as the walk adjusts it,
 * and the replaced flag.
 */
#include "merge/replace_all_walk.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class StringText : public ReplaceAllText {
public:
    StringText(std::string text, std::string find, std::string replacement)
        : text(std::move(text)), find(std::move(find)), replacement(std::move(replacement))
    {}
    std::string text, find, replacement;
    int replacements = 0;

    // A match counts only if it ends at or before the range end. A negative end means the text's
    // end, so a match ending exactly at the end is accepted.
    bool FindIn(long from, long to, long& matchStart, long& matchEnd) override
    {
        const size_t at = text.find(find, static_cast<size_t>(from));
        const long end = to < 0 ? static_cast<long>(text.size()) : to;
        if (at == std::string::npos || static_cast<long>(at + find.size()) > end)
            return false;
        matchStart = static_cast<long>(at);
        matchEnd = static_cast<long>(at + find.size());
        return true;
    }
    void Replace(long start, long end) override
    {
        text.replace(static_cast<size_t>(start), static_cast<size_t>(end - start), replacement);
        // Stops the test once replacements reach 1000, so a walk that keeps finding its own
        // replacement fails instead of hanging.
        ASSERT_LT(++replacements, 1000) << "Replace All loops";
    }
};

struct ReplaceCase {
    const char* text;
    const char* find;
    const char* replacement;
    // An end of -1 stands for the whole text and is expected back unchanged.
    long start, end;
    const char* result;
    long resultEnd;
};

class ReplaceAllWalk : public ::testing::TestWithParam<ReplaceCase> {};

TEST_P(ReplaceAllWalk, ReplacesEachMatchOnceInsideTheRange)
{
    const ReplaceCase& c = GetParam();
    StringText text(c.text, c.find, c.replacement);
    const ReplaceAllOutcome outcome =
        ReplaceAllInRange(text, c.start, c.end, static_cast<long>(std::string(c.replacement).size()));
    EXPECT_EQ(text.text, c.result);
    EXPECT_EQ(outcome.rangeEnd, c.resultEnd);
    // Replaced must be true exactly when the text changed.
    EXPECT_EQ(outcome.replaced, std::string(c.text) != c.result);
}

// Traced: "ab ab ab" over 0..5 with "xyz" replaces two matches, each one character longer, so the
// end becomes 5+2=7. Over 3..8 with "z", the end becomes 8-2=6. In "ab ab" over 0..4, the second
// match ends at 5, so only one is replaced and the end becomes 3.
INSTANTIATE_TEST_SUITE_P(Ranges, ReplaceAllWalk,
                         ::testing::Values(
                             // whole file; a replacement holding the find text does not loop
                             ReplaceCase{"a a a", "a", "aa", 0, -1, "aa aa aa", -1},
                             ReplaceCase{"xax", "a", "", 0, -1, "xx", -1},
                             // a selection: its end follows longer and shorter replacements, and a
                             // match ending exactly at the range's end is replaced
                             ReplaceCase{"ab ab ab", "ab", "xyz", 0, 5, "xyz xyz ab", 7},
                             ReplaceCase{"ab ab ab", "ab", "z", 3, 8, "ab z z", 6},
                             // a match crossing the range's end is left alone
                             ReplaceCase{"ab ab", "ab", "z", 0, 4, "z ab", 3},
                             ReplaceCase{"none", "x", "y", 0, -1, "none", -1}));

// With an empty find text nothing is replaced, so the text stays as it was.
TEST(ReplaceAllWalkEmpty, EmptyFindTextReplacesNothing)
{
    StringText text("abc", "", "x");
    EXPECT_FALSE(ReplaceAllInRange(text, 0, -1, 1).replaced);
    EXPECT_EQ(text.text, "abc");
}

}  // namespace
