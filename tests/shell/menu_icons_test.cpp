// The menu-icon strip and the owner-drawn menu items, under Wine: the strip's
// colours and mask against the window-free rules, before and after the
// system colours change, and what the menu support makes of a real pop-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resources/resource_ids.h"
#include "shell/common/icon_bitmap.h"
#include "shell/common/menu_icon_support.h"
#include "shell/common/strip_colours.h"

namespace {

// Canvases start in this colour, so a pixel still holding it was not drawn.
constexpr COLORREF kSentinel = RGB(0x12, 0x34, 0x56);
// Same order as the StripSystemColours fields; used both to save and to set the colours.
constexpr int kButtonColours[] = {COLOR_BTNTEXT, COLOR_BTNSHADOW, COLOR_BTNFACE, COLOR_BTNHIGHLIGHT};

// COLORREF of a 32-bit DIB pixel (stored blue, green, red).
COLORREF FromDib(uint32_t pixel)
{
    // The bytes B,G,R read as 0x00RRGGBB; RGB puts red back in the low byte.
    return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

StripSystemColours CurrentColours()
{
    return StripSystemColours{GetSysColor(COLOR_BTNTEXT), GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNFACE),
                              GetSysColor(COLOR_BTNHIGHLIGHT)};
}

// A top-down 32-bit DIB section in a memory DC, filled with one colour.
class Canvas {
public:
    // The negative height makes the DIB top-down, so row y starts at bits_[y * width].
    Canvas(int width, int height, COLORREF fill) : width_(width), height_(height)
    {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        dc_ = CreateCompatibleDC(nullptr);
        bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0);
        old_ = SelectObject(dc_, bitmap_);
        HBRUSH brush = CreateSolidBrush(fill);
        RECT all{0, 0, width, height};
        FillRect(dc_, &all, brush);
        DeleteObject(brush);
    }
    ~Canvas()
    {
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    HDC Dc() const { return dc_; }
    COLORREF At(int x, int y) const
    {
        // Flushes batched GDI drawing so the DIB bits hold it before they are read.
        GdiFlush();
        return FromDib(bits_[y * width_ + x]);
    }

private:
    int width_, height_;
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ old_ = nullptr;
    uint32_t* bits_ = nullptr;
};

// The strip's pixels as drawn, before any colour mapping.
std::vector<COLORREF> DrawnStrip(int& width, int& height)
{
    // LR_CREATEDIBSECTION loads the bitmap without mapping its colours to the display.
    HBITMAP raw = static_cast<HBITMAP>(LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDB_MENU_ICONS),
                                                  IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    BITMAP info{};
    GetObjectA(raw, sizeof info, &info);
    width = info.bmWidth;
    height = info.bmHeight;
    // Copying into a 32-bit canvas makes every pixel readable as a COLORREF, whatever the
    // resource's depth.
    Canvas canvas(width, height, kSentinel);
    HDC source = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(source, raw);
    BitBlt(canvas.Dc(), 0, 0, width, height, source, 0, 0, SRCCOPY);
    SelectObject(source, old);
    DeleteDC(source);
    DeleteObject(raw);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.push_back(canvas.At(x, y));
    return pixels;
}

// Changes the button colours for one test and puts them back afterwards.
class StripColoursTest : public ::testing::Test {
protected:
    // SetSysColors changes the colours system-wide, so they are saved here and restored in
    // TearDown.
    void SetUp() override
    {
        for (int index : kButtonColours)
            saved_.push_back(GetSysColor(index));
    }
    void TearDown() override { SetColours(saved_); }

    static void SetColours(const std::vector<COLORREF>& colours)
    {
        SetSysColors(static_cast<int>(colours.size()), kButtonColours, colours.data());
    }

