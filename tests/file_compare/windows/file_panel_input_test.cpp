// A file panel's caret, selection, keys, mouse, merge boxes and focus, driven
// by the messages a user's actions send.
#include <gtest/gtest.h>

#include <string>

#include "framework/window.h"
#include "options/settings_slots.h"
#include "tests/file_compare/windows/panel_test_window.h"

namespace {

// Holds Shift and Ctrl as GetKeyState will see them while the key is sent.
void PressKey(HWND window, WPARAM key, bool shift = false, bool control = false)
{
    // Every entry starts at zero, so any key not set below reads as up; 0x80 is the high bit that
    // GetKeyState reports as pressed, and both the generic and the left-hand codes are set so
    // either kind of query sees the key held.
    BYTE keys[256] = {};
    if (shift)
        keys[VK_SHIFT] = keys[VK_LSHIFT] = 0x80;
    if (control)
        keys[VK_CONTROL] = keys[VK_LCONTROL] = 0x80;
    // SetKeyboardState replaces this thread's key state, and SendMessageA runs the panel's handler
    // synchronously on the same thread, so the handler reads exactly this state.
    SetKeyboardState(keys);
    // An lParam of 1 is a repeat count of one with no other flags.
    SendMessageA(window, WM_KEYDOWN, key, 1);
    // Clearing the state afterwards keeps a held Shift or Ctrl from reaching the next key or click
    // of the same test.
    BYTE released[256] = {};
    SetKeyboardState(released);
}

// Like PressKey, but for mouse messages: Shift is set both in the key state and in the wParam
// flags, and x and y are client coordinates packed by MAKELPARAM.
void Click(HWND window, UINT message, int x, int y, bool shift = false)
{
    BYTE keys[256] = {};
    if (shift)
        keys[VK_SHIFT] = keys[VK_LSHIFT] = 0x80;
    SetKeyboardState(keys);
    // MK_LBUTTON is sent even with WM_LBUTTONUP and WM_MOUSEMOVE, exactly as the tests pass them.
    SendMessageA(window, message, MK_LBUTTON | (shift ? MK_SHIFT : 0), MAKELPARAM(x, y));
    BYTE released[256] = {};
    SetKeyboardState(released);
}

std::string Lines(int count, const char* prefix)
{
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += prefix + std::to_string(i) + "\n";
    return text;
}

}  // namespace

TEST(FilePanelInput, ControlPageDownVisitsEveryBlockAndStopsAtTheLast)
{
    PanelTestWindow window;
    // Blocks: a | b/X | c d | e/Y
    window.SetTexts("a\nb\nc\nd\ne\n", "a\nX\nc\nd\nY\n");
    // Four blocks: "a" unchanged, b against X changed, "c d" unchanged, e against Y changed.
    ASSERT_EQ(window.Results()->GetBlockCount(), 4u);
    CFilePanel& panel = *window.Panel(0);
    SetFocus(panel.Handle());
    // Each Ctrl+PageDown puts the caret on the next block's first line (b at 1, c at 2, e at 4);
    // the fourth press finds no later block and stays at 4.
    const int expectedLines[] = {1, 2, 4, 4};
    for (int expected : expectedLines) {
        PressKey(panel.Handle(), VK_NEXT, false, true);
        EXPECT_EQ(panel.CaretLine(), expected);
        EXPECT_FALSE(panel.HasSelection());
    }
    PressKey(panel.Handle(), VK_PRIOR, false, true);
    EXPECT_EQ(panel.CaretLine(), 2);
}

