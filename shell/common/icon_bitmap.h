#pragma once
#include <windows.h>

// A strip of square pictures from a bitmap resource whose greys follow the
// system's button colours, with a mask that tells the picture from its
// background (for greyed pictures). Made again when the system colours
// change: its owner calls Rebuild on WM_SYSCOLORCHANGE.
class CIconBitmap {
public:
    CIconBitmap() = default;
    CIconBitmap(const CIconBitmap&) = delete;
    CIconBitmap& operator=(const CIconBitmap&) = delete;
    ~CIconBitmap();

    // Loads bitmap `resourceId` as images of `imageSize` pixels square.
    bool Create(UINT resourceId, int imageSize);
    void Rebuild();
    void Destroy();

    bool IsCreated() const { return colour_ != nullptr; }
    int ImageSize() const { return imageSize_; }
    int ImageCount() const { return imageCount_; }
    HBITMAP ColourBitmap() const { return colour_; }
    HBITMAP MaskBitmap() const { return mask_; }

    // Draws image `index` with its top-left corner at (x, y); a disabled
    // image is embossed in the button highlight and shadow colours.
    void DrawImage(HDC dc, int index, int x, int y, bool disabled) const;

private:
    bool BuildMask();

    UINT resourceId_ = 0;
    int imageSize_ = 0;
    int imageCount_ = 0;
    int height_ = 0;
    HBITMAP colour_ = nullptr;
    HBITMAP mask_ = nullptr;
    HDC colourDc_ = nullptr;
    HDC maskDc_ = nullptr;
    HGDIOBJ oldColour_ = nullptr;
    HGDIOBJ oldMask_ = nullptr;
};
