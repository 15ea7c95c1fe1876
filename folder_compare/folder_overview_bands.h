#pragma once
#include <vector>

#include "folder_compare/folder_item.h"

// The folder window's overview strip: a thin bar beside the list that marks
// where the rows that differ lie among all shown rows.

// A row differs when its first item is real and more than unchanged, or its
// second item is real and changed or more (inserted, newer, unreadable).
bool RowDiffers(const EntryPair& pair);

// The strip's height for `available` pixels and `shownCount` rows of 16
// pixels: never taller than the rows themselves; 0 means no strip.
int OverviewStripHeight(int available, int shownCount);

// One marked band of the strip, pixel rows top (inclusive) to bottom
// (exclusive); at least one pixel high.
struct OverviewBand {
    int top;
    int bottom;
};

// The bands of the runs of differing rows, `differs` holding one flag per
// shown row in order, on a strip `height` pixels high.
std::vector<OverviewBand> OverviewBands(const std::vector<bool>& differs, int height);

// The row a click `y` pixels below the strip's top brings to the list's top:
// the clicked row less half a page, at least 0.
int StripClickTopIndex(int shownCount, int y, int height, int rowsPerPage);
