#pragma once
#include <vector>

#include "folder_compare/folder_list_geometry.h"
#include "foundation/print_page_geometry.h"

// Where a printed folder comparison puts its rows: the rows the list shows,
// R to a page, in two indented tree columns; window-free. Units are screen
// pixels, as everywhere in a printout.
namespace folder_print {

// Rows are at least as high as the list's pictures.
int RowHeight(int textHeight);
// The rows that fit the text area (the margins less 3 on every side).
int RowsPerPage(const PrintRect& margins, int rowHeight);
// Pages for the rows; an empty list still prints one page with its header.
int PageCount(int rows, int rowsPerPage);

// The two columns of the body (the margins less 3), and the band on their
// left for the row numbers.
struct Columns {
    int numberLeft = 0;
    int numberRight = 0;
    int base[2] = {0, 0};   // an item at level 0 has its icon here
    int limit[2] = {0, 0};  // its label ends here
    int IconX(int side, int level) const { return base[side] + folder_list::kImageSize * level; }
};
Columns ComputeColumns(const PrintRect& body, bool lineNumbers);

// A dotted line of the tree.
struct Segment {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
};
bool operator==(const Segment& a, const Segment& b);
// The list's tree-line pictures of one half, placed with their columns'
// left edges relative to `treeX`, as dotted segments in a row from `top`
// `height` high (no expand boxes in print).
std::vector<Segment> TreeSegments(const std::vector<folder_list::PlacedImage>& images, int treeX, int top, int height);

}  // namespace folder_print
