/*
 * Checks that BuildHunks groups changed blocks into unified-diff hunks around a given number of
 * context lines. Each hunk is rendered through HunkHeader and compared with a table of expected
 * headers. The file also checks how the unified diff writer formats header times and file names.
 */
#include "tools/lumaro-diff/hunk_builder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/lumaro-diff/unified_diff_writer.h"

namespace {

struct HunkCase {
    const char* name;
    std::vector<DiffBlock> changes;  // {firstStart, secondStart, firstCount, secondCount}
    uint32_t firstLines;
    uint32_t secondLines;
    uint32_t context;
    // Each hunk as its header line followed by the changes it shows.
    std::vector<std::string> hunks;
};

const HunkCase kCases[] = {
    {"one changed line, context cut by both file ends", {{1, 1, 1, 1}}, 3, 3, 3, {"@@ -1,3 +1,3 @@ [0,1)"}},
    {"changes 2*context apart share a hunk", {{0, 0, 1, 1}, {5, 5, 1, 1}}, 7, 7, 2, {"@@ -1,7 +1,7 @@ [0,2)"}},
    {"changes 2*context+1 apart get their own hunks",
     {{0, 0, 1, 1}, {4, 4, 1, 1}},
     7,
     7,
     1,
     {"@@ -1,2 +1,2 @@ [0,1)", "@@ -4,3 +4,3 @@ [1,2)"}},
    {"merging chains across several changes",
     {{2, 2, 1, 1}, {6, 6, 0, 2}, {10, 12, 1, 0}, {30, 31, 2, 2}},
     40,
     41,
     2,
     {"@@ -1,13 +1,14 @@ [0,3)", "@@ -29,6 +30,6 @@ [3,4)"}},
    {"insertion at the start without context", {{0, 0, 0, 1}}, 7, 8, 0, {"@@ -0,0 +1 @@ [0,1)"}},
    {"insertion at the start with context", {{0, 0, 0, 1}}, 7, 8, 3, {"@@ -1,3 +1,4 @@ [0,1)"}},
    {"insertion inside without context", {{4, 4, 0, 2}}, 7, 9, 0, {"@@ -4,0 +5,2 @@ [0,1)"}},
    {"deletion at the end without context", {{6, 6, 1, 0}}, 7, 6, 0, {"@@ -7 +6,0 @@ [0,1)"}},
    {"deletion at the end with context", {{6, 6, 1, 0}}, 7, 6, 2, {"@@ -5,3 +5,2 @@ [0,1)"}},
    {"neighbouring changes without context stay apart",
     {{1, 1, 1, 1}, {3, 3, 1, 1}},
     5,
     5,
     0,
     {"@@ -2 +2 @@ [0,1)", "@@ -4 +4 @@ [1,2)"}},
    {"empty first file", {{0, 0, 0, 3}}, 0, 3, 3, {"@@ -0,0 +1,3 @@ [0,1)"}},
    {"empty second file", {{0, 0, 2, 0}}, 2, 0, 3, {"@@ -1,2 +0,0 @@ [0,1)"}},
    {"context longer than the files", {{2, 2, 1, 2}}, 5, 6, 10, {"@@ -1,5 +1,6 @@ [0,1)"}},
    {"the largest context does not overflow",
     {{1, 1, 1, 1}, {1000000, 1000000, 1, 1}},
     2000000,
     2000000,
     2147483647,
     {"@@ -1,2000000 +1,2000000 @@ [0,2)"}},
    {"no changes, no hunks", {}, 4, 4, 3, {}},
};

TEST(HunkBuilder, GroupsChangesIntoHunks)
{
    for (const HunkCase& c : kCases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> got;
        for (const Hunk& hunk : BuildHunks(c.changes, c.firstLines, c.secondLines, c.context)) {
            std::string header = HunkHeader(hunk);
            // HunkHeader gives a whole line ending in a newline. It is stripped so that the
            // half-open range of change indices the hunk covers can be appended for comparison.
            ASSERT_EQ('\n', header.back());
            header.pop_back();
            got.push_back(header + " [" + std::to_string(hunk.changeBegin) + "," + std::to_string(hunk.changeEnd) +
                          ")");
        }
        EXPECT_EQ(c.hunks, got);
    }
}

// Times are UTC seconds since the epoch with nine nanosecond digits. The -1 case shows that a time
// before the epoch falls back into the previous day and year.
TEST(UnifiedHeaderTime, IsTheUtcTimeWithNanosecondsAsGnuDiffWritesIt)
{
    const struct {
        int64_t seconds;
        int32_t nanoseconds;
        const char* text;
    } cases[] = {
        {0, 0, "1970-01-01 00:00:00.000000000 +0000"},
        {1767268800, 5, "2026-01-01 12:00:00.000000005 +0000"},
        {1709251199, 999999999, "2024-02-29 23:59:59.999999999 +0000"},
        {946684799, 0, "1999-12-31 23:59:59.000000000 +0000"},
        {-1, 0, "1969-12-31 23:59:59.000000000 +0000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text, HeaderTime(c.seconds, c.nanoseconds)) << c.seconds;
}

// A space or a backslash alone leaves the name bare. Once a newline, tab, control byte or double
// quote forces quotes, backslashes are doubled, control bytes become C escapes or three-digit
// octal, and quotes get a backslash.
TEST(UnifiedHeaderName, QuotesOnlyNamesThatWouldBreakTheHeader)
{
    EXPECT_EQ("C:\\dir\\my file.txt", HeaderName("C:\\dir\\my file.txt"));
    EXPECT_EQ("\"a\\nb\\tc\\\\d\\001\"", HeaderName("a\nb\tc\\d\x01"));
    EXPECT_EQ("\"\\\"quoted\\\"\"", HeaderName("\"quoted\""));
}

}  // namespace
