// The linking-lines window between the borders and the overview strip images.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "file_compare/lines_window.h"
#include "file_compare/overview_strip_bitmaps.h"
#include "options/settings_slots.h"
#include "tests/file_compare/windows/panel_test_window.h"

namespace {

// Bracket lines are painted in this colour through the LinkingLinesFgnd setting, so any pixel of
// exactly this value counts as a drawn line.
constexpr COLORREF kLinkColour = RGB(0, 0, 255);
constexpr COLORREF kMarkColour = RGB(255, 0, 0);

std::string Numbered(int lines, int changedLine)
{
    std::string text;
    for (int i = 0; i < lines; ++i)
        text += (i == changedLine ? "changed " : "line ") + std::to_string(i) + "\n";
    return text;
}

// The linking-lines window where the view puts it: in the 48-pixel gap
// between the borders, its top row level with the panels' first row.
struct LinesBetweenBorders {
    // The colour is stored before the window is created, so its first painting already uses it.
    explicit LinesBetweenBorders(PanelTestWindow& window) : lines(window)
    {
        window.Store().SetInteger(IntegerSlot::LinkingLinesFgnd, static_cast<int32_t>(kLinkColour));
        lines.Create(window.Frame());
        RECT panel;
        GetWindowRect(window.Panel(0)->Handle(), &panel);
        // Treating the RECT as two POINTs converts both corners from screen coordinates to the
        // frame's client coordinates in one call.
        MapWindowPoints(nullptr, window.Frame(), reinterpret_cast<POINT*>(&panel), 2);
        RECT border;
        GetWindowRect(window.Border(0)->Handle(), &border);
        MapWindowPoints(nullptr, window.Frame(), reinterpret_cast<POINT*>(&border), 2);
        // The window starts at the first border's right edge and takes the first panel's top and
        // height, so row y of the window is row y of either panel.
        MoveWindow(lines.Handle(), border.right, panel.top, 48, panel.bottom - panel.top, TRUE);
        // Painting happens here synchronously, so pixels can be read right after construction
        // without pumping messages.
        UpdateWindow(lines.Handle());
    }
    // Reads in the window's client coordinates through its own DC, so it sees what was painted
    // there.
    COLORREF Pixel(int x, int y) const
    {
        HDC dc = GetDC(lines.Handle());
        COLORREF colour = GetPixel(dc, x, y);
        ReleaseDC(lines.Handle(), dc);
        return colour;
    }
    // Scans every pixel of the client area with GetPixel, row by row, and counts exact matches.
    int Count(COLORREF colour) const
    {
        RECT client = lines.ClientRect();
        HDC dc = GetDC(lines.Handle());
        int count = 0;
        for (int y = 0; y < client.bottom; y += 1)
            for (int x = 0; x < client.right; ++x)
                count += GetPixel(dc, x, y) == colour;
        ReleaseDC(lines.Handle(), dc);
        return count;
    }
    CLinesWin lines;
};

}  // namespace

TEST(LinesWindow, DrawsTheBracketOfAVisibleChange)
{
    PanelTestWindow window;
    window.SetTexts(Numbered(40, 3), Numbered(40, 5));
    LinesBetweenBorders between(window);
    const int h = window.Panel(0)->LineHeight();

    // The first bracket's top arm runs along the changed block's first row.
    EXPECT_EQ(kLinkColour, between.Pixel(2, 3 * h));
    // The other end of the bracket sits near the right edge on row 5 * h, where the changed line
    // lies in the second text.
    EXPECT_EQ(kLinkColour, between.Pixel(45, 5 * h));
    // In the middle of the top row no bracket passes, so the window shows its button-face
    // background.
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), between.Pixel(24, 1));

    // A screenshot is written only when the environment variable names a folder.
    if (const char* folder = std::getenv("LUMARO_SCREENSHOT_DIR"))
        window.SaveScreenshot(std::string(folder) + "/lines_between_borders.bmp");
}

