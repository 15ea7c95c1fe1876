/*
 * Wraps the common status bar control as a control bar at the bottom of a frame. Pane 0 is the
 * message pane, and pane i from 1 up shows paneIds_[i - 1]; MeasurePanes sizes those panes from
 * fixed widths or their resource strings, and LayOutPanes turns the widths into right edges so the
 * message pane takes the rest. Texts are cached in paneTexts_ to skip repeated updates, and
 * UpdateCommandStates refreshes the panes from the lock keys and the command route.
 */
#include "framework/status_bar.h"

#include <commctrl.h>

#include <algorithm>

#include "foundation/ui_text.h"
#include "framework/frame_window.h"
#include "framework/resource_text.h"

namespace {

// Room around a pane's text: the sunken edge and a little air on each side.
int PaneMargin()
{
    // With a 2-pixel edge this gives 2 * 2 + 6 = 10 pixels.
    return 2 * GetSystemMetrics(SM_CXEDGE) + 2 * 3;
}

std::string KeyStateText(UINT paneId, int virtualKey, const char* fallback)
{
    // The low bit of GetKeyState is the key's toggle state; when it is off the pane shows nothing.
    if (!(GetKeyState(virtualKey) & 1))
        return {};
    std::string text = LoadResourceText(paneId);
    return text.empty() ? fallback : text;
}

}  // namespace

StatusBar::StatusBar() : ControlBar(kBarId, BarSide::Bottom) {}

bool StatusBar::Create(FrameWindow& frame, const std::vector<UINT>& paneIds)
{
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);

    paneIds_ = paneIds;
    paneTexts_.assign(PaneCount(), std::string());
    // Created first with the control's own sizing, so that it takes the
    // height its font needs; from then on the frame places it.
    if (!Window::Create(0, STATUSCLASSNAMEA, "", WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP, 0, 0, 0, 0, frame.Handle(),
                        reinterpret_cast<HMENU>(static_cast<UINT_PTR>(Id()))))
        return false;
    RECT rect{};
    GetWindowRect(Handle(), &rect);
    // The height is read once, from the control's own sizing, and CalcFixedLayout reports it.
    height_ = rect.bottom - rect.top;
    // From here the control no longer moves or sizes itself; the frame's layout places it.
    SetWindowLongPtrA(Handle(), GWL_STYLE, GetWindowLongPtrA(Handle(), GWL_STYLE) | CCS_NOPARENTALIGN | CCS_NORESIZE);

    MeasurePanes();
    LayOutPanes();
    SetMessageText(std::string());

    const auto& bars = frame.ControlBars();
    // Registered with the frame only once, even if Create runs again.
    if (std::find(bars.begin(), bars.end(), this) == bars.end())
        frame.AddControlBar(this);
    frame.SetStatusBar(this);
    frame.RecalcLayout();
    return true;
}

void StatusBar::SetPaneWidth(int index, int pixels)
{
    // The message pane, index 0, cannot be fixed; index 1 stores into fixedWidths_[0].
    if (index < 1 || index >= PaneCount())
        return;
    fixedWidths_.resize(paneIds_.size(), 0);
    fixedWidths_[index - 1] = pixels;
    MeasurePanes();
    LayOutPanes();
}

void StatusBar::MeasurePanes()
{
    // Measured panes start from the margin and add their text width; a fixed width replaces it,
    // margin included.
    paneWidths_.assign(paneIds_.size(), PaneMargin());
    fixedWidths_.resize(paneIds_.size(), 0);
    for (size_t i = 0; i < paneIds_.size(); ++i) {
        if (fixedWidths_[i] > 0)
            paneWidths_[i] = fixedWidths_[i];
    }
    HDC dc = GetDC(Handle());
    if (!dc)
        return;
    HFONT font = reinterpret_cast<HFONT>(SendMessageA(Handle(), WM_GETFONT, 0, 0));
    if (!font)
        font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    HGDIOBJ oldFont = SelectObject(dc, font);
    for (size_t i = 0; i < paneIds_.size(); ++i) {
        if (fixedWidths_[i] > 0)
            continue;
        std::string text = LoadResourceText(paneIds_[i]);
        SIZE extent{};
        const std::wstring wide = UiText(text);
        // A missing resource string or failed measurement leaves just the margin.
        if (!wide.empty() && GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &extent))
            paneWidths_[i] += extent.cx;
    }
    SelectObject(dc, oldFont);
    ReleaseDC(Handle(), dc);
}

