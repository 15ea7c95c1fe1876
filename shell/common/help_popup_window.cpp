/*
 * Shows at most one borderless-text pop-up near a screen point, sized to its word-wrapped text and
 * placed by PlaceHelpPopup inside the work area of the monitor nearest that point.
 * ShowHelpPopupWindow closes any earlier pop-up, registers the class once, measures the text with
 * the same font and format that Paint later uses, creates the window with the text as its window
 * text, and installs a keyboard and a mouse hook on the calling thread. The hooks and the window
 * procedure only post WM_CLOSE. WM_DESTROY clears g_popup and removes both hooks, so the globals
 * describe the current pop-up or nothing.
 */
#include "shell/common/help_popup_window.h"

#include "shell/common/help_popup_placement.h"

namespace {

constexpr char kPopupClass[] = "Lumaro::HelpPopupClass";
// Width in pixels at which TextSize wraps the text; the client area is the measured text plus a
// margin on every side.
constexpr int kTextWidth = 320;
// Used twice: Show adds it on each side of the measured text, and Paint insets the drawing
// rectangle by it, so the wrapped lines match.
constexpr int kMargin = 8;

// The pop-up on screen, or null; the hooks act only while it is set, and WM_DESTROY resets it
// together with both hooks.
HWND g_popup = nullptr;
HHOOK g_keyboardHook = nullptr;
HHOOK g_mouseHook = nullptr;

HFONT PopupFont()
{
    // Built on the first call and kept for the process, so measuring and painting always use the
    // same font.
    static HFONT font = [] {
        NONCLIENTMETRICSA metrics{};
        metrics.cbSize = sizeof metrics;
        if (SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
            return CreateFontIndirectA(&metrics.lfMessageFont);
        return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    }();
    return font;
}

std::string WindowText(HWND window)
{
    // The buffer has one extra byte for the terminator GetWindowTextA writes; resize then drops
    // it. For empty text the length is 0 and the result is empty.
    int length = GetWindowTextLengthA(window);
    std::string text(static_cast<size_t>(length) + 1, '\0');
    GetWindowTextA(window, text.data(), length + 1);
    text.resize(static_cast<size_t>(length));
    return text;
}

// Shared by TextSize and Paint: if the two formats differed, the measured size would not fit the
// drawn lines.
constexpr UINT kTextFormat = DT_LEFT | DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS;

void Paint(HWND window)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    RECT client;
    GetClientRect(window, &client);
    // No class background brush is set, so this fill paints the whole client area in the tooltip
    // colours.
    FillRect(dc, &client, GetSysColorBrush(COLOR_INFOBK));
    HGDIOBJ oldFont = SelectObject(dc, PopupFont());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_INFOTEXT));
    // The same rectangle the text was measured into, offset by the margin.
    RECT text{client.left + kMargin, client.top + kMargin, client.right - kMargin, client.bottom - kMargin};
    std::string content = WindowText(window);
    DrawTextA(dc, content.c_str(), static_cast<int>(content.size()), &text, kTextFormat);
    SelectObject(dc, oldFont);
    EndPaint(window, &paint);
}

// Both handles are reset, so a second call does nothing.
void Unhook()
{
    if (g_keyboardHook)
        UnhookWindowsHookEx(g_keyboardHook);
    if (g_mouseHook)
        UnhookWindowsHookEx(g_mouseHook);
    g_keyboardHook = g_mouseHook = nullptr;
}

// The key that dismisses the pop-up goes no further: Escape would otherwise
// also answer the message box under it.
LRESULT CALLBACK KeyboardHook(int code, WPARAM wParam, LPARAM lParam)
{
    // F1 passes: it is the key that asked for this pop-up (a menu takes it
    // off the queue only after its help is shown), and pressed again it asks
    // for help anew.
    const bool keyDown = (static_cast<DWORD>(lParam) & 0x80000000u) == 0;
    // Bit 31 of lParam is 0 for a press, so releases, including that of the dismissing key, pass
    // on to the next hook; returning 1 drops the press.
    if (code == HC_ACTION && keyDown && wParam != VK_F1 && g_popup) {
        PostMessageA(g_popup, WM_CLOSE, 0, 0);
        return 1;
    }
    return CallNextHookEx(g_keyboardHook, code, wParam, lParam);
}

// A click anywhere dismisses the pop-up and still does what it does.
LRESULT CALLBACK MouseHook(int code, WPARAM wParam, LPARAM lParam)
{
    // The click is not eaten: the close is only posted and the message goes on through
    // CallNextHookEx.
    if (code == HC_ACTION && g_popup) {
        switch (wParam) {
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_NCLBUTTONDOWN:
        case WM_NCRBUTTONDOWN:
        case WM_NCMBUTTONDOWN: PostMessageA(g_popup, WM_CLOSE, 0, 0); break;
        default: break;
        }
    }
    return CallNextHookEx(g_mouseHook, code, wParam, lParam);
}