TEST(LinesWindow, PlainFaceWithoutDifferences)
{
    PanelTestWindow window;
    // The centre option is turned on, and even then identical texts must leave no pixel in the
    // link colour.
    window.Store().SetInteger(IntegerSlot::ShowLinkingCentre, 1);
    window.SetTexts(Numbered(40, -1), Numbered(40, -1));
    LinesBetweenBorders between(window);
    EXPECT_EQ(0, between.Count(kLinkColour));
    // Half-way down, where a centre line could appear, the face colour still shows.
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), between.Pixel(24, between.lines.ClientRect().bottom / 2));
}

TEST(OverviewStripBitmaps, ImagesOnlyWhenBothSidesHaveLines)
{
    PanelTestWindow window;
    // The hit tests below treat rows 41 through 440 of each placement as its track, and x = 3 and
    // x = 796 as points on the first and second strip.
    const OverviewStripPlacement placements[2] = {{1, 41, 400}, {794, 41, 400}};
    OverviewStripBitmaps strips;

    window.SetTexts(Numbered(10, 5), Numbered(10, -1));
    strips.Build(window.Frame(), window.Results(), placements, 16, kMarkColour);
    EXPECT_TRUE(strips.BothExist());

    // An empty first text leaves that side with no lines, so neither image is built.
    window.SetTexts("", Numbered(10, -1));
    strips.Build(window.Frame(), window.Results(), placements, 16, kMarkColour);
    EXPECT_FALSE(strips.BothExist());

    // With no results at all, Build leaves both images absent as well.
    strips.Build(window.Frame(), nullptr, placements, 16, kMarkColour);
    EXPECT_FALSE(strips.BothExist());
}

TEST(OverviewStripBitmaps, MarksAreDrawnAndClicksSpanTheWholeTrack)
{
    PanelTestWindow window;
    window.SetTexts(Numbered(10, 5), Numbered(10, -1));
    const OverviewStripPlacement placements[2] = {{1, 41, 400}, {794, 41, 400}};
    OverviewStripBitmaps strips;
    strips.Build(window.Frame(), window.Results(), placements, 16, kMarkColour);
    ASSERT_TRUE(strips.BothExist());

    // Ten lines of 16 rows fit the track: the image keeps that scale.
    HDC screen = GetDC(window.Frame());
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP canvas = CreateCompatibleBitmap(screen, 800, 600);
    HGDIOBJ old = SelectObject(memory, canvas);
    strips.Draw(memory);
    EXPECT_EQ(kMarkColour, GetPixel(memory, 3, 41 + 5 * 16 + 8));
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), GetPixel(memory, 3, 41 + 2 * 16));
    EXPECT_EQ(kMarkColour, GetPixel(memory, 796, 41 + 5 * 16));
    // The old bitmap goes back into the DC before the canvas is deleted, since a bitmap still
    // selected into a DC cannot be deleted.
    SelectObject(memory, old);
    DeleteObject(canvas);
    DeleteDC(memory);
    ReleaseDC(window.Frame(), screen);

    // Below the short image a click still maps over the whole track.
    auto click = strips.HitTest(POINT{3, 41 + 200}, window.Results());
    ASSERT_TRUE(click.has_value());
    EXPECT_EQ(0, click->side);
    EXPECT_EQ(5u, click->line);
    // Row 399 of 400 gives 399 * 10 / 400 = 9.975, which rounds down to the last line, 9.
    click = strips.HitTest(POINT{796, 41 + 399}, window.Results());
    ASSERT_TRUE(click.has_value());
    EXPECT_EQ(1, click->side);
    EXPECT_EQ(9u, click->line);
    // Row 400 is one past the track's end, so there is no hit.
    EXPECT_FALSE(strips.HitTest(POINT{3, 41 + 400}, window.Results()).has_value());
    EXPECT_FALSE(strips.HitTest(POINT{10, 100}, window.Results()).has_value());
}
