// Copying a file panel's selection to the clipboard.
#include <gtest/gtest.h>

#include <string>

#include "foundation/file_text_glyphs.h"
#include "options/settings_slots.h"
#include "resources/resource_ids.h"
#include "tests/file_compare/windows/panel_test_window.h"

namespace {

std::string ClipboardText()
{
    std::string text;
    // Marker strings tell a failed open from a clipboard with no text in that format.
    if (!OpenClipboard(nullptr))
        return "<not opened>";
    if (HANDLE data = GetClipboardData(CF_TEXT)) {
        text = static_cast<const char*>(GlobalLock(data));
        GlobalUnlock(data);
    } else {
        text = "<none>";
    }
    CloseClipboard();
    return text;
}

std::wstring ClipboardUnicodeText()
{
    std::wstring text;
    if (!OpenClipboard(nullptr))
        return L"<not opened>";
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        text = static_cast<const wchar_t*>(GlobalLock(data));
        GlobalUnlock(data);
    } else {
        text = L"<none>";
    }
    CloseClipboard();
    return text;
}

// After SetClipboardData the clipboard owns the block, so it is not freed here.
void PutText(HWND owner, const char* text)
{
    ASSERT_TRUE(OpenClipboard(owner));
    EmptyClipboard();
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, strlen(text) + 1);
    strcpy(static_cast<char*>(GlobalLock(block)), text);
    GlobalUnlock(block);
    SetClipboardData(CF_TEXT, block);
    CloseClipboard();
}

void PressControl(HWND window, WPARAM key)
{
    BYTE keys[256] = {};
    // 0x80 is the key-down bit, so the panel sees Control held while handling WM_KEYDOWN.
    keys[VK_CONTROL] = keys[VK_LCONTROL] = 0x80;
    SetKeyboardState(keys);
    SendMessageA(window, WM_KEYDOWN, key, 1);
    BYTE released[256] = {};
    // Clears the keyboard state so later keys in the test do not see Control still held.
    SetKeyboardState(released);
}

struct CopyCase {
    int anchorLine, anchorColumn, caretLine, caretColumn;
    const char* expected;
};

}  // namespace

TEST(FilePanelClipboard, CopiesTheSelectionWithoutTerminatorsInBothFormats)
{
    PanelTestWindow window;
    // With HideCRLF off, the terminators count as selectable columns.
    window.Store().SetInteger(IntegerSlot::HideCRLF, 0);
    window.SetTexts("alpha\r\nbeta\r\ngamma\n", "alpha\r\nbeta\r\ngamma\n");
    CFilePanel& panel = *window.Panel(0);
    const CopyCase cases[] = {
        {0, 2, 2, 3, "pha\r\nbeta\r\ngam"},
        {2, 3, 0, 2, "pha\r\nbeta\r\ngam"},  // caret before the anchor
        {0, 0, 0, 7, "alpha"},               // the caret past the CR LF copies no terminator
        {1, 6, 2, 0, "\r\n"},                // from a line's end to the next line's start
    };
    for (const CopyCase& c : cases) {
        panel.SetSelection(c.anchorLine, c.anchorColumn, c.caretLine, c.caretColumn, false, false);
        PressControl(panel.Handle(), 'C');
        EXPECT_EQ(ClipboardText(), c.expected);
        const std::string expected = c.expected;
        // The Unicode copy is the same ASCII text widened one char per character.
        EXPECT_EQ(ClipboardUnicodeText(), std::wstring(expected.begin(), expected.end()));
    }
    // No message box was raised by any copy.
    EXPECT_TRUE(window.messages.empty());
}

// The program's code page is UTF-8 (as this test program's manifest makes
// it too); bytes of a file keep the characters the system's own code page
// gives them, the ones the panel shows.
TEST(FilePanelClipboard, BytesOutsideAsciiKeepTheirCharacters)
{
    ASSERT_EQ(GetACP(), static_cast<UINT>(CP_UTF8));
    PanelTestWindow window;
    window.SetTexts("caf\xE9 \x80\n", "x\n");
    CFilePanel& panel = *window.Panel(0);
    panel.SetSelection(0, 0, 0, 6, false, false);
    PressControl(panel.Handle(), 'C');
    // Each byte maps to one UTF-16 unit, so six bytes give six characters.
    EXPECT_EQ(ClipboardUnicodeText(), FileTextGlyphs("caf\xE9 \x80", 6));
    EXPECT_EQ(ClipboardUnicodeText().size(), 6u);
}

TEST(FilePanelClipboard, ControlInsertCopiesToo)
{
    PanelTestWindow window;
    window.SetTexts("one two\n", "one two\n");
    CFilePanel& panel = *window.Panel(1);
    panel.SetSelection(0, 4, 0, 7, false, false);
    PressControl(panel.Handle(), VK_INSERT);
    EXPECT_EQ(ClipboardText(), "two");
}

TEST(FilePanelClipboard, ABusyClipboardIsReportedAndLeftAlone)
{
    PanelTestWindow window;
    window.SetTexts("one two\n", "one two\n");
    PutText(window.Frame(), "kept");
    CFilePanel& panel = *window.Panel(0);
    panel.SetSelection(0, 0, 0, 3, false, false);

    // Holding the clipboard open from the frame makes the panel's Copy fail to open it.
    ASSERT_TRUE(OpenClipboard(window.Frame()));
    panel.Copy();
    CloseClipboard();
    ASSERT_EQ(window.messages.size(), 1u);
    EXPECT_EQ(window.messages[0], "Can't open clipboard. Another application probably has it open at the moment.");
    EXPECT_EQ(ClipboardText(), "kept");

    // Once the clipboard is closed, Copy works, so the failed attempt left it closed.
    panel.Copy();
    EXPECT_EQ(ClipboardText(), "one") << "the failed attempt left the clipboard closed";
}

// An empty file, or a file with nothing selected: Ctrl+C keeps what the
// clipboard held.
TEST(FilePanelClipboard, NothingSelectedLeavesTheClipboardAlone)
{
    for (const char* first : {"", "a\nb\n"}) {
        PanelTestWindow window;
        window.SetTexts(first, "a\n");
        PutText(window.Frame(), "kept");
        // Both Ctrl+C and a direct Copy are tried, and neither may touch the clipboard or report
        // anything.
        PressControl(window.Panel(0)->Handle(), 'C');
        window.Panel(0)->Copy();
        EXPECT_EQ(ClipboardText(), "kept") << "first file \"" << first << "\"";
        EXPECT_TRUE(window.messages.empty());
    }
}
