#pragma once

// Where a help pop-up of a given size goes for a point on the screen: below
// the point and centred on it, above it when there is no room below, and
// always inside the work area (as far as it fits).
struct PopupBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

PopupBox PlaceHelpPopup(int pointX, int pointY, int width, int height, const PopupBox& workArea);