LRESULT CALLBACK PopupProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: Paint(window); return 0;
    // Clicking the pop-up leaves the activation on the window that has it.
    case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_LBUTTONDOWN:
    // Input that reaches the pop-up itself also closes it; posting lets this message finish before
    // the window is destroyed.
    case WM_RBUTTONDOWN: PostMessageA(window, WM_CLOSE, 0, 0); return 0;
    case WM_DESTROY:
        // Only the current pop-up clears the globals, so the destruction of an older window cannot
        // unhook a newer one.
        if (g_popup == window) {
            g_popup = nullptr;
            Unhook();
        }
        break;
    default: break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

bool RegisterPopupClass()
{
    // Registered once per process; a class left by an earlier registration counts as success. A
    // failure is cached as well and not retried.
    static bool registered = [] {
        WNDCLASSA windowClass{};
        // CS_DROPSHADOW gives the shadow; CS_SAVEBITS lets the system restore what lay beneath
        // when the pop-up goes.
        windowClass.style = CS_DROPSHADOW | CS_SAVEBITS;
        windowClass.lpfnWndProc = PopupProc;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
        windowClass.lpszClassName = kPopupClass;
        return RegisterClassA(&windowClass) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
    }();
    return registered;
}

SIZE TextSize(const std::string& text)
{
    // A screen DC with the pop-up font selected, so the measurement matches the font Paint uses.
    HDC dc = GetDC(nullptr);
    HGDIOBJ oldFont = SelectObject(dc, PopupFont());
    // DT_CALCRECT keeps the width and grows the bottom: three wrapped lines of 16 pixels give a
    // height of 48.
    RECT bounds{0, 0, kTextWidth, 0};
    DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &bounds, kTextFormat | DT_CALCRECT);
    SelectObject(dc, oldFont);
    ReleaseDC(nullptr, dc);
    return SIZE{bounds.right - bounds.left, bounds.bottom - bounds.top};
}

// Falls back to the primary screen's size when the monitor information cannot be read.
PopupBox WorkAreaAt(POINT point)
{
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (GetMonitorInfoA(MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST), &monitor))
        return PopupBox{monitor.rcWork.left, monitor.rcWork.top, monitor.rcWork.right, monitor.rcWork.bottom};
    return PopupBox{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

}  // namespace

HWND ShowHelpPopupWindow(HWND owner, const std::string& text, POINT screenPoint)
{
    // Closing first keeps a single pop-up; its WM_DESTROY also removes the old hooks before new
    // ones are set.
    CloseHelpPopupWindow();
    if (!RegisterPopupClass())
        return nullptr;
    const DWORD style = WS_POPUP | WS_BORDER;
    const DWORD extendedStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE;
    SIZE textSize = TextSize(text);
    // Client size is the text plus two margins: text of 320 by 48 gives 336 by 64, which
    // AdjustWindowRectEx then grows by the border.
    RECT frame{0, 0, textSize.cx + 2 * kMargin, textSize.cy + 2 * kMargin};
    AdjustWindowRectEx(&frame, style, FALSE, extendedStyle);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    // Only the left and top of the returned box are used; the size stays the computed width and
    // height.
    PopupBox place = PlaceHelpPopup(screenPoint.x, screenPoint.y, width, height, WorkAreaAt(screenPoint));
    // The text becomes the window text, and Paint reads it back on every WM_PAINT.
    g_popup = CreateWindowExA(extendedStyle, kPopupClass, text.c_str(), style, place.left, place.top, width, height,
                              owner, nullptr, GetModuleHandleA(nullptr), nullptr);
    if (!g_popup)
        return nullptr;
    // The pop-up never takes the activation: a modal message box under it
    // would take it straight back. Keys and clicks on this thread dismiss it.
    g_keyboardHook = SetWindowsHookExA(WH_KEYBOARD, KeyboardHook, nullptr, GetCurrentThreadId());
    // Both hooks watch only this thread's input, which is why the pop-up can stay inactive and
    // still be dismissed.
    g_mouseHook = SetWindowsHookExA(WH_MOUSE, MouseHook, nullptr, GetCurrentThreadId());
    // Shown through SetWindowPos with SWP_NOACTIVATE, so showing it moves no focus.
    SetWindowPos(g_popup, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    return g_popup;
}

HWND CurrentHelpPopupWindow()
{
    return g_popup;
}

void CloseHelpPopupWindow()
{
    // DestroyWindow sends WM_DESTROY, which clears g_popup and unhooks; the line after clears
    // g_popup even when the handle is no longer a window.
    if (g_popup && IsWindow(g_popup))
        DestroyWindow(g_popup);
    g_popup = nullptr;
}
