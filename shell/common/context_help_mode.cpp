/*
 * Runs a modal "What's This?" help mode for a frame: it captures the mouse with the help cursor
 * and pumps messages itself until a click, a key or a command answers, then shows a pop-up or
 * opens a topic. A click is described as a HelpModeHit, holding the area and the chain of windows
 * from the one under the pointer up to the frame, and HelpModeAnswerFor decides the answer; an
 * answer that opens a menu opens it and keeps the mode going. F1 is dispatched to the focused
 * window after the command under the pointer is stored in g_tracking, where ContextHelpModeHelp
 * reads it while handling the help request and marks it answered. g_tracking.frame is set only
 * while RunContextHelpMode runs, so the mode cannot be entered twice.
 */
#include "shell/common/context_help_mode.h"

#include <commctrl.h>

#include <cstring>

#include "framework/frame_window.h"
#include "shell/common/context_help.h"
#include "shell/common/help_ids.h"
#include "shell/common/help_mode_target.h"
#include "shell/common/help_popup_window.h"

namespace {

// The property stores a pointer to the table, not a copy, so the table must outlive the property.
constexpr char kChildTableProperty[] = "Lumaro.ChildHelpTable";

struct Tracking {
    HWND frame = nullptr;
    std::uint32_t command = 0;
    bool f1Pressed = false;  // F1 went down while the mode ran
    bool answered = false;   // and its help request was answered
};
Tracking g_tracking;

bool HasClass(HWND window, const char* name)
{
    char className[64] = "";
    GetClassNameA(window, className, sizeof className);
    return std::strcmp(className, name) == 0;
}

// TB_HITTEST takes client coordinates and gives a negative index away from any button; such
// points, and separators, give command 0.
std::uint32_t ToolBarCommandAt(HWND bar, POINT screenPoint)
{
    POINT client = screenPoint;
    ScreenToClient(bar, &client);
    const int index = static_cast<int>(SendMessageA(bar, TB_HITTEST, 0, reinterpret_cast<LPARAM>(&client)));
    TBBUTTON button{};
    if (index < 0 || !SendMessageA(bar, TB_GETBUTTON, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&button)))
        return 0;
    if (button.fsStyle & BTNS_SEP)
        return 0;
    return static_cast<std::uint32_t>(button.idCommand);
}

// A toolbar is checked first, then a control id that CommandShowingBar names, then a frame window
// of the framework, whose topic comes from its resource id; any window can also carry a child help
// table.
HelpModeWindow DescribeWindow(HWND window, POINT screenPoint)
{
    HelpModeWindow described;
    described.controlId = GetDlgCtrlID(window);
    if (HasClass(window, TOOLBARCLASSNAMEA)) {
        described.kind = HelpModeWindow::Kind::ToolBar;
        described.command = ToolBarCommandAt(window, screenPoint);
    } else if (CommandShowingBar(described.controlId)) {
        described.kind = HelpModeWindow::Kind::ControlBar;
    } else if (auto* frame = dynamic_cast<FrameWindow*>(Window::FromHandle(window))) {
        described.kind = HelpModeWindow::Kind::Frame;
        described.topic = help_ids::ForDialog(frame->ResourceId());
    }
    described.childTable = static_cast<const ContextHelpTable*>(GetPropA(window, kChildTableProperty));
    return described;
}

HelpModeHit DescribeHit(HWND frame, std::uint32_t frameTopic, POINT screenPoint)
{
    HelpModeHit hit;
    hit.frameTopic = frameTopic;
    HWND window = WindowFromPoint(screenPoint);
    // A point over another program's window, or over nothing, gives a hit with only frameTopic
    // set.
    if (!window || GetAncestor(window, GA_ROOT) != frame)
        return hit;
    hit.area = HelpModeHit::Area::Client;
    if (window == frame) {
        // Each coordinate is cut to 16 bits, which keeps negative screen coordinates, to pack the
        // point the way WM_NCHITTEST takes it.
        const LPARAM point = MAKELPARAM(static_cast<WORD>(screenPoint.x), static_cast<WORD>(screenPoint.y));
        switch (SendMessageA(frame, WM_NCHITTEST, 0, point)) {
        case HTCLIENT: break;
        case HTMENU: hit.area = HelpModeHit::Area::Menu; break;
        case HTSYSMENU: hit.area = HelpModeHit::Area::SystemMenu; break;
        default: hit.area = HelpModeHit::Area::NonClient; break;
        }
    }
    // The chain runs from the innermost window outwards and leaves out the frame itself, so a
    // point on the frame alone gives an empty chain.
    for (HWND w = window; w && w != frame; w = GetParent(w))
        hit.windows.push_back(DescribeWindow(w, screenPoint));
    return hit;
}

