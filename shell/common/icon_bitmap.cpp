/*
 * Loads a horizontal strip of square images from a bitmap resource and recolours its fixed greys
 * to the current button colours. The strip stays selected in a memory DC beside a monochrome mask
 * built from it. DrawImage copies one image as it is, or draws it disabled in two passes through
 * the mask. Create calls Destroy first, Rebuild calls Create again with the same resource and
 * size, and every failure path ends in Destroy, so the object is either fully created or fully
 * empty.
 */
#include "shell/common/icon_bitmap.h"

#include <commctrl.h>

namespace {

// Brush where the mask is black, destination where it is white.
constexpr DWORD kBrushThroughMask = 0x00B8074A;

}  // namespace

CIconBitmap::~CIconBitmap()
{
    Destroy();
}

bool CIconBitmap::Create(UINT resourceId, int imageSize)
{
    Destroy();
    // Rejected before imageSize is used as a divisor.
    if (imageSize <= 0)
        return false;
    resourceId_ = resourceId;
    imageSize_ = imageSize;
    // Each listed grey in the resource is replaced by the current system colour; Rebuild re-reads
    // them after a colour change.
    COLORMAP map[] = {{RGB(0, 0, 0), GetSysColor(COLOR_BTNTEXT)},
                      {RGB(0x80, 0x80, 0x80), GetSysColor(COLOR_BTNSHADOW)},
                      {RGB(0xC0, 0xC0, 0xC0), GetSysColor(COLOR_BTNFACE)},
                      {RGB(0xFF, 0xFF, 0xFF), GetSysColor(COLOR_BTNHIGHLIGHT)}};
    colour_ = CreateMappedBitmap(GetModuleHandleA(nullptr), static_cast<INT_PTR>(resourceId), 0, map, 4);
    if (!colour_)
        return false;
    BITMAP info{};
    GetObjectA(colour_, sizeof info, &info);
    // The remainder is dropped: a strip 100 pixels wide with 16-pixel images holds 6.
    imageCount_ = info.bmWidth / imageSize;
    height_ = info.bmHeight;
    colourDc_ = CreateCompatibleDC(nullptr);
    if (!colourDc_) {
        Destroy();
        return false;
    }
    // The DC's previous bitmap is kept so Destroy can select it back before deleting the DC.
    oldColour_ = SelectObject(colourDc_, colour_);
    if (!BuildMask()) {
        Destroy();
        return false;
    }
    return true;
}

bool CIconBitmap::BuildMask()
{
    const int width = imageCount_ * imageSize_;
    mask_ = CreateBitmap(width, height_, 1, 1, nullptr);
    // The DC is made only when the bitmap exists, so a null maskDc_ covers both failures.
    maskDc_ = mask_ ? CreateCompatibleDC(nullptr) : nullptr;
    if (!maskDc_)
        return false;
    oldMask_ = SelectObject(maskDc_, mask_);
    // Copying colour to monochrome turns the background colour white and
    // everything else black: once for the face, once more (ORed) for the
    // highlight.
    const COLORREF oldBackground = SetBkColor(colourDc_, GetSysColor(COLOR_BTNFACE));
    BitBlt(maskDc_, 0, 0, width, height_, colourDc_, 0, 0, SRCCOPY);
    SetBkColor(colourDc_, GetSysColor(COLOR_BTNHIGHLIGHT));
    BitBlt(maskDc_, 0, 0, width, height_, colourDc_, 0, 0, SRCPAINT);
    // The colour DC's background is restored, since DrawImage copies from it later.
    SetBkColor(colourDc_, oldBackground);
    return true;
}

void CIconBitmap::Rebuild()
{
    // resourceId_ stays 0 until a Create passes its size check, so Rebuild does nothing on an
    // object never created.
    if (resourceId_ != 0)
        Create(resourceId_, imageSize_);
}

void CIconBitmap::Destroy()
{
    if (colourDc_) {
        SelectObject(colourDc_, oldColour_);
        DeleteDC(colourDc_);
    }
    if (maskDc_) {
        SelectObject(maskDc_, oldMask_);
        DeleteDC(maskDc_);
    }
    if (colour_)
        DeleteObject(colour_);
    if (mask_)
        DeleteObject(mask_);
    // Every handle is cleared, so a second Destroy, as from the destructor after a failed Create,
    // releases nothing twice.
    colourDc_ = maskDc_ = nullptr;
    colour_ = mask_ = nullptr;
    oldColour_ = oldMask_ = nullptr;
    imageCount_ = 0;
}

void CIconBitmap::DrawImage(HDC dc, int index, int x, int y, bool disabled) const
{
    // An index outside the strip draws nothing.
    if (!IsCreated() || index < 0 || index >= imageCount_)
        return;
    // Images lie side by side: index 2 at size 16 starts at x 32.
    const int sourceX = index * imageSize_;
    if (!disabled) {
        BitBlt(dc, x, y, imageSize_, imageSize_, colourDc_, sourceX, 0, SRCCOPY);
        return;
    }
    // With black text and white background the mask's black pixels take the
    // brush and its white pixels keep what is there.
    const COLORREF oldText = SetTextColor(dc, RGB(0, 0, 0));
    const COLORREF oldBackground = SetBkColor(dc, RGB(255, 255, 255));
    HGDIOBJ oldBrush = SelectObject(dc, GetSysColorBrush(COLOR_BTNHIGHLIGHT));
    // The highlight is drawn one pixel down and right, then the shadow on top at the exact place,
    // which gives the raised look.
    BitBlt(dc, x + 1, y + 1, imageSize_, imageSize_, maskDc_, sourceX, 0, kBrushThroughMask);
    SelectObject(dc, GetSysColorBrush(COLOR_BTNSHADOW));
    BitBlt(dc, x, y, imageSize_, imageSize_, maskDc_, sourceX, 0, kBrushThroughMask);
    SelectObject(dc, oldBrush);
    SetTextColor(dc, oldText);
    SetBkColor(dc, oldBackground);
}
