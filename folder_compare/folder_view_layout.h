#pragma once

// Where the folder window's children go, in the view's client coordinates:
// the list above, the two folder fields side by side below it with their
// browse and history buttons inside their right ends, the overview strip
// beside the list.
struct FolderViewRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

struct FolderViewLayout {
    FolderViewRect list;
    FolderViewRect fields[2];
    FolderViewRect browseButtons[2];
    FolderViewRect historyButtons[2];
};

constexpr int kFolderFieldHeight = 22;
// The fields keep their text clear of the buttons.
constexpr int kFolderFieldLeftMargin = 1;
constexpr int kFolderFieldRightMargin = 33;
// The strip's width and its gap to the list.
constexpr int kFolderStripWidth = 5;
constexpr int kFolderStripGap = 2;

// `edge` is the width of a field's sunken border (its client area starts
// that far inside).
FolderViewLayout LayOutFolderView(int width, int height, bool withStrip, int edge);