TEST(FilePanelInput, ShiftHoldsTheAnchorWhileTheCaretMoves)
{
    PanelTestWindow window;
    window.SetTexts("one\ntwo\nthree\n", "one\ntwo\nthree\n");
    CFilePanel& panel = *window.Panel(1);
    SetFocus(panel.Handle());
    PressKey(panel.Handle(), VK_RIGHT);
    PressKey(panel.Handle(), VK_DOWN, true);
    PressKey(panel.Handle(), VK_END, true);
    EXPECT_EQ(panel.AnchorLine(), 0);
    EXPECT_EQ(panel.AnchorColumn(), 1);
    EXPECT_EQ(panel.CaretLine(), 1);
    EXPECT_EQ(panel.CaretColumn(), 3);
    EXPECT_EQ(WindowText(window.LineNumberField(1)), "2");
    // Ctrl+Home goes to the first line and drops the selection.
    PressKey(panel.Handle(), VK_HOME, false, true);
    EXPECT_FALSE(panel.HasSelection());
    EXPECT_EQ(panel.CaretLine(), 0);
}

TEST(FilePanelInput, LineNumberFieldsShowTheirPanelsCaretLineThroughNewResults)
{
    PanelTestWindow window;
    // Without results there is no caret line to show.
    EXPECT_EQ(WindowText(window.LineNumberField(0)), "");
    EXPECT_EQ(WindowText(window.LineNumberField(1)), "");

    window.SetTexts("a\nb\nc\nd\n", "a\nb\nc\nd\n");
    EXPECT_EQ(WindowText(window.LineNumberField(0)), "1");
    EXPECT_EQ(WindowText(window.LineNumberField(1)), "1");

    // A panel placed by the other one (linking, focus loss) shows it too.
    CFilePanel& second = *window.Panel(1);
    SetFocus(second.Handle());
    PressKey(second.Handle(), VK_DOWN);
    PressKey(second.Handle(), VK_DOWN);
    EXPECT_EQ(WindowText(window.LineNumberField(1)), "3");
    // PlaceCaretQuietly is called on the first panel directly, not through a key, yet its field
    // still follows: line index 3 shows as "4".
    window.Panel(0)->PlaceCaretQuietly(3);
    EXPECT_EQ(WindowText(window.LineNumberField(0)), "4");

    // New results start both fields again; no results leave them empty.
    window.SetTexts("x\ny\n", "x\ny\n");
    EXPECT_EQ(WindowText(window.LineNumberField(0)), "1");
    EXPECT_EQ(WindowText(window.LineNumberField(1)), "1");
    window.ClearResults();
    EXPECT_EQ(WindowText(window.LineNumberField(0)), "");
    EXPECT_EQ(WindowText(window.LineNumberField(1)), "");
}

TEST(FilePanelInput, ClicksOnMergeBoxesChooseSides)
{
    PanelTestWindow window;
    window.Store().SetInteger(IntegerSlot::EnableMerging, 1);
    window.SetTexts("a\nb\nc\n", "a\nX\nc\n");
    ASSERT_EQ(window.Results()->GetBlockCount(), 3u);
    // sides is indexed [side][block]; block 1 is b against X, and it starts chosen on the first
    // side only.
    std::vector<uint8_t>* sides = window.MergeSelection().sides;
    ASSERT_EQ(sides[0][1], 1);
    ASSERT_EQ(sides[1][1], 0);

    // The second block's box: the right edge of its first line.
    CFilePanel& second = *window.Panel(1);
    const int boxX = second.ClientWidth() - 7;
    const int boxY = second.LineHeight() * 1 - second.VerticalPosition() + 5;
    Click(second.Handle(), WM_LBUTTONDOWN, boxX, boxY);
    Click(second.Handle(), WM_LBUTTONUP, boxX, boxY);
    EXPECT_EQ(sides[1][1], 1) << "an empty box selects this side";
    EXPECT_EQ(sides[0][1], 0) << "and clears the other";
    EXPECT_TRUE(window.idleHandlers.empty()) << "a box click starts no drag";

    Click(second.Handle(), WM_LBUTTONDOWN, boxX, boxY);
    Click(second.Handle(), WM_LBUTTONUP, boxX, boxY);
    EXPECT_EQ(sides[1][1], 0) << "a ticked box moves the tick to the other side";
    EXPECT_EQ(sides[0][1], 1);

    // With Shift the first side, already ticked, is left as it is while this side flips from 0 to
    // 1.
    Click(second.Handle(), WM_LBUTTONDOWN, boxX, boxY, true);
    Click(second.Handle(), WM_LBUTTONUP, boxX, boxY, true);
    EXPECT_EQ(sides[1][1], 1) << "Shift flips only this side";
    EXPECT_EQ(sides[0][1], 1);
}

