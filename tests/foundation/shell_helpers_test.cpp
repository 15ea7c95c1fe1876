/*
 * Tests a group of small shell and GDI helpers against real system objects rather than fakes. Each
 * test builds what it needs from the system itself: message-only windows, a shortcut saved through
 * the shell's COM link object in a temporary folder, or a memory DC with a 32-bit top-down DIB
 * whose pixels are read straight from memory. Shortcut resolution is checked both inside and
 * outside a CoInitialize/CoUninitialize pair. The dotted line tests rely on InitDottedLines before
 * drawing and on ShutdownDottedLines in teardown, so no test leaves the tools behind for the next.
 */
#include <gtest/gtest.h>
#include <shlobj.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "foundation/dotted_line.h"
#include "foundation/file_time_text.h"
#include "foundation/shortcut.h"
#include "foundation/text_shortening.h"
#include "foundation/window_tree.h"

namespace {
// Builds a FILETIME for 12:00 on the given date, with minutes, seconds and milliseconds zero from
// the value-initialised struct; if the conversion fails, EXPECT_TRUE records the failure and a
// zeroed FILETIME is returned.
FILETIME FileTimeOf(WORD year, WORD month, WORD day)
{
    SYSTEMTIME parts{};
    parts.wYear = year;
    parts.wMonth = month;
    parts.wDay = day;
    parts.wHour = 12;
    FILETIME time{};
    EXPECT_TRUE(SystemTimeToFileTime(&parts, &time));
    return time;
}

// Without a display only message-only windows can be made; a child one has
// the message-only root as its parent.
HWND CreateMessageWindow()
{
    // With WS_CHILD the null menu argument is the child id 0, and HWND_MESSAGE puts the window
    // under the message-only root.
    return CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 10, 10, HWND_MESSAGE, nullptr, nullptr, nullptr);
}
}  // namespace

TEST(FormatFileTime, GivesTimeAndDate)
{
    // Only a length above two and a difference between two consecutive days are checked, so the
    // test holds under any locale's date and time format.
    const KxString day = FormatFileTime(FileTimeOf(2024, 3, 4));
    const KxString nextDay = FormatFileTime(FileTimeOf(2024, 3, 5));
    EXPECT_GT(day.Length(), 2u);
    EXPECT_NE(day, nextDay);
}

TEST(IsDescendantWindow, FollowsParents)
{
    const HWND child = CreateMessageWindow();
    const HWND other = CreateMessageWindow();
    ASSERT_NE(nullptr, child);
    ASSERT_NE(nullptr, other);
    // The message-only root is the parent found here, so it is one step above both test windows.
    const HWND parent = GetAncestor(child, GA_PARENT);
    ASSERT_NE(nullptr, parent);

    EXPECT_TRUE(IsDescendantWindow(parent, child));
    // A window counts as its own descendant.
    EXPECT_TRUE(IsDescendantWindow(child, child));
    EXPECT_FALSE(IsDescendantWindow(child, parent));
    // Two siblings under the same root are not descendants of each other.
    EXPECT_FALSE(IsDescendantWindow(other, child));
    // A null window on either side gives false.
    EXPECT_FALSE(IsDescendantWindow(nullptr, child));
    EXPECT_FALSE(IsDescendantWindow(parent, nullptr));
    DestroyWindow(child);
    DestroyWindow(other);
}

class ResolveShortcutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each run starts from an empty folder under the test temp directory; leftovers of an
        // earlier run are removed first.
        root_ = std::filesystem::path(::testing::TempDir()) / "lumaro_shortcut";
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        target_ = (root_ / "target.txt").string();
        // The target must exist, here with one byte in it, so the link points at a real file that
        // equivalent() can compare later.
        std::ofstream(target_) << "x";
    }
    void TearDown() override { std::filesystem::remove_all(root_); }

    // Saves a shortcut to target_ through the shell's own link object.
    void SaveShortcut(const std::filesystem::path& link)
    {
        IShellLinkA* shellLink = nullptr;
        // The caller must have initialised COM on this thread; an ASSERT failure here returns from
        // SaveShortcut only, and the test goes on.
        ASSERT_EQ(S_OK, CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                         reinterpret_cast<void**>(&shellLink)));
        IPersistFile* file = nullptr;
        EXPECT_EQ(S_OK, shellLink->SetPath(target_.c_str()));
        EXPECT_EQ(S_OK, shellLink->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)));
        if (file) {
            // IPersistFile::Save takes a wide path; TRUE makes the saved file the link object's
            // current file.
            EXPECT_EQ(S_OK, file->Save(link.wstring().c_str(), TRUE));
            file->Release();
        }
        shellLink->Release();
    }

    std::filesystem::path root_;
    std::string target_;
};

TEST_F(ResolveShortcutTest, OtherPathsComeBackUnchanged)
{
    const std::string missing = (root_ / "missing.lnk").string();
    ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr)));
    // The target itself, a .lnk path that doesn't exist, a directory and an empty string all come
    // back as given.
    for (const std::string& path : {target_, missing, root_.string(), std::string()})
        EXPECT_EQ(ResolveShortcut(path.c_str(), nullptr), path.c_str());
    // A null path gives an empty string.
    EXPECT_EQ(ResolveShortcut(nullptr, nullptr), "");
    CoUninitialize();
}