    // Every image drawn as it is and greyed, checked pixel by pixel against
    // the mapping and mask rules under the current colours.
    static void ExpectStripFollowsRules(const CIconBitmap& strip)
    {
        int width = 0;
        int height = 0;
        const std::vector<COLORREF> drawn = DrawnStrip(width, height);
        ASSERT_EQ(width, MENU_ICON_COUNT * MENU_ICON_SIZE);
        ASSERT_EQ(height, MENU_ICON_SIZE);
        const StripSystemColours colours = CurrentColours();
        // One pixel more on each side, for the greyed images' shifted copy.
        Canvas normal(width, height, kSentinel);
        // The greyed canvas is one pixel larger because the greyed drawing adds a copy shifted one
        // pixel right and down.
        Canvas greyed(width + 1, height + 1, kSentinel);
        for (int k = 0; k < strip.ImageCount(); ++k) {
            strip.DrawImage(normal.Dc(), k, k * MENU_ICON_SIZE, 0, false);
            strip.DrawImage(greyed.Dc(), k, k * MENU_ICON_SIZE, 0, true);
        }
        // A pixel is dark when it lies inside the strip and its mapped colour is not white in the
        // mask; pixels outside count as not dark.
        auto dark = [&](int x, int y) {
            if (x < 0 || y < 0 || x >= width || y >= height)
                return false;
            return !StripMaskIsWhite(MapStripColour(drawn[y * width + x], colours), colours);
        };
        int mismatches = 0;
        // Stops after five mismatches to keep the failure output short.
        for (int y = 0; y < height && mismatches < 5; ++y) {
            for (int x = 0; x < width && mismatches < 5; ++x) {
                const COLORREF expected = MapStripColour(drawn[y * width + x], colours);
                if (normal.At(x, y) != expected) {
                    ADD_FAILURE() << "colour at " << x << "," << y << ": " << std::hex << normal.At(x, y)
                                  << " expected " << expected;
                    ++mismatches;
                }
                // The shadow copy lies on top of the highlight copy.
                const COLORREF greyExpected = dark(x, y)           ? colours.buttonShadow
                                              : dark(x - 1, y - 1) ? colours.buttonHighlight
                                                                   : kSentinel;
                if (greyed.At(x, y) != greyExpected) {
                    ADD_FAILURE() << "greyed at " << x << "," << y << ": " << std::hex << greyed.At(x, y)
                                  << " expected " << greyExpected;
                    ++mismatches;
                }
            }
        }
    }

    std::vector<COLORREF> saved_;
};

TEST_F(StripColoursTest, StripAndMaskFollowTheSystemColoursAndTheirChange)
{
    // A scheme of black, two greys and white.
    SetColours({RGB(0, 0, 0), RGB(0x80, 0x80, 0x80), RGB(0xC0, 0xC0, 0xC0), RGB(0xFF, 0xFF, 0xFF)});
    CIconBitmap strip;
    ASSERT_TRUE(strip.Create(IDB_MENU_ICONS, MENU_ICON_SIZE));
    EXPECT_EQ(strip.ImageCount(), MENU_ICON_COUNT);
    ExpectStripFollowsRules(strip);

    // A scheme where each button colour differs from its grey.
    SetColours({RGB(0x80, 0, 0), RGB(0, 0x40, 0x40), RGB(0, 0xC0, 0), RGB(0xFF, 0xF0, 0xE0)});
    // Rebuild remaps the strip to the changed colours, which are then checked again.
    strip.Rebuild();
    ExpectStripFollowsRules(strip);
    Canvas canvas(MENU_ICON_SIZE, MENU_ICON_SIZE, kSentinel);
    strip.DrawImage(canvas.Dc(), 2, 0, 0, false);
    // The corner pixel of image 2 maps to button face, green in this scheme.
    EXPECT_EQ(canvas.At(0, 0), RGB(0, 0xC0, 0)) << "the corner of an image is button face";
}

TEST_F(StripColoursTest, ImagesOutsideTheStripDrawNothing)
{
    CIconBitmap strip;
    ASSERT_TRUE(strip.Create(IDB_MENU_ICONS, MENU_ICON_SIZE));
    Canvas canvas(MENU_ICON_SIZE, MENU_ICON_SIZE, kSentinel);
    // Indexes -1 and MENU_ICON_COUNT lie outside the strip, so nothing is drawn.
    strip.DrawImage(canvas.Dc(), -1, 0, 0, false);
    strip.DrawImage(canvas.Dc(), MENU_ICON_COUNT, 0, 0, true);
    EXPECT_EQ(canvas.At(8, 8), kSentinel);
    CIconBitmap missing;
    // Create fails for an unknown resource id, and drawing from the failed strip then draws
    // nothing.
    EXPECT_FALSE(missing.Create(4242, MENU_ICON_SIZE));
    missing.DrawImage(canvas.Dc(), 0, 0, 0, false);
    EXPECT_EQ(canvas.At(8, 8), kSentinel);
}

// ---- the menu support on a real pop-up ------------------------------------

class MenuSupportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(support_.CreateMenuIcons());
        menu_ = CreatePopupMenu();
        // Positions 0 to 5, with the separator at 2. The trailing comments give the image each
        // command maps to.
        AppendMenuA(menu_, MF_STRING, 33002, "Compare &Files\tCtrl+L");         // image 2
        AppendMenuA(menu_, MF_STRING | MF_GRAYED, 57607, "&Print...\tCtrl+P");  // image 26
        AppendMenuA(menu_, MF_SEPARATOR, 0, nullptr);
        AppendMenuA(menu_, MF_STRING | MF_CHECKED, 59392, "&Toolbar");  // check mark only
        AppendMenuA(menu_, MF_STRING, 33003, "&Other");                 // not in the table
        AppendMenuA(menu_, MF_STRING, 57665, "E&xit");                  // no picture
    }
    void TearDown() override { DestroyMenu(menu_); }

    MENUITEMINFOA Item(int position)
    {
        MENUITEMINFOA info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE | MIIM_DATA | MIIM_STATE | MIIM_ID;
        // TRUE selects the item by position.
        GetMenuItemInfoA(menu_, position, TRUE, &info);
        return info;
    }

    CMenuIconSupport support_;
    HMENU menu_ = nullptr;
};

