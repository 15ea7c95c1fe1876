/*
 * Checks PagesToPrint, which limits an asked page range to the pages a printout has, and
 * DescribeEmptyPageRange, which explains in words why a range is empty and gives an empty string
 * when it is not.
 */
#include "foundation/print_page_range.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(PagesToPrint, LimitsTheAskedRangeToThePrintout)
{
    struct Case {
        int from, to, last;
        int expectedFirst, expectedLast;
        std::string message;
    };
    // A start of 0 rises to 1, and kPrintToTheEnd becomes the last page. When nothing is left,
    // first keeps the asked page and last the printout's, so first exceeds last. The message uses
    // "page", "pages" or "no pages" by count, and a reversed range gets its own wording.
    const std::vector<Case> cases = {
        {1, kPrintToTheEnd, 4, 1, 4, ""},
        {2, 3, 4, 2, 3, ""},
        // Partly beyond the end: the pages that exist.
        {3, 10, 4, 3, 4, ""},
        {4, 4, 4, 4, 4, ""},
        {0, kPrintToTheEnd, 4, 1, 4, ""},
        {10, kPrintToTheEnd, 4, 10, 4, "This printout has 4 pages; there is nothing to print from page 10."},
        {5, 8, 4, 5, 4, "This printout has 4 pages; there is nothing to print from page 5."},
        {2, kPrintToTheEnd, 1, 2, 1, "This printout has 1 page; there is nothing to print from page 2."},
        {5, 3, 9, 5, 3,
         "There is nothing to print from page 5 to page 3: the last page asked for comes before the first."},
        {1, kPrintToTheEnd, 0, 1, 0, "This printout has no pages; there is nothing to print."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("from " + std::to_string(c.from) + " to " + std::to_string(c.to) + " of " +
                     std::to_string(c.last));
        const PrintPageRange range = PagesToPrint(c.from, c.to, 1, c.last);
        EXPECT_EQ(c.expectedFirst, range.first);
        EXPECT_EQ(c.expectedLast, range.last);
        // Empty holds exactly when a message exists, so the two functions agree case by case.
        EXPECT_EQ(!c.message.empty(), range.Empty());
        EXPECT_EQ(c.message, DescribeEmptyPageRange(c.from, c.to, 1, c.last));
    }
}