TEST(FilePanelInput, SpaceTogglesTheCaretBlockEvenWithoutMerging)
{
    PanelTestWindow window;
    window.SetTexts("a\nb\nc\n", "a\nX\nc\n");
    CFilePanel& first = *window.Panel(0);
    SetFocus(first.Handle());
    PressKey(first.Handle(), VK_DOWN);
    // Down puts the caret in block 1; Space then moves that block's tick from the first side to
    // the second, as a click on a ticked box does.
    PressKey(first.Handle(), VK_SPACE);
    EXPECT_EQ(window.MergeSelection().sides[0][1], 0);
    EXPECT_EQ(window.MergeSelection().sides[1][1], 1);
}

TEST(FilePanelInput, LosingTheFocusMovesTheOtherCaretProportionally)
{
    PanelTestWindow window;
    // Blocks: a | 1..9 against x y w | z
    window.SetTexts("a\n" + Lines(9, "") + "z\n", "a\nx\ny\nw\nz\n");
    ASSERT_EQ(window.Results()->GetBlockCount(), 3u);
    CFilePanel& first = *window.Panel(0);
    CFilePanel& second = *window.Panel(1);
    SetFocus(first.Handle());
    EXPECT_EQ(window.activeSide, 0);
    first.SetSelection(5, 0, 5, 0, false, false);
    // Kept to show the focus change moves the second caret without scrolling the second panel.
    const int secondPosition = second.VerticalPosition();

    SetFocus(second.Handle());
    // Line 5 is half way from the block's first line (1) to its last (9):
    // half way from 1 to 3 on the other side.
    EXPECT_EQ(second.CaretLine(), 2);
    EXPECT_EQ(second.AnchorLine(), 2);
    EXPECT_EQ(second.CaretColumn(), 0);
    EXPECT_EQ(second.VerticalPosition(), secondPosition);
    EXPECT_EQ(window.activeSide, 1);
    EXPECT_FALSE(first.IsFocused());
    EXPECT_TRUE(second.IsFocused());
}

TEST(FilePanelInput, GoToLineCentresTheLineAndKeepsTheFieldSelection)
{
    PanelTestWindow window;
    window.SetTexts(Lines(300, "line "), Lines(300, "line "));
    CFilePanel& panel = *window.Panel(0);
    HWND field = window.LineNumberField(0);
    // A selection inside the field is set first, so the check below shows GoToLine rewrites the
    // text but keeps the selected range 1 to 3.
    SetWindowTextA(field, "1234");
    SendMessageA(field, EM_SETSEL, 1, 3);

    panel.GoToLine(150);
    const int h = panel.LineHeight();
    EXPECT_EQ(panel.VerticalPosition(), 150 * h + h / 2 - panel.ClientHeight() / 2);
    EXPECT_EQ(panel.CaretLine(), 150);
    EXPECT_EQ(panel.CaretColumn(), 0);
    EXPECT_FALSE(panel.HasSelection());
    // Line index 150 is shown counted from 1.
    EXPECT_EQ(WindowText(field), "151");
    DWORD start = 0;
    DWORD end = 0;
    SendMessageA(field, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 1u);
    EXPECT_EQ(end, 3u);
}