TEST_F(MenuSupportTest, OpeningAPopupMakesTheTablesItemsOwnerDrawn)
{
    support_.OnInitMenuPopup(menu_, false);
    struct Case {
        int position;
        bool ownerDrawn;
        int image;
    };
    // The checked item gets image 0, the item missing from the table stays plain, and Exit is
    // owner-drawn with -1 for no picture.
    const Case cases[] = {{0, true, 2}, {1, true, 26}, {3, true, 0}, {4, false, 0}, {5, true, -1}};
    for (const auto& c : cases) {
        const MENUITEMINFOA info = Item(c.position);
        EXPECT_EQ((info.fType & MFT_OWNERDRAW) != 0, c.ownerDrawn) << c.position;
        if (c.ownerDrawn) {
            // The item data holds the image index.
            EXPECT_EQ(static_cast<int>(static_cast<INT_PTR>(info.dwItemData)), c.image) << c.position;
        }
    }
    EXPECT_TRUE(Item(1).fState & MFS_GRAYED) << "the state survives";
    EXPECT_TRUE(Item(3).fState & MFS_CHECKED);
    ASSERT_NE(support_.ItemText(33002), nullptr);
    // The text is kept per command id for owner-drawn items only.
    EXPECT_EQ(*support_.ItemText(33002), "Compare &Files\tCtrl+L");
    EXPECT_EQ(support_.ItemText(33003), nullptr);

    // A text that an update handler sets later is the one drawn.
    MENUITEMINFOA text{};
    text.cbSize = sizeof text;
    text.fMask = MIIM_STRING;
    std::string renamed = "Save To c:\\a.txt...";
    text.dwTypeData = renamed.data();
    SetMenuItemInfoA(menu_, 0, TRUE, &text);
    // Opening the pop-up again picks up the text set since, and the item stays owner-drawn.
    support_.OnInitMenuPopup(menu_, false);
    EXPECT_EQ(*support_.ItemText(33002), renamed);
    EXPECT_TRUE(Item(0).fType & MFT_OWNERDRAW);
}

TEST_F(MenuSupportTest, SystemMenusAreLeftAlone)
{
    // true marks a system menu. Its items stay plain, and OnMenuChar declines MF_SYSMENU.
    support_.OnInitMenuPopup(menu_, true);
    EXPECT_FALSE(Item(0).fType & MFT_OWNERDRAW);
    LRESULT result = 0;
    EXPECT_FALSE(support_.OnMenuChar('f', MF_SYSMENU, menu_, result));
}

