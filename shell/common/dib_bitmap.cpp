/*
 * Reads the size, colour table and palette of a packed bitmap in memory, whichever of the two
 * header layouts it starts with, and paints all or part of it. Each reader branches on
 * IsCoreHeader. The colour table follows the header and the pixel bits follow the table, so
 * HeaderSize and DibColourTableSize together locate both. DibResource copies a bitmap resource
 * into bytes_ so these pointers stay valid, and it owns the palette made from the table.
 */
#include "shell/common/dib_bitmap.h"

#include <cstring>

namespace {

bool IsCoreHeader(const void* header)
{
    // Both layouts begin with a DWORD size, so this read works for either. Any size other than the
    // core header's counts as an information header.
    return static_cast<const BITMAPCOREHEADER*>(header)->bcSize == sizeof(BITMAPCOREHEADER);
}

int BitCount(const void* header)
{
    return IsCoreHeader(header) ? static_cast<const BITMAPCOREHEADER*>(header)->bcBitCount
                                : static_cast<const BITMAPINFOHEADER*>(header)->biBitCount;
}

int HeaderSize(const void* header)
{
    return static_cast<int>(*static_cast<const DWORD*>(header));
}

}  // namespace

int DibWidth(const void* header)
{
    return IsCoreHeader(header) ? static_cast<const BITMAPCOREHEADER*>(header)->bcWidth
                                : static_cast<const BITMAPINFOHEADER*>(header)->biWidth;
}

int DibHeight(const void* header)
{
    return IsCoreHeader(header) ? static_cast<const BITMAPCOREHEADER*>(header)->bcHeight
                                : static_cast<const BITMAPINFOHEADER*>(header)->biHeight;
}

int DibColourTableSize(const void* header)
{
    int bits = BitCount(header);
    // Only 1-, 4- and 8-bit bitmaps get an implied table. Deeper bitmaps have none unless
    // biClrUsed names one.
    int entries = bits == 1 ? 2 : bits == 4 ? 16 : bits == 8 ? 256 : 0;
    if (IsCoreHeader(header))
        return entries * 3;
    DWORD used = static_cast<const BITMAPINFOHEADER*>(header)->biClrUsed;
    // A nonzero biClrUsed gives the count itself. An 8-bit bitmap with biClrUsed 0 has 256 × 4 =
    // 1024 bytes of table, so its bits start at 40 + 1024 = 1064.
    return used ? static_cast<int>(used) * 4 : entries * 4;
}

HPALETTE CreateDibPalette(const void* header)
{
    int entrySize = IsCoreHeader(header) ? 3 : 4;
    int count = DibColourTableSize(header) / entrySize;
    if (count == 0)
        return nullptr;
    std::vector<unsigned char> buffer(sizeof(LOGPALETTE) + count * sizeof(PALETTEENTRY));
    auto* palette = reinterpret_cast<LOGPALETTE*>(buffer.data());
    palette->palVersion = 0x300;
    palette->palNumEntries = static_cast<WORD>(count);
    const auto* table = static_cast<const unsigned char*>(header) + HeaderSize(header);
    for (int i = 0; i < count; ++i) {
        // Table entries are blue, green, red (and a reserved byte).
        const unsigned char* entry = table + i * entrySize;
        palette->palPalEntry[i] = PALETTEENTRY{entry[2], entry[1], entry[0], 0};
    }
    return CreatePalette(palette);
}

void PaintDib(HDC dc, const RECT& destination, const void* header, const RECT& source, HPALETTE palette)
{
    HPALETTE previous = nullptr;
    if (palette) {
        // The palette is selected as a background palette, so realizing it leaves the foreground
        // palette alone. The previous palette is put back at the end.
        previous = SelectPalette(dc, palette, TRUE);
        RealizePalette(dc);
    }
    // COLORONCOLOR drops whole rows and columns when shrinking instead of combining them.
    SetStretchBltMode(dc, COLORONCOLOR);
    const auto* info = static_cast<const BITMAPINFO*>(header);
    const auto* bits = static_cast<const unsigned char*>(header) + HeaderSize(header) + DibColourTableSize(header);
    int destWidth = destination.right - destination.left;
    int destHeight = destination.bottom - destination.top;
    int sourceWidth = source.right - source.left;
    int sourceHeight = source.bottom - source.top;
    if (destWidth == sourceWidth && destHeight == sourceHeight) {
        // Rows are counted from the bottom of the bitmap.
        SetDIBitsToDevice(dc, destination.left, destination.top, destWidth, destHeight, source.left,
                          DibHeight(header) - source.bottom, 0, DibHeight(header), bits, info, DIB_RGB_COLORS);
    } else {
        // The source's y is measured from the bottom in both calls. With a bitmap height of 100,
        // source rows 0 to 30 from the top begin at y = 100 - 30 = 70.
        StretchDIBits(dc, destination.left, destination.top, destWidth, destHeight, source.left,
                      DibHeight(header) - source.bottom, sourceWidth, sourceHeight, bits, info, DIB_RGB_COLORS,
                      SRCCOPY);
    }
    if (previous)
        SelectPalette(dc, previous, TRUE);
}

DibResource::~DibResource()
{
    if (palette_)
        DeleteObject(palette_);
}

bool DibResource::Load(UINT resourceId)
{
    HINSTANCE instance = GetModuleHandleA(nullptr);
    // Type 2 is RT_BITMAP, a packed bitmap without a file header, so the data starts with the
    // bitmap header.
    HRSRC found = FindResourceA(instance, MAKEINTRESOURCEA(resourceId), MAKEINTRESOURCEA(2));
    HGLOBAL loaded = found ? LoadResource(instance, found) : nullptr;
    const void* data = loaded ? LockResource(loaded) : nullptr;
    DWORD size = found ? SizeofResource(instance, found) : 0;
    // A core header's worth of bytes must be present before IsCoreHeader reads the size field and
    // the dimensions.
    if (!data || size < sizeof(BITMAPCOREHEADER))
        return false;
    // Copying the bytes keeps every header pointer passed to the helpers inside bytes_ for the
    // object's life.
    bytes_.assign(static_cast<const unsigned char*>(data), static_cast<const unsigned char*>(data) + size);
    palette_ = CreateDibPalette(bytes_.data());
    return true;
}

void DibResource::Paint(HDC dc, int x, int y) const
{
    if (!IsLoaded())
        return;
    // Equal rectangles send PaintDib down its unscaled path.
    RECT destination{x, y, x + Width(), y + Height()};
    RECT source{0, 0, Width(), Height()};
    PaintDib(dc, destination, bytes_.data(), source, palette_);
}