// The command under the pointer, for F1 while the mode runs.
std::uint32_t CommandUnder(HWND frame, POINT screenPoint)
{
    HWND window = WindowFromPoint(screenPoint);
    if (!window || GetAncestor(window, GA_ROOT) != frame || !HasClass(window, TOOLBARCLASSNAMEA))
        return 0;
    return ToolBarCommandAt(window, screenPoint);
}

bool IsMouseMessage(UINT message)
{
    return (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
           (message >= WM_NCMOUSEMOVE && message <= WM_NCXBUTTONDBLCLK);
}

// Only left-button presses end a click; right and middle buttons do nothing in the mode.
bool IsButtonDown(UINT message)
{
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_NCLBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_NCLBUTTONDBLCLK: return true;
    default: return false;
    }
}

// Gives the window under the pointer its own cursor back.
void RestoreCursor()
{
    POINT point{};
    GetCursorPos(&point);
    HWND under = WindowFromPoint(point);
    if (!under)
        return;
    const LPARAM where = MAKELPARAM(static_cast<WORD>(point.x), static_cast<WORD>(point.y));
    const auto hitTest = static_cast<WORD>(SendMessageA(under, WM_NCHITTEST, 0, where));
    // A WM_SETCURSOR as for a mouse move lets the window under the pointer set its own cursor at
    // once, instead of the help cursor staying until the pointer moves.
    SendMessageA(under, WM_SETCURSOR, reinterpret_cast<WPARAM>(under), MAKELPARAM(hitTest, WM_MOUSEMOVE));
}

class ModeLoop {
public:
    ModeLoop(HWND frame, std::uint32_t frameTopic)
        : frame_(frame), frameTopic_(frameTopic), cursor_(LoadCursorA(nullptr, IDC_HELP))
    {}

    // Runs until the mode ends; what the user asked about, and where.
    HelpModeAnswer Run(POINT& where)
    {
        Capture();
        MSG message;
        // The mode also ends when the frame is destroyed or disabled.
        while (IsWindow(frame_) && IsWindowEnabled(frame_)) {
            const BOOL got = GetMessageA(&message, nullptr, 0, 0);
            if (got == -1)
                break;
            if (got == 0) {
                // The program's loop ends the program.
                PostQuitMessage(static_cast<int>(message.wParam));
                break;
            }
            where = message.pt;
            bool done = false;
            HelpModeAnswer answer = Take(message, done);
            if (done)
                return answer;
        }
        return {};
    }

private:
    void Capture()
    {
        SetCapture(frame_);
        SetCursor(cursor_);
    }

    HelpModeAnswer Take(MSG& message, bool& done)
    {
        // Cases that return end the mode; those that break are decided after the switch.
        done = true;
        if (IsMouseMessage(message.message))
            return TakeMouse(message, done);
        switch (message.message) {
        case WM_KEYDOWN:
            // Escape ends the mode with a default-constructed answer.
            if (message.wParam == VK_ESCAPE)
                return {};
            if (message.wParam == VK_F1 && !(GetKeyState(VK_SHIFT) & 0x8000)) {
                // The focused window answers, knowing the command under the
                // cursor. The request comes with the key going down or (under
                // Wine) with it coming up.
                g_tracking.f1Pressed = true;
                g_tracking.command = CommandUnder(frame_, message.pt);
                TranslateMessage(&message);
                DispatchMessageA(&message);
                // The mode ends here only if the help request was answered while dispatching;
                // otherwise the F1 key-up ends it. Other key presses, and F1 with Shift, go
                // nowhere.
                done = g_tracking.answered;
                return {};
            }
            break;
        case WM_KEYUP:
            // F1 coming up after going down in the mode ends it, whether or not its request was
            // answered.
            if (message.wParam == VK_F1 && g_tracking.f1Pressed)
                return {};
            break;
        case WM_SYSKEYDOWN:
        case WM_SYSKEYUP:
        case WM_SYSCHAR:
            // Alt opens the menus from the keyboard; their items then ask.
            TranslateMessage(&message);
            DispatchMessageA(&message);
            break;
        case WM_CHAR:
        case WM_DEADCHAR: break;
        case WM_COMMAND:
            // A menu item chosen while the mode runs asks about its command.
            if (message.hwnd == frame_ && HIWORD(message.wParam) == 0 && message.lParam == 0)
                return HelpModeAnswerForCommand(LOWORD(message.wParam));
            DispatchMessageA(&message);
            break;
        case WM_SYSCOMMAND:
            // An item of a system menu: help on the frame rather than its act.
            return {HelpModeAnswer::Action::Topic, frameTopic_};
        default: DispatchMessageA(&message); break;
        }
        // Another program took the activation: the mode ends with it, so
        // that no help cursor waits there for a click that never comes.
        done = HelpShown() || g_tracking.answered || !GetActiveWindow();
        return {};
    }

