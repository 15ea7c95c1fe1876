// The device-independent bitmap helpers: both header forms, the colour
// table's size and palette, and a strip's image drawn unscaled and stretched.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "resources/resource_ids.h"
#include "shell/common/dib_bitmap.h"
#include "shell/common/dib_strip.h"

namespace {

std::vector<unsigned char> InfoHeader(int width, int height, int bits, DWORD coloursUsed)
{
    // A BITMAPINFOHEADER followed by 1024 zero bytes, enough for the largest table of 256
    // four-byte entries. biClrUsed lets a case ask for fewer colours than the bit count allows.
    std::vector<unsigned char> bytes(sizeof(BITMAPINFOHEADER) + 1024);
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = static_cast<WORD>(bits);
    header.biClrUsed = coloursUsed;
    std::memcpy(bytes.data(), &header, sizeof header);
    return bytes;
}

std::vector<unsigned char> CoreHeader(int width, int height, int bits)
{
    // The older BITMAPCOREHEADER form, whose table entries are three bytes, so 768 bytes hold 256
    // of them. It has no colours-used field, so its table size follows the bit count alone.
    std::vector<unsigned char> bytes(sizeof(BITMAPCOREHEADER) + 768);
    BITMAPCOREHEADER header{};
    header.bcSize = sizeof header;
    header.bcWidth = static_cast<WORD>(width);
    header.bcHeight = static_cast<WORD>(height);
    header.bcPlanes = 1;
    header.bcBitCount = static_cast<WORD>(bits);
    std::memcpy(bytes.data(), &header, sizeof header);
    return bytes;
}

TEST(DibHeaders, SizesAndColourTablesOfBothForms)
{
    struct Case {
        int bits;
        DWORD used;
        int infoTable, coreTable;
    };
    // Expected table sizes in bytes. With no used count, a table has 2^bits entries: 4 bits gives
    // 16 entries, which is 64 bytes in the info form and 48 in the core form. 24 bits has no
    // table. A nonzero biClrUsed overrides the count only in the info form: 3 used at 4 bits gives
    // 12 bytes, and 17 used at 8 bits gives 68.
    const Case cases[] = {
        {1, 0, 8, 6}, {4, 0, 64, 48}, {8, 0, 1024, 768}, {24, 0, 0, 0}, {4, 3, 12, 48}, {8, 17, 68, 768},
    };
    for (const auto& c : cases) {
        const auto info = InfoHeader(40, 30, c.bits, c.used);
        EXPECT_EQ(DibColourTableSize(info.data()), c.infoTable) << c.bits << " bits, " << c.used << " used";
        const auto core = CoreHeader(40, 30, c.bits);
        EXPECT_EQ(DibColourTableSize(core.data()), c.coreTable) << c.bits << " bits";
    }
    // Width and height must be read correctly from both forms, whose fields are LONG in one and
    // WORD in the other.
    const auto info = InfoHeader(360, 160, 8, 0);
    EXPECT_EQ(DibWidth(info.data()), 360);
    EXPECT_EQ(DibHeight(info.data()), 160);
    const auto core = CoreHeader(66, 11, 4);
    EXPECT_EQ(DibWidth(core.data()), 66);
    EXPECT_EQ(DibHeight(core.data()), 11);
}

TEST(DibHeaders, PaletteHoldsTheTableInOrder)
{
    // The palette must hold exactly the two used entries, not the 16 that 4 bits allow, with each
    // stored triple turned round into red, green, blue and flags 0.
    auto info = InfoHeader(2, 2, 4, 2);
    const unsigned char table[] = {0x10, 0x20, 0x30, 0, 0xA0, 0xB0, 0xC0, 0};  // blue, green, red, reserved
    std::memcpy(info.data() + sizeof(BITMAPINFOHEADER), table, sizeof table);
    HPALETTE palette = CreateDibPalette(info.data());
    ASSERT_NE(palette, nullptr);
    PALETTEENTRY entries[4]{};
    // GetPaletteEntries returns how many entries it copied, so asking for 4 and getting 2 proves
    // the palette's size.
    EXPECT_EQ(GetPaletteEntries(palette, 0, 4, entries), 2u);
    EXPECT_EQ(entries[0].peRed, 0x30);
    EXPECT_EQ(entries[0].peGreen, 0x20);
    EXPECT_EQ(entries[0].peBlue, 0x10);
    EXPECT_EQ(entries[1].peRed, 0xC0);
    EXPECT_EQ(entries[1].peFlags, 0);
    DeleteObject(palette);

    auto core = CoreHeader(2, 2, 1);
    // At 1 bit the core table holds two three-byte entries with no reserved byte, so the second
    // entry is 4, 5, 6 and reads back as red 6, blue 4.
    const unsigned char coreTable[] = {1, 2, 3, 4, 5, 6};
    std::memcpy(core.data() + sizeof(BITMAPCOREHEADER), coreTable, sizeof coreTable);
    palette = CreateDibPalette(core.data());
    ASSERT_NE(palette, nullptr);
    EXPECT_EQ(GetPaletteEntries(palette, 0, 4, entries), 2u);
    EXPECT_EQ(entries[1].peRed, 6);
    EXPECT_EQ(entries[1].peBlue, 4);
    DeleteObject(palette);

    EXPECT_EQ(CreateDibPalette(InfoHeader(2, 2, 24, 0).data()), nullptr) << "no table, no palette";
}

// The tab images: two 16 x 16 pictures side by side.
TEST(DibStrip, DrawsOneImageUnscaledAndStretched)
{
    CDibStrip strip;
    // Load cuts the strip into images of the given size; a resource id with no bitmap, 4242, must
    // fail to load.
    ASSERT_TRUE(strip.Load(IDB_TAB_IMAGES, TAB_IMAGE_SIZE, TAB_IMAGE_SIZE));
    EXPECT_EQ(strip.ImageCount(), 2);
    EXPECT_FALSE(CDibStrip().Load(4242, 16, 16));

    // The same bitmap, loaded directly, is the reference the drawn pixels are compared with.
    HBITMAP raw = static_cast<HBITMAP>(LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDB_TAB_IMAGES),
                                                  IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    ASSERT_NE(raw, nullptr);
    HDC source = CreateCompatibleDC(nullptr);
    HGDIOBJ oldSource = SelectObject(source, raw);

    HDC screen = GetDC(nullptr);
    // A 64 x 48 canvas filled black. Image 1 is drawn unscaled at (0, 0), image 1 again at (16, 0)
    // stretched 3 across and 2 down, and image 2, past the last index, at (0, 32).
    HBITMAP canvas = CreateCompatibleBitmap(screen, 64, 48);
    ReleaseDC(nullptr, screen);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ oldCanvas = SelectObject(dc, canvas);
    RECT all{0, 0, 64, 48};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    strip.DrawImage(dc, 1, 0, 0, 1, 1);
    strip.DrawImage(dc, 1, 16, 0, 3, 2);
    strip.DrawImage(dc, 2, 0, 32, 1, 1);  // beyond the strip: nothing

    int differences = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // Image 1 starts 16 pixels into the strip. Stretched, source pixel (x, y) covers the 3
            // x 2 block at (16+3x, 2y), and (16+3x+1, 2y+1) is sampled from it; for example,
            // source (2, 5) is checked at (23, 11).
            const COLORREF expected = GetPixel(source, 16 + x, y);
            differences += GetPixel(dc, x, y) != expected;
            differences += GetPixel(dc, 16 + 3 * x + 1, 2 * y + 1) != expected;
        }
    }
    EXPECT_EQ(differences, 0);
    // (8, 40) lies where the out-of-range image would have gone, so it must still be black.
    EXPECT_EQ(GetPixel(dc, 8, 40), RGB(0, 0, 0));

    // The original objects are selected back before the bitmaps are deleted, since a bitmap still
    // selected into a DC should not be deleted.
    SelectObject(dc, oldCanvas);
    DeleteObject(canvas);
    DeleteDC(dc);
    SelectObject(source, oldSource);
    DeleteDC(source);
    DeleteObject(raw);
}

}  // namespace
