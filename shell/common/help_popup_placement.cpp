/*
 * Works out the pop-up's box with plain integer arithmetic: first a horizontal clamp, then below
 * or above the point, then a vertical clamp.
 */
#include "shell/common/help_popup_placement.h"

#include <algorithm>

namespace {

// Keeps the pop-up clear of the pointer's hot spot.
constexpr int kGapBelowPoint = 16;
constexpr int kGapAbovePoint = 4;

int Clamp(int start, int size, int low, int high)
{
    // When the size exceeds the range, low wins, keeping the top-left corner visible. With right
    // 1000, width 300 and a point at 950, left becomes min(800, 700) = 700.
    return std::max(low, std::min(start, high - size));
}

}  // namespace

PopupBox PlaceHelpPopup(int pointX, int pointY, int width, int height, const PopupBox& workArea)
{
    int left = Clamp(pointX - width / 2, width, workArea.left, workArea.right);
    int top = pointY + kGapBelowPoint;
    if (top + height > workArea.bottom)
        top = pointY - kGapAbovePoint - height;
    top = Clamp(top, height, workArea.top, workArea.bottom);
    return PopupBox{left, top, left + width, top + height};
}