TEST(FilePanelInput, DraggingRegistersWithTheTickerUntilTheButtonIsReleased)
{
    PanelTestWindow window;
    window.SetTexts("first line\nsecond line\nthird line\n", "first line\nsecond line\nthird line\n");
    CFilePanel& panel = *window.Panel(0);
    const int h = panel.LineHeight();

    // A press at x 1 on the first line takes the focus, captures the mouse and registers the panel
    // as the only idle handler.
    Click(panel.Handle(), WM_LBUTTONDOWN, 1, h / 2);
    EXPECT_EQ(GetFocus(), panel.Handle());
    EXPECT_EQ(GetCapture(), panel.Handle());
    ASSERT_EQ(window.idleHandlers.size(), 1u);
    EXPECT_EQ(window.idleHandlers[0], static_cast<IdleHandler*>(&panel));
    EXPECT_FALSE(panel.OnIdleTick()) << "the pointer is inside: keep ticking";

    // x 400 lies past the end of "third line", so the caret column is that line's length, 10.
    Click(panel.Handle(), WM_MOUSEMOVE, 400, 2 * h + h / 2);
    EXPECT_EQ(panel.AnchorLine(), 0);
    EXPECT_EQ(panel.AnchorColumn(), 0);
    EXPECT_EQ(panel.CaretLine(), 2);
    EXPECT_EQ(panel.CaretColumn(), 10) << "past the end of the line: after its last character";

    Click(panel.Handle(), WM_LBUTTONUP, 400, 2 * h + h / 2);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_TRUE(window.idleHandlers.empty());
    EXPECT_TRUE(panel.OnIdleTick()) << "without the capture the ticker drops the panel";
}

TEST(FilePanelInput, HoldingThePointerBelowThePanelKeepsExtendingTheSelection)
{
    PanelTestWindow window;
    window.SetTexts(Lines(300, "line "), Lines(300, "line "));
    CFilePanel& panel = *window.Panel(0);
    const int h = panel.LineHeight();
    Click(panel.Handle(), WM_LBUTTONDOWN, 50, h / 2);
    // Three lines below the client area, converted to screen coordinates because SetCursorPos
    // takes those.
    POINT below{50, panel.ClientHeight() + 3 * h};
    ClientToScreen(panel.Handle(), &below);
    SetCursorPos(below.x, below.y);

    // Each tick with the pointer below the panel scrolls down and moves the caret; false means the
    // panel wants more ticks.
    EXPECT_FALSE(panel.OnIdleTick());
    EXPECT_FALSE(panel.OnIdleTick());
    EXPECT_GT(panel.VerticalPosition(), 0);
    EXPECT_EQ(panel.AnchorLine(), 0);
    EXPECT_GT(panel.CaretLine(), panel.ClientHeight() / h);
    EXPECT_LT(panel.CaretLine() * h, panel.VerticalPosition() + panel.ClientHeight()) << "the caret is in view";
    Click(panel.Handle(), WM_LBUTTONUP, 50, h / 2);
}

TEST(FilePanelInput, ControlArrowsScrollWithoutMovingTheCaret)
{
    PanelTestWindow window;
    window.SetTexts(Lines(300, "line "), Lines(300, "line "));
    CFilePanel& panel = *window.Panel(0);
    SetFocus(panel.Handle());
    PressKey(panel.Handle(), VK_DOWN, false, true);
    PressKey(panel.Handle(), VK_DOWN, false, true);
    PressKey(panel.Handle(), VK_RIGHT, false, true);
    // Each Ctrl+Down scrolls 8 pixels and Ctrl+Right 8 pixels: two steps down give 16, one step
    // right gives 8.
    EXPECT_EQ(panel.VerticalPosition(), 16);
    EXPECT_EQ(panel.HorizontalPosition(), 8);
    PressKey(panel.Handle(), VK_UP, false, true);
    PressKey(panel.Handle(), VK_LEFT, false, true);
    PressKey(panel.Handle(), VK_LEFT, false, true);
    // One Ctrl+Up takes 16 back to 8; the second Ctrl+Left would go below 0 and stops there.
    EXPECT_EQ(panel.VerticalPosition(), 8);
    EXPECT_EQ(panel.HorizontalPosition(), 0);
    EXPECT_EQ(panel.CaretLine(), 0);
    EXPECT_EQ(panel.CaretColumn(), 0);
}