    HelpModeAnswer TakeMouse(const MSG& message, bool& done)
    {
        // Mouse messages keep the mode going unless a click answers.
        done = false;
        // Another window may have taken the capture; the mode takes it back.
        if (GetCapture() != frame_)
            Capture();
        if (message.message == WM_MOUSEMOVE || message.message == WM_NCMOUSEMOVE) {
            SetCursor(cursor_);
            return {};
        }
        if (!IsButtonDown(message.message))
            return {};
        const HelpModeHit hit = DescribeHit(frame_, frameTopic_, message.pt);
        HelpModeAnswer answer = HelpModeAnswerFor(hit);
        if (answer.action != HelpModeAnswer::Action::OpenMenu) {
            done = true;
            return answer;
        }
        // The menu runs its own loop; an item chosen in it comes back as a
        // command, F1 on an item shows its pop-up at once.
        ReleaseCapture();
        const LPARAM point = MAKELPARAM(static_cast<WORD>(message.pt.x), static_cast<WORD>(message.pt.y));
        const WPARAM area = hit.area == HelpModeHit::Area::SystemMenu ? HTSYSMENU : HTMENU;
        // A non-client press on the menu bar or system menu lets the frame open that menu;
        // SendMessageA returns when the menu closes.
        SendMessageA(frame_, WM_NCLBUTTONDOWN, area, point);
        // Help shown from the menu, or a frame that is gone, ends the mode; otherwise the capture
        // is taken again and the mode goes on.
        done = HelpShown() || !IsWindow(frame_);
        if (!done)
            Capture();
        return {};
    }

    static bool HelpShown() { return CurrentHelpPopupWindow() != nullptr; }

    HWND frame_;
    std::uint32_t frameTopic_;
    HCURSOR cursor_;
};

}  // namespace

void RunContextHelpMode(HWND frame, std::uint32_t frameTopic)
{
    if (g_tracking.frame || !frame || !IsWindow(frame))
        return;
    // A pop-up from before would take the click for itself.
    CloseHelpPopupWindow();
    // F1 starts as neither pressed nor answered, with no command.
    g_tracking = Tracking{frame, 0};
    POINT where{};
    HelpModeAnswer answer = ModeLoop(frame, frameTopic).Run(where);
    // Cleared before the answer is shown, so the help it opens sees no mode running.
    g_tracking = Tracking{};
    if (GetCapture() == frame)
        ReleaseCapture();
    RestoreCursor();
    // The frame can be destroyed while the loop runs; then nothing is shown.
    if (!IsWindow(frame))
        return;
    switch (answer.action) {
    case HelpModeAnswer::Action::Popup: ShowHelpPopup(frame, answer.helpId, where); break;
    case HelpModeAnswer::Action::Topic: OpenHelpTopic(frame, answer.helpId); break;
    case HelpModeAnswer::Action::Leave:
    case HelpModeAnswer::Action::OpenMenu: break;
    }
}

HWND ContextHelpTrackingFrame()
{
    return g_tracking.frame;
}

std::uint32_t TrackedHelpCommand()
{
    return g_tracking.command;
}

bool ContextHelpModeHelp(HWND window)
{
    if (!g_tracking.frame || !window || GetAncestor(window, GA_ROOT) != g_tracking.frame)
        return false;
    // Once the mode runs for this frame, requests before F1, and any after the first answer, are
    // swallowed.
    if (!g_tracking.f1Pressed || g_tracking.answered)
        return true;
    g_tracking.answered = true;
    // The request counts as answered even without a toolbar command; false then lets the caller
    // give its usual help.
    if (!g_tracking.command)
        return false;
    POINT point{};
    GetCursorPos(&point);
    ShowHelpPopup(window, help_ids::ForCommand(g_tracking.command), point);
    return true;
}

void SetChildHelpTable(HWND window, const ContextHelpTable* table)
{
    // SetPropA takes a non-const handle; the table is only stored and read back, never changed.
    if (table)
        SetPropA(window, kChildTableProperty, const_cast<ContextHelpTable*>(table));
    else
        RemovePropA(window, kChildTableProperty);
}
