/*
 * Copies a bitmap resource and its palette, then draws equal-width slices of it through PaintDib.
 * Load must succeed before ImageCount or DrawImage find any images.
 */
#include "shell/common/dib_strip.h"

#include "shell/common/dib_bitmap.h"

CDibStrip::~CDibStrip()
{
    if (palette_)
        DeleteObject(palette_);
}

bool CDibStrip::Load(UINT resourceId, int imageWidth, int imageHeight)
{
    // Rejecting sizes of zero or less keeps the division in ImageCount valid.
    if (imageWidth <= 0 || imageHeight <= 0)
        return false;
    HINSTANCE instance = GetModuleHandleA(nullptr);
    HRSRC found = FindResourceA(instance, MAKEINTRESOURCEA(resourceId), MAKEINTRESOURCEA(2));
    HGLOBAL loaded = found ? LoadResource(instance, found) : nullptr;
    const void* data = loaded ? LockResource(loaded) : nullptr;
    const DWORD size = found ? SizeofResource(instance, found) : 0;
    if (!data || size < sizeof(BITMAPCOREHEADER))
        return false;
    bytes_.assign(static_cast<const unsigned char*>(data), static_cast<const unsigned char*>(data) + size);
    // A second Load replaces the palette, so the old one is deleted first.
    if (palette_)
        DeleteObject(palette_);
    palette_ = CreateDibPalette(bytes_.data());
    imageWidth_ = imageWidth;
    imageHeight_ = imageHeight;
    return true;
}

int CDibStrip::ImageCount() const
{
    // A strip 160 pixels wide with 16-pixel images holds 10 images. Leftover columns narrower than
    // one image are never drawn.
    return IsLoaded() ? DibWidth(bytes_.data()) / imageWidth_ : 0;
}

void CDibStrip::DrawImage(HDC dc, int index, int x, int y, int horizontalScale, int verticalScale) const
{
    if (index < 0 || index >= ImageCount())
        return;
    const RECT destination{x, y, x + imageWidth_ * horizontalScale, y + imageHeight_ * verticalScale};
    // Image 3 of width 16 takes columns 48 to 64. At scale 1 the rectangles match and the image is
    // copied unscaled; at scale 4 it is stretched to 64 × 64.
    const RECT source{index * imageWidth_, 0, (index + 1) * imageWidth_, imageHeight_};
    PaintDib(dc, destination, bytes_.data(), source, palette_);
}
