/*
 * Lays out a printed folder list with plain arithmetic on screen pixels: row height, rows per
 * page, page count, the two column positions, and tree-line pictures as line segments.
 */
#include "folder_compare/folder_print_layout.h"

#include <algorithm>

namespace folder_print {

using folder_list::kImageSize;

int RowHeight(int textHeight)
{
    return std::max(kImageSize, textHeight);
}

int RowsPerPage(const PrintRect& margins, int rowHeight)
{
    // A row height below 1 is treated as 1, which avoids dividing by zero. At least one row is
    // returned even when the text area is shorter than a row.
    return std::max(margins.Inset(3).Height() / std::max(rowHeight, 1), 1);
}

int PageCount(int rows, int rowsPerPage)
{
    // A page for every started group of rows: a list that fills its last
    // page exactly prints no blank page after it.
    const int perPage = std::max(rowsPerPage, 1);
    // For example, 41 rows at 20 per page give 3 pages and 40 give 2. 0 rows give 1 page through
    // the max.
    return std::max((rows + perPage - 1) / perPage, 1);
}

Columns ComputeColumns(const PrintRect& body, bool lineNumbers)
{
    Columns columns;
    const int x0 = body.left + (lineNumbers ? 32 : 0);
    const int right = body.right - 16;
    // The two columns share what is left after 48 pixels of gaps. For a body from 0 to 616 without
    // numbers: x0 is 0, right is 600, half is 276, and the columns are 16 to 292 and 308 to 584.
    const int half = (right - x0 - 48) / 2;
    columns.numberLeft = body.left;
    columns.numberRight = body.left + 30;
    columns.base[0] = x0 + 16;
    columns.limit[0] = columns.base[0] + half;
    columns.base[1] = columns.limit[0] + 16;
    columns.limit[1] = x0 + 2 * half + 32;
    return columns;
}

bool operator==(const Segment& a, const Segment& b)
{
    return a.x0 == b.x0 && a.y0 == b.y0 && a.x1 == b.x1 && a.y1 == b.y1;
}

std::vector<Segment> TreeSegments(const std::vector<folder_list::PlacedImage>& images, int treeX, int top, int height)
{
    using namespace folder_list;
    std::vector<Segment> segments;
    const int middle = top + height / 2;
    const int bottom = top + height;
    for (const PlacedImage& image : images) {
        const int centre = treeX + image.x + kImageSize / 2;
        switch (image.image) {
        // A plain vertical line runs the full row height.
        case kVerticalLine: segments.push_back({centre, top, centre, bottom}); break;
        case kBranchWithSibling:
        case kExpandedWithSibling:
        case kCollapsedWithSibling:
            segments.push_back({centre, top, centre, bottom});
            // Sibling variants keep the full vertical line and add a stub from the picture's
            // centre to its right edge at mid-height.
            segments.push_back({centre, middle, centre + kImageSize / 2, middle});
            break;
        case kBranchLast:
        case kExpandedLast:
        case kCollapsedLast:
            // Last-child variants stop the vertical line at mid-height, where the stub turns
            // right.
            segments.push_back({centre, top, centre, middle});
            segments.push_back({centre, middle, centre + kImageSize / 2, middle});
            break;
        // Any other picture, such as an icon, adds no segment.
        default: break;
        }
    }
    return segments;
}

}  // namespace folder_print
