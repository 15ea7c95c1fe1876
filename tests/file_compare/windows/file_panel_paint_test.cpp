// What a file panel draws: the shared line height, the 1024-character cut of
// plain lines, the highlighted selection, the text of long lines where the
// caret counts it, and the merge boxes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "foundation/gdi_fonts.h"
#include "options/settings_slots.h"
#include "tests/file_compare/windows/panel_test_window.h"

namespace {

constexpr int kTextStart = 3 + 32;  // line numbers are on by default

// Pixels of the panel's client area inside `area` that are (or, with
// matching false, are not) the given colour.
int CountPixels(HWND window, const RECT& area, COLORREF colour, bool matching = true)
{
    HDC dc = GetDC(window);
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if ((GetPixel(dc, x, y) == colour) == matching)
                ++count;
    ReleaseDC(window, dc);
    return count;
}

int TextWidthIn(const char* fontDescription, const std::string& text)
{
    HDC dc = GetDC(nullptr);
    HFONT font = CreateFontFromDescription(dc, fontDescription, 100);
    HGDIOBJ old = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPointA(dc, text.data(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    DeleteObject(font);
    ReleaseDC(nullptr, dc);
    return size.cx;
}

void Repaint(CFilePanel& panel)
{
    InvalidateRect(panel.Handle(), nullptr, TRUE);
    UpdateWindow(panel.Handle());
    HideCaret(panel.Handle());
}

}  // namespace

TEST(FilePanelPaint, BothPanelsShareTheTallestStyleLineHeight)
{
    PanelTestWindow window;
    window.SetTexts("a\n", "a\n");
    EXPECT_GE(window.Panel(0)->LineHeight(), 15);
    EXPECT_EQ(window.Panel(0)->LineHeight(), window.Panel(1)->LineHeight());

    // Only the second file has inserted lines, yet both panels grow with the
    // inserted style's font.
    window.Store().SetString(StringSlot::InsertedFont, "-30,0,0,0,700,0,0,0,0,3,2,1,49,Courier New");
    window.SetTexts("a\n", "a\nb\n");
    EXPECT_GE(window.Panel(0)->LineHeight(), 30);
    EXPECT_EQ(window.Panel(0)->LineHeight(), window.Panel(1)->LineHeight());
    EXPECT_EQ(window.Panel(1)->DocumentHeight(), 2 * window.Panel(1)->LineHeight() + 1);
}

TEST(FilePanelPaint, NumberColumnWidensForLineNumbersOf10000AndMore)
{
    PanelTestWindow window;
    window.Store().SetInteger(IntegerSlot::ShowLineNumbers, 1);
    window.SetTexts("a\nb\n", "a\nc\n");
    EXPECT_EQ(window.Panel(0)->LineNumberWidth(), 32);
    EXPECT_EQ(window.Panel(1)->LineNumberWidth(), 32);

    // Only the second file has 12,000 lines: both panels widen alike.
    std::string many;
    for (int i = 0; i < 12000; ++i)
        many += "line\n";
    window.SetTexts("a\n", many);
    const int width = window.Panel(0)->LineNumberWidth();
    EXPECT_EQ(width, window.Panel(1)->LineNumberWidth());
    EXPECT_GT(width, 32);

    // A click just right of the number column lands in the text's first column.
    CFilePanel& second = *window.Panel(1);
    SendMessageA(second.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3 + width + 1, second.LineHeight() / 2));
    SendMessageA(second.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(3 + width + 1, second.LineHeight() / 2));
    EXPECT_EQ(second.CaretLine(), 0);
    EXPECT_EQ(second.CaretColumn(), 0);
}

TEST(FilePanelPaint, LongLineIsCutAt1024UnlessItHoldsTheFocusedSelection)
{
    // A narrow font brings character 1024 within the 5120-pixel plane.
    const char* narrow = "-8,3,0,0,400,0,0,0,0,3,2,1,49,Courier New";
    PanelTestWindow window;
    window.Store().SetString(StringSlot::UnchangedFont, narrow);
    const std::string line = std::string(1024, ' ') + std::string(600, 'X') + "\n";
    window.SetTexts(line, line);
    CFilePanel& focused = *window.Panel(0);
    CFilePanel& other = *window.Panel(1);

    const int cut = kTextStart + TextWidthIn(narrow, std::string(1024, ' '));
    const int position = cut - 40;
    ASSERT_LE(position + focused.ClientWidth(), 5120) << "the font is too wide to reach the cut";
    for (CFilePanel* panel : {&focused, &other})
        panel->OnHorizontalScroll(SB_THUMBPOSITION, position);
    ASSERT_EQ(focused.HorizontalPosition(), position);
    ASSERT_EQ(other.HorizontalPosition(), position);

    SetFocus(focused.Handle());
    PanelTestWindow::Pump();
    ASSERT_TRUE(focused.IsFocused());
    Repaint(focused);
    Repaint(other);

    // Right of the cut: the caret line of the focused panel is drawn in full,
    // the same line in the other panel stops at 1024 characters.
    const RECT beyondCut{50, 0, focused.ClientWidth() - 20, focused.LineHeight()};
    const COLORREF background = GetSysColor(COLOR_WINDOW);
    EXPECT_GT(CountPixels(focused.Handle(), beyondCut, background, false), 20);
    EXPECT_EQ(CountPixels(other.Handle(), beyondCut, background, false), 0);
}

// Far along a long line the text is drawn where the caret counts it: the
// caret after a marker of four Ms among spaces stands at the marker's end,
// in a fixed-pitch font and in a proportional one (inside its measured
// columns and far past them, where its columns are evenly spaced).
TEST(FilePanelPaint, FarAlongALongLineTheTextIsDrawnWhereTheCaretCountsIt)
{
    const struct {
        const char* font;
        size_t column;
    } cases[] = {
        {"-11,0,0,0,400,0,0,0,0,3,2,1,49,Courier New", 300000},
        {"-11,0,0,0,400,0,0,0,0,3,2,1,34,Arial", 300000},
        {"-11,0,0,0,400,0,0,0,0,3,2,1,34,Arial", 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.font) + " at " + std::to_string(c.column));
        PanelTestWindow window;
        window.Store().SetString(StringSlot::UnchangedFont, c.font);
        std::string line(400000, ' ');
        line.replace(c.column, 4, "MMMM");
        window.SetTexts(line + "\n", line + "\n");
        CFilePanel& panel = *window.Panel(0);
        SetFocus(panel.Handle());
        PanelTestWindow::Pump();
        ASSERT_TRUE(panel.IsFocused());
        const int afterMarker = static_cast<int>(c.column) + 4;
        panel.SetSelection(0, afterMarker, 0, afterMarker, true, true);
        // The caret went to the right edge; bring it to the middle (thumb
        // positions are taken as they come).
        panel.OnHorizontalScroll(SB_THUMBPOSITION, panel.HorizontalPosition() + panel.ClientWidth() / 2);
        Repaint(panel);

        POINT caret{};
        ASSERT_TRUE(GetCaretPos(&caret));
        ASSERT_GT(caret.x, 100);
        ASSERT_LT(caret.x + 50, panel.ClientWidth() - 14);
        const int h = panel.LineHeight();
        const COLORREF background = GetSysColor(COLOR_WINDOW);
        const RECT before{caret.x - 100, 0, caret.x - 50, h};
        const RECT marker{caret.x - 12, 0, caret.x, h};
        // Past the average advance a wide M reaches a little into the next column.
        const RECT after{caret.x + 12, 0, caret.x + 50, h};
        EXPECT_EQ(CountPixels(panel.Handle(), before, background, false), 0);
        EXPECT_GT(CountPixels(panel.Handle(), marker, background, false), 10);
        EXPECT_EQ(CountPixels(panel.Handle(), after, background, false), 0);
    }
}

