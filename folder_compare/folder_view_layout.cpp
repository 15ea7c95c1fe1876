/*
 * Computes the folder window's child rectangles from its client size. The list takes all but the
 * bottom 28 pixels, and is narrower when the strip is shown. The two fields split the width below
 * the list.
 */
#include "folder_compare/folder_view_layout.h"

#include <algorithm>

FolderViewLayout LayOutFolderView(int width, int height, bool withStrip, int edge)
{
    FolderViewLayout layout;
    const int listWidth = std::max(0, withStrip ? width - (kFolderStripWidth + kFolderStripGap) : width);
    layout.list = {0, 0, listWidth, std::max(0, height - 28)};
    const int fieldTop = layout.list.bottom + 4;
    // Example: width 404 gives fields 0..200 and 204..404, with a 4-pixel gap between them.
    const int firstWidth = std::max(0, (width - 4) / 2);
    layout.fields[0] = {0, fieldTop, firstWidth, fieldTop + kFolderFieldHeight};
    layout.fields[1] = {firstWidth + 4, fieldTop, std::max(firstWidth + 4, width), fieldTop + kFolderFieldHeight};
    const int buttonHeight = kFolderFieldHeight - 2 * edge;
    for (int side = 0; side < 2; ++side) {
        const FolderViewRect& field = layout.fields[side];
        const int top = field.top + 2;
        // Browse spans right-34 to right-16 and history right-16 to right-2. Both are as tall as
        // the field minus its two borders.
        layout.browseButtons[side] = {field.right - 34, top, field.right - 34 + 18, top + buttonHeight};
        layout.historyButtons[side] = {field.right - 16, top, field.right - 16 + 14, top + buttonHeight};
    }
    return layout;
}
