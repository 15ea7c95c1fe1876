/*
 * Draws small owner-drawn buttons in this order: a frame of system-colour lines, the button face,
 * a focus rectangle, and then one image from an image list. The image is placed by
 * BrowseImageOrigin and clipped to the area 2 pixels inside the item. CBrowseButton keeps the
 * image settings that SetImage records, and DrawItem combines them with the DRAWITEMSTRUCT that
 * the parent forwards.
 */
#include "shell/common/browse_button.h"

namespace {

void FillLine(HDC dc, int left, int top, int right, int bottom, int colourIndex)
{
    RECT line{left, top, right, bottom};
    FillRect(dc, &line, GetSysColorBrush(colourIndex));
}

// Light colour along the top and left, dark along the bottom and right.
void DrawEdgeLines(HDC dc, const RECT& r, int lightIndex, int darkIndex)
{
    // An empty or inverted rectangle draws nothing.
    if (r.right <= r.left || r.bottom <= r.top)
        return;
    // The light lines stop one pixel short, so the dark bottom and right lines own the bottom-left
    // and top-right corner pixels.
    FillLine(dc, r.left, r.top, r.right - 1, r.top + 1, lightIndex);
    FillLine(dc, r.left, r.top, r.left + 1, r.bottom - 1, lightIndex);
    FillLine(dc, r.left, r.bottom - 1, r.right, r.bottom, darkIndex);
    FillLine(dc, r.right - 1, r.top, r.right, r.bottom, darkIndex);
}

}  // namespace

RECT DrawButtonFrame(HDC dc, const RECT& rect, bool pressed)
{
    RECT inside = rect;
    if (pressed) {
        // Pressed: one ring of shadow colour, so the inside is 1 pixel in.
        DrawEdgeLines(dc, rect, COLOR_BTNSHADOW, COLOR_BTNSHADOW);
        InflateRect(&inside, -1, -1);
        return inside;
    }
    // Raised: an outer light and dark-shadow ring, then an inner highlight and shadow ring, so the
    // inside is 2 pixels in.
    DrawEdgeLines(dc, rect, COLOR_3DLIGHT, COLOR_3DDKSHADOW);
    InflateRect(&inside, -1, -1);
    DrawEdgeLines(dc, inside, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW);
    InflateRect(&inside, -1, -1);
    return inside;
}

POINT BrowseImageOrigin(const RECT& item, int imageWidth, int imageHeight, bool centred, bool pressed)
{
    RECT area = item;
    InflateRect(&area, -2, -2);
    POINT origin;
    // For an item 20 pixels wide the area spans 2 to 18; a 10-pixel image gets x = 2 + 3 = 5. When
    // not centred, an area bottom of 18 and a 7-pixel image give y = 11.
    origin.x = area.left + (area.right - area.left - imageWidth) / 2;
    origin.y = centred ? area.top + (area.bottom - area.top - imageHeight) / 2 : area.bottom - imageHeight;
    if (pressed) {
        ++origin.x;
        ++origin.y;
    }
    return origin;
}

bool CBrowseButton::Create(HWND parent, int id, const RECT& rect)
{
    return Window::Create(0, "BUTTON", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW, rect.left, rect.top,
                          rect.right - rect.left, rect.bottom - rect.top, parent,
                          reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)));
}

void CBrowseButton::SetImage(HIMAGELIST images, int width, int height, int index, bool centred)
{
    images_ = images;
    imageWidth_ = width;
    imageHeight_ = height;
    imageIndex_ = index;
    centred_ = centred;
    // Repaints only when the window exists, so SetImage may be called before Create.
    if (Handle())
        Invalidate();
}

void CBrowseButton::DrawItem(const DRAWITEMSTRUCT& item) const
{
    HDC dc = item.hDC;
    const RECT& rect = item.rcItem;
    bool pressed = (item.itemState & ODS_SELECTED) != 0;

    RECT inside = DrawButtonFrame(dc, rect, pressed);
    FillRect(dc, &inside, GetSysColorBrush(COLOR_BTNFACE));
    if (item.itemState & ODS_FOCUS) {
        RECT focus = rect;
        InflateRect(&focus, -2, -2);
        DrawFocusRect(dc, &focus);
    }
    // Without an image list the button shows only its frame, face and focus.
    if (!images_)
        return;

    RECT area = rect;
    InflateRect(&area, -2, -2);
    POINT origin = BrowseImageOrigin(rect, imageWidth_, imageHeight_, centred_, pressed);
    bool disabled = (item.itemState & ODS_DISABLED) != 0;
    int saved = SaveDC(dc);
    // The clip keeps the image, shifted one pixel while pressed, off the frame lines.
    IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);
    // A disabled image is blended 50% with the shadow colour; CLR_NONE keeps the background
    // transparent.
    ImageList_DrawEx(images_, imageIndex_, dc, origin.x, origin.y, imageWidth_, imageHeight_, CLR_NONE,
                     disabled ? GetSysColor(COLOR_BTNSHADOW) : CLR_DEFAULT,
                     ILD_TRANSPARENT | (disabled ? ILD_BLEND50 : 0));
    RestoreDC(dc, saved);
}