TEST_F(MenuSupportTest, MnemonicsOfOwnerDrawnItemsRunOrAreIgnored)
{
    support_.OnInitMenuPopup(menu_, false);
    LRESULT result = 0;
    // 'X' matches E&xit at position 5 regardless of case, so the reply is MNC_EXECUTE with the
    // position in the low word. 'p' hits the greyed Print item and gets MNC_IGNORE, 'o' belongs to
    // the plain Other item, and 'z' matches nothing.
    ASSERT_TRUE(support_.OnMenuChar('X', MF_POPUP, menu_, result));
    EXPECT_EQ(HIWORD(result), MNC_EXECUTE);
    EXPECT_EQ(LOWORD(result), 5);
    ASSERT_TRUE(support_.OnMenuChar('p', MF_POPUP, menu_, result));
    EXPECT_EQ(HIWORD(result), MNC_IGNORE) << "Print is greyed";
    EXPECT_FALSE(support_.OnMenuChar('o', MF_POPUP, menu_, result)) << "a plain item is the system's";
    EXPECT_FALSE(support_.OnMenuChar('z', MF_POPUP, menu_, result));
}

TEST_F(MenuSupportTest, MeasuresAndDrawsItems)
{
    support_.OnInitMenuPopup(menu_, false);
    HWND window = GetDesktopWindow();
    MEASUREITEMSTRUCT measure{};
    measure.CtlType = ODT_MENU;
    measure.itemID = 33002;
    ASSERT_TRUE(support_.OnMeasureItem(window, measure));
    EXPECT_GT(measure.itemWidth, 38u + 40u) << "text plus room for the picture";
    EXPECT_GE(measure.itemHeight, 20u);
    // A table entry with no kept text gets a fixed size of 32 by 20.
    measure.itemID = 33048;  // in the table, but no text kept
    ASSERT_TRUE(support_.OnMeasureItem(window, measure));
    EXPECT_EQ(measure.itemWidth, 32u);
    EXPECT_EQ(measure.itemHeight, 20u);
    // Only menu items are measured.
    measure.CtlType = ODT_BUTTON;
    EXPECT_FALSE(support_.OnMeasureItem(window, measure));

    const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    Canvas canvas(200, 20, kSentinel);
    DRAWITEMSTRUCT draw{};
    draw.CtlType = ODT_MENU;
    draw.itemID = 33002;
    draw.itemAction = ODA_DRAWENTIRE;
    draw.itemState = ODS_SELECTED;
    draw.hDC = canvas.Dc();
    draw.rcItem = RECT{0, 0, 200, 20};
    draw.itemData = 2;
    ASSERT_TRUE(support_.OnDrawItem(draw));
    // Selection fills the item right of the image area with the highlight colour. The image area
    // has a raised frame, with highlight at (0,0) and shadow at (19,19).
    EXPECT_EQ(canvas.At(199, 10), highlight) << "selected: highlighted right of the image area";
    EXPECT_EQ(canvas.At(21, 1), highlight);
    EXPECT_EQ(canvas.At(0, 0), GetSysColor(COLOR_BTNHIGHLIGHT)) << "raised frame";
    EXPECT_EQ(canvas.At(19, 19), GetSysColor(COLOR_BTNSHADOW));

    // The picture beside it is the strip's image 2, greyed when disabled.
    Canvas expected(16, 16, kSentinel);
    // The picture sits at offset 2,2 inside the frame.
    support_.MenuIcons().DrawImage(expected.Dc(), 2, 0, 0, false);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(canvas.At(2 + x, 2 + y), expected.At(x, y)) << x << "," << y;

    Canvas greyedItem(200, 20, kSentinel);
    draw.hDC = greyedItem.Dc();
    draw.itemState = ODS_GRAYED;
    ASSERT_TRUE(support_.OnDrawItem(draw));
    // A greyed item's background is button face, not highlight.
    EXPECT_EQ(greyedItem.At(199, 10), GetSysColor(COLOR_BTNFACE));
    // Pre-filled with button face because greyed drawing leaves uncovered pixels alone; the extra
    // pixel holds the shifted copy.
    Canvas greyedImage(17, 17, GetSysColor(COLOR_BTNFACE));
    support_.MenuIcons().DrawImage(greyedImage.Dc(), 2, 0, 0, true);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(greyedItem.At(2 + x, 2 + y), greyedImage.At(x, y)) << x << "," << y;
}

}  // namespace