void StatusBar::LayOutPanes()
{
    if (!Handle())
        return;
    const int count = PaneCount();
    int borders[3] = {0, 0, 0};  // horizontal, vertical, between panes
    SendMessageA(Handle(), SB_GETBORDERS, 0, reinterpret_cast<LPARAM>(borders));
    const bool grip = (GetWindowLongPtrA(Handle(), GWL_STYLE) & SBARS_SIZEGRIP) != 0;

    // Right edges, laid from the right: the fixed panes keep their widths,
    // the message pane takes the rest; the grip sits in the last pane.
    std::vector<int> rightEdges(count, -1);
    // Widths 50 and 60, a 500-pixel client, 2 between panes and a 17-pixel grip give edges {369,
    // 421, -1}: the last pane keeps -1 to reach the right edge and also holds the grip.
    int x = ClientRect().right;
    for (int i = count - 1; i >= 1; --i) {
        if (i != count - 1)
            rightEdges[i] = x;
        x -= paneWidths_[i - 1] + borders[2];
        if (i == count - 1 && grip)
            x -= GetSystemMetrics(SM_CXVSCROLL);
    }
    // With only the message pane its edge stays -1, so it spans the whole bar.
    if (count > 1)
        rightEdges[0] = std::max(0, x);
    SendMessageA(Handle(), SB_SETPARTS, count, reinterpret_cast<LPARAM>(rightEdges.data()));
}

int StatusBar::PaneIndex(UINT paneId) const
{
    for (size_t i = 0; i < paneIds_.size(); ++i) {
        if (paneIds_[i] == paneId)
            return static_cast<int>(i) + 1;
    }
    return -1;
}

int StatusBar::PaneWidth(int index) const
{
    RECT rect{};
    if (!Handle() || !SendMessageA(Handle(), SB_GETRECT, index, reinterpret_cast<LPARAM>(&rect)))
        return 0;
    return rect.right - rect.left;
}

void StatusBar::SetMessageText(const std::string& text)
{
    // An empty message shows the idle prompt string instead.
    SetPaneText(0, text.empty() ? LoadResourceText(kIdlePromptString) : text);
}

void StatusBar::SetPaneText(int index, const std::string& text)
{
    if (index < 0 || index >= PaneCount() || !Handle())
        return;
    // Setting the same text again would repaint the pane: it flickers.
    if (paneTexts_[index] == text)
        return;
    paneTexts_[index] = text;
    // The message pane is drawn without a sunken border.
    WPARAM part = static_cast<WPARAM>(index) | (index == 0 ? SBT_NOBORDERS : 0);
    SendMessageA(Handle(), SB_SETTEXTA, part, reinterpret_cast<LPARAM>(text.c_str()));
}

std::string StatusBar::PaneText(int index) const
{
    if (index < 0 || index >= PaneCount())
        return {};
    return paneTexts_[index];
}

SIZE StatusBar::CalcFixedLayout(bool stretch, bool horizontal)
{
    (void)horizontal;
    RECT rect{};
    if (Handle())
        GetWindowRect(Handle(), &rect);
    // When stretched, 32767 asks the frame for as much width as it has.
    return SIZE{stretch ? 32767 : rect.right - rect.left, height_};
}

void StatusBar::UpdateCommandStates(const CommandRoute& route)
{
    for (int index = 1; index < PaneCount(); ++index) {
        UINT id = paneIds_[index - 1];
        if (id == kNumLockPane) {
            SetPaneText(index, KeyStateText(id, VK_NUMLOCK, "NUM"));
        } else if (id == kCapsLockPane) {
            SetPaneText(index, KeyStateText(id, VK_CAPITAL, "CAP"));
        } else {
            CommandState state = QueryCommandState(route, id);
            // A disabled command blanks its pane.
            if (!state.IsEnabled())
                SetPaneText(index, std::string());
            else if (state.HasText())
                SetPaneText(index, state.Text());
            // Enabled without a text: its owner sets the text itself.
        }
    }
}

LRESULT StatusBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SIZE: {
        // The control handles the change first, then the panes are laid out for the new size or
        // font.
        LRESULT result = DefaultProc(message, wParam, lParam);
        LayOutPanes();
        return result;
    }
    case WM_SETFONT: {
        LRESULT result = DefaultProc(message, wParam, lParam);
        MeasurePanes();
        LayOutPanes();
        return result;
    }
    default: return DefaultProc(message, wParam, lParam);
    }
}