TEST_F(ResolveShortcutTest, ShortcutGivesItsTarget)
{
    ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr)));
    const std::filesystem::path link = root_ / "target.lnk";
    SaveShortcut(link);
    const KxString resolved = ResolveShortcut(link.string().c_str(), nullptr);
    // equivalent() compares file identity, so the resolved path may differ in form from target_;
    // it is printed on failure.
    EXPECT_TRUE(std::filesystem::equivalent(target_, resolved.c_str())) << resolved.c_str();
    CoUninitialize();

    // Without COM the link cannot be read.
    EXPECT_EQ(ResolveShortcut(link.string().c_str(), nullptr), link.string().c_str());
}

TEST(FitTextToWidthDc, FitsTheMeasuredText)
{
    // A memory DC with its default font is enough to measure text without a display.
    const HDC dc = CreateCompatibleDC(nullptr);
    ASSERT_NE(nullptr, dc);
    const char text[] = "C:\\Projects\\Lumaro\\folder_compare\\list.cpp";
    SIZE full{};
    // sizeof - 1 leaves out the terminating null.
    ASSERT_TRUE(GetTextExtentPoint32A(dc, text, sizeof(text) - 1, &full));
    // At exactly the measured width the text comes back unchanged.
    EXPECT_EQ(FitTextToWidth(dc, text, full.cx), text);

    const KxString fitted = FitTextToWidth(dc, text, full.cx / 2);
    SIZE extent{};
    ASSERT_TRUE(GetTextExtentPoint32A(dc, fitted.c_str(), static_cast<int>(fitted.Length()), &extent));
    EXPECT_LE(extent.cx, full.cx / 2);
    // The lower bound checks that fitting doesn't cut far more than needed: half the width must
    // keep more than a quarter of it.
    EXPECT_GT(extent.cx, full.cx / 4);
    EXPECT_NE(nullptr, std::strstr(fitted.c_str(), "..."));
    DeleteDC(dc);
}

// A 16 x 3 bitmap filled with a colour no line uses.
class DottedLineTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 16;
    static constexpr int kHeight = 3;
    static constexpr DWORD kBackground = 0x00336699;

    void SetUp() override
    {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = kWidth;
        info.bmiHeader.biHeight = -kHeight;  // top-down rows
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        dc_ = CreateCompatibleDC(nullptr);
        ASSERT_NE(nullptr, dc_);
        // pixels_ points into the DIB's own memory, so pixels are filled and read directly without
        // GetPixel.
        bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&pixels_), nullptr, 0);
        ASSERT_NE(nullptr, bitmap_);
        // The old bitmap is kept so teardown can select it back before the DIB is deleted, as a
        // bitmap still selected into a DC cannot be deleted.
        oldBitmap_ = SelectObject(dc_, bitmap_);
        std::fill(pixels_, pixels_ + kWidth * kHeight, kBackground);
    }
    void TearDown() override
    {
        // Releasing the dotted line tools after each test means every test starts without them.
        ShutdownDottedLines();
        SelectObject(dc_, oldBitmap_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }

    DWORD Pixel(int x, int y)
    {
        // GdiFlush makes pending GDI drawing reach the DIB memory before it is read.
        GdiFlush();
        // The top byte is masked off so only the colour is compared, whatever GDI leaves in it.
        return pixels_[y * kWidth + x] & 0x00FFFFFF;
    }

    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ oldBitmap_ = nullptr;
    DWORD* pixels_ = nullptr;
};

TEST_F(DottedLineTest, EveryOtherPixelOfTheLine)
{
    InitDottedLines();
    InitDottedLines();  // a second start-up keeps the first tools
    // A line along row 1 from x 0 to kWidth; the end point lies just outside the bitmap.
    DrawDottedLine(dc_, POINT{0, 1}, POINT{kWidth, 1});
    for (int x = 0; x + 1 < kWidth; ++x) {
        // Neighbours alternate between drawn and untouched whichever phase the dots start on, and
        // the rows above and below stay untouched.
        EXPECT_NE((Pixel(x, 1) == kBackground), (Pixel(x + 1, 1) == kBackground)) << "x " << x;
        EXPECT_EQ(kBackground, Pixel(x, 0));
        EXPECT_EQ(kBackground, Pixel(x, 2));
    }
    // Vertical, and the end point is left out as LineTo does.
    std::fill(pixels_, pixels_ + kWidth * kHeight, kBackground);
    DrawDottedLine(dc_, POINT{0, 0}, POINT{0, 2});
    EXPECT_NE((Pixel(0, 0) == kBackground), (Pixel(0, 1) == kBackground));
    EXPECT_EQ(kBackground, Pixel(0, 2));
}

TEST_F(DottedLineTest, NothingWithoutTheTools)
{
    // Drawing before any InitDottedLines, and again after a shutdown, must leave the whole row at
    // the background colour.
    DrawDottedLine(dc_, POINT{0, 1}, POINT{kWidth, 1});
    InitDottedLines();
    ShutdownDottedLines();
    DrawDottedLine(dc_, POINT{0, 1}, POINT{kWidth, 1});
    for (int x = 0; x < kWidth; ++x)
        EXPECT_EQ(kBackground, Pixel(x, 1)) << "x " << x;
}
