#pragma once
#include <windows.h>

#include <vector>

// Helpers for device-independent bitmaps held in memory, with either the
// information header (size 40) or the older core header.
int DibWidth(const void* header);
int DibHeight(const void* header);
// Bytes of the colour table that follows the header.
int DibColourTableSize(const void* header);
// A logical palette of the colour table's entries; null without a table.
HPALETTE CreateDibPalette(const void* header);
// Draws (part of) the bitmap: unscaled when both rectangles have one size,
// stretched otherwise, through the palette when there is one.
void PaintDib(HDC dc, const RECT& destination, const void* header, const RECT& source, HPALETTE palette);

// A private copy of a bitmap resource with its palette (the splash window's
// and the About box's logo).
class DibResource {
public:
    DibResource() = default;
    DibResource(const DibResource&) = delete;
    DibResource& operator=(const DibResource&) = delete;
    ~DibResource();

    bool Load(UINT resourceId);
    bool IsLoaded() const { return !bytes_.empty(); }
    int Width() const { return IsLoaded() ? DibWidth(bytes_.data()) : 0; }
    int Height() const { return IsLoaded() ? DibHeight(bytes_.data()) : 0; }
    // Draws the whole bitmap at its own size.
    void Paint(HDC dc, int x, int y) const;

private:
    std::vector<unsigned char> bytes_;
    HPALETTE palette_ = nullptr;
};