TEST(FilePanelPaint, SelectionOfTheFocusedPanelIsHighlighted)
{
    PanelTestWindow window;
    window.SetTexts("hello world\n", "hello world\n");
    CFilePanel& panel = *window.Panel(0);
    SetFocus(panel.Handle());
    PanelTestWindow::Pump();
    ASSERT_TRUE(panel.IsFocused());
    panel.SetSelection(0, 0, 0, 5, false, false);
    Repaint(panel);

    const char* font = "-11,0,0,0,400,0,0,0,0,3,2,1,49,Courier New";
    const int selectedEnd = kTextStart + TextWidthIn(font, "hello");
    const int h = panel.LineHeight();
    const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    const RECT selected{kTextStart + 1, 1, selectedEnd - 2, h - 1};
    const int area = (selected.right - selected.left) * (selected.bottom - selected.top);
    // The highlight fills the selected characters' box, under the glyphs.
    EXPECT_GT(CountPixels(panel.Handle(), selected, highlight), area / 2);
    const RECT rest{selectedEnd + 2, 0, kTextStart + TextWidthIn(font, "hello world") + 10, 2 * h};
    EXPECT_EQ(CountPixels(panel.Handle(), rest, highlight), 0);

    // The same selection in a panel without the focus is not shown.
    CFilePanel& other = *window.Panel(1);
    other.SetSelection(0, 0, 0, 5, false, false);
    Repaint(other);
    EXPECT_EQ(CountPixels(other.Handle(), selected, highlight), 0);
}

