#pragma once
#include <windows.h>
#include <commctrl.h>

#include "framework/window.h"

// The raised two-line frame of a small button, or the single shadow line of a
// pressed one, drawn along the edges of `rect`. Returns the inside left free
// (2 pixels in when raised, 1 when pressed).
RECT DrawButtonFrame(HDC dc, const RECT& rect, bool pressed);

// Where a browse button's image goes: centred horizontally in the rectangle
// 2 pixels inside the item, vertically centred or resting on that
// rectangle's bottom; one pixel right and down while pressed.
POINT BrowseImageOrigin(const RECT& item, int imageWidth, int imageHeight, bool centred, bool pressed);

// An owner-drawn push button showing one image of an image list, used beside
// entry fields (browse and history buttons).
//
// Owner drawing goes to the parent, so the parent routes WM_DRAWITEM for the
// button's id to DrawItem. DrawItem uses only the DRAWITEMSTRUCT, so the same
// object also draws a BS_OWNERDRAW button that a dialog template created.
class CBrowseButton : public Window {
public:
    // A visible BS_OWNERDRAW push button with control id `id`.
    bool Create(HWND parent, int id, const RECT& rect);
    // The image list is not owned; it must outlive the button's drawing.
    void SetImage(HIMAGELIST images, int width, int height, int index, bool centred);
    void DrawItem(const DRAWITEMSTRUCT& item) const;

private:
    HIMAGELIST images_ = nullptr;
    int imageWidth_ = 0;
    int imageHeight_ = 0;
    int imageIndex_ = 0;
    bool centred_ = true;
};
