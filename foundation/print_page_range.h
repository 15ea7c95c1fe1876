#pragma once

#include <string>

// The pages a print job prints: the range the user asked for, limited to the
// pages the printout has.
struct PrintPageRange {
    int first = 1;
    int last = 0;
    bool Empty() const { return first > last; }
};

// fromPage and toPage as the user gave them (toPage kPrintToTheEnd for "to
// the end"); the printout's pages run from firstPage to lastPage.
inline constexpr int kPrintToTheEnd = 0xFFFF;
PrintPageRange PagesToPrint(int fromPage, int toPage, int firstPage, int lastPage);

// Why a range holds no page to print, in words for the user; empty when it
// holds some.
std::string DescribeEmptyPageRange(int fromPage, int toPage, int firstPage, int lastPage);