TEST(FilePanelPaint, MergeBoxesOnlyForBlocksWithLinesOnTheSideAndTickedWhenChosen)
{
    PanelTestWindow window;
    // Blocks: "a" unchanged, then "b" and "c" removed: no line of it on the second side.
    window.SetTexts("a\nb\nc\n", "a\n");
    const int h = window.Panel(0)->LineHeight();
    for (int side = 0; side < 2; ++side)
        Repaint(*window.Panel(side));

    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    const COLORREF ink = GetSysColor(COLOR_BTNTEXT);
    auto boxLeftEdge = [&](int side, int line) {
        const int top = line * h + (h - 13) / 2;
        const int left = window.Panel(side)->ClientWidth() - 14;
        return RECT{left, top + 1, left + 1, top + 12};
    };
    auto boxInside = [&](int side, int line) {
        const int top = line * h + (h - 13) / 2;
        const int left = window.Panel(side)->ClientWidth() - 14;
        return RECT{left + 2, top + 2, left + 11, top + 11};
    };
    // The first file's boxes: the unchanged block (chosen by default) and the removed block.
    EXPECT_EQ(CountPixels(window.Panel(0)->Handle(), boxLeftEdge(0, 0), shadow), 11);
    EXPECT_EQ(CountPixels(window.Panel(0)->Handle(), boxLeftEdge(0, 1), shadow), 11);
    EXPECT_GT(CountPixels(window.Panel(0)->Handle(), boxInside(0, 0), ink), 10);
    // The second file: a box, not ticked, for the unchanged block only.
    EXPECT_EQ(CountPixels(window.Panel(1)->Handle(), boxLeftEdge(1, 0), shadow), 11);
    EXPECT_EQ(CountPixels(window.Panel(1)->Handle(), boxInside(1, 0), ink), 0);
    EXPECT_EQ(CountPixels(window.Panel(1)->Handle(), boxLeftEdge(1, 1), shadow), 0);

    // Choosing the second side's block ticks its box at once.
    window.MergeSelection().sides[1][0] = 1;
    window.Panel(1)->RedrawMergeOverlay();
    EXPECT_GT(CountPixels(window.Panel(1)->Handle(), boxInside(1, 0), ink), 10);
}

TEST(FilePanelPaint, SampleComparisonShowsEveryLineState)
{
    PanelTestWindow window(900, 420);
    const std::string first =
        "int main()\r\n{\r\n\tint a = 1;\r\n\tint b = 2;\r\n\treturn a;\r\n}\r\n"
        "// removed one\r\n// removed two\r\nlast line\r\n";
    const std::string second =
        "int main()\r\n{\r\n\t// inserted\r\n\tint a = 1;\r\n\tint b = 3;\r\n\treturn a;\r\n}\r\n"
        "last line\r\n";
    window.SetTexts(first, second);
    for (int side = 0; side < 2; ++side)
        Repaint(*window.Panel(side));

    // Line numbers stand left of the text; tabs push the text right.
    const int h = window.Panel(0)->LineHeight();
    const COLORREF background = GetSysColor(COLOR_WINDOW);
    EXPECT_GT(CountPixels(window.Panel(0)->Handle(), RECT{3, 0, 30, h}, background, false), 0);
    EXPECT_EQ(CountPixels(window.Panel(0)->Handle(), RECT{kTextStart, 2 * h + 2, kTextStart + 40, 3 * h - 2},
                          background, false),
              0);
    if (const char* path = std::getenv("LUMARO_PANEL_SCREENSHOT")) {
        EXPECT_TRUE(window.SaveScreenshot(path));
    }
}