TEST(FilePanelInput, AnEmptyFileIgnoresKeys)
{
    PanelTestWindow window;
    window.SetTexts("", "a\nb\n");
    CFilePanel& panel = *window.Panel(0);
    SetFocus(panel.Handle());
    // Each key is pressed plain and again with Shift and Ctrl held, covering moves, selections and
    // block jumps.
    const WPARAM keys[] = {VK_DOWN, VK_END, VK_RIGHT, VK_NEXT};
    for (WPARAM key : keys) {
        PressKey(panel.Handle(), key);
        PressKey(panel.Handle(), key, true, true);
    }
    EXPECT_EQ(panel.CaretLine(), 0);
    EXPECT_EQ(panel.CaretColumn(), 0);
    EXPECT_FALSE(panel.HasSelection());
    // With no lines there is no block to move to, so MoveToBlock reports failure.
    EXPECT_FALSE(panel.MoveToBlock(1, false, true));
}

// Pixels of the highlight colour among the first line's first 56 text columns.
int HighlightedPixels(PanelTestWindow& window, CFilePanel& panel)
{
    // Pump runs pending paint messages so the pixels read below are the current drawing.
    PanelTestWindow::Pump();
    // Text starts 3 pixels in, or 35 with line numbers shown (3 plus the 32-pixel number column);
    // x runs over the 56 pixel columns from textLeft + 1 up to textLeft + 56.
    const int textLeft = window.Store().GetInteger(IntegerSlot::ShowLineNumbers) ? 35 : 3;
    HDC dc = GetDC(panel.Handle());
    int highlighted = 0;
    for (int y = 0; y < panel.LineHeight(); ++y) {
        for (int x = textLeft + 1; x < textLeft + 57; ++x)
            highlighted += GetPixel(dc, x, y) == GetSysColor(COLOR_HIGHLIGHT);
    }
    ReleaseDC(panel.Handle(), dc);
    return highlighted;
}

TEST(FilePanelInput, TheSelectionIsHighlightedOnlyWhileItAndTheFocusLast)
{
    PanelTestWindow window;
    window.SetTexts("alpha beta gamma\nsecond line\n", "alpha beta gamma\nother line\n");
    CFilePanel& panel = *window.Panel(0);
    SetFocus(panel.Handle());
    // Anchor at (0, 0) and caret at (1, 6) select the whole first line, so every one of its
    // sampled pixels can be highlight.
    panel.SetSelection(0, 0, 1, 6, true, false);
    // Much of the text is on the highlight colour (glyphs and their smoothed
    // edges cover the rest).
    EXPECT_GT(HighlightedPixels(window, panel), panel.LineHeight() * 56 / 4);

    // A field, not the other panel: leaving that would move this panel's caret.
    SetFocus(window.LineNumberField(0));
    EXPECT_EQ(HighlightedPixels(window, panel), 0) << "no highlight without the focus";
    SetFocus(panel.Handle());
    EXPECT_GT(HighlightedPixels(window, panel), 0) << "the focus brings it back";

    panel.SetSelection(1, 0, 1, 0, false, false);
    EXPECT_EQ(HighlightedPixels(window, panel), 0) << "the line left the selection and was repainted";
}

TEST(FilePanelInput, TheArrowShowsOverMergeBoxes)
{
    PanelTestWindow window;
    window.Store().SetInteger(IntegerSlot::EnableMerging, 1);
    window.SetTexts("a\nb\n", "a\nc\n");
    CFilePanel& panel = *window.Panel(0);
    // Seven pixels in from the right edge and five pixels down: inside the first line's merge box.
    POINT box{panel.ClientWidth() - 7, 5};
    ClientToScreen(panel.Handle(), &box);
    SetCursorPos(box.x, box.y);
    // A true result from WM_SETCURSOR means the panel set the cursor itself, here the arrow over
    // the box.
    EXPECT_TRUE(SendMessageA(panel.Handle(), WM_SETCURSOR, reinterpret_cast<WPARAM>(panel.Handle()),
                             MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)));
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_ARROW));

    // x 40 is past the 35-pixel text start, over the text, where the I-beam is expected.
    POINT text{40, 5};
    ClientToScreen(panel.Handle(), &text);
    SetCursorPos(text.x, text.y);
    SendMessageA(panel.Handle(), WM_SETCURSOR, reinterpret_cast<WPARAM>(panel.Handle()),
                 MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_IBEAM));
}
