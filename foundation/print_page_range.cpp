/*
 * Clamps a requested print range to the printout's pages, and explains in words why the result may
 * hold nothing.
 */
#include "foundation/print_page_range.h"

#include <algorithm>

PrintPageRange PagesToPrint(int fromPage, int toPage, int firstPage, int lastPage)
{
    // Asking for 3 to kPrintToTheEnd of pages 1..10 gives 3..10. Asking for 12..15 gives 12..10,
    // which is Empty.
    return {std::max(fromPage, firstPage), std::min(toPage, lastPage)};
}

std::string DescribeEmptyPageRange(int fromPage, int toPage, int firstPage, int lastPage)
{
    if (!PagesToPrint(fromPage, toPage, firstPage, lastPage).Empty())
        return {};
    if (lastPage < firstPage)
        return "This printout has no pages; there is nothing to print.";
    if (toPage < fromPage)
        return "There is nothing to print from page " + std::to_string(fromPage) + " to page " +
               std::to_string(toPage) + ": the last page asked for comes before the first.";
    const int pages = lastPage - firstPage + 1;
    return "This printout has " + std::to_string(pages) + (pages == 1 ? " page" : " pages") +
           "; there is nothing to print from page " + std::to_string(fromPage) + ".";
}
