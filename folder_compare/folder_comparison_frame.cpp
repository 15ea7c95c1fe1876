/*
 * Runs a standalone folder comparison window. Its frame is always created without a parent, sized
 * from the saved settings and pulled inside the work area, and it gets its own toolbar and status
 * bar. The window procedure builds the bars after the base creation and routes owner-draw and menu
 * messages to the status bar and the menu icon support. On destruction it saves the bar layout and
 * the window's normal size for the next folder window. Shift+F1 context help is handled here
 * instead of by the base frame.
 */
#include "folder_compare/folder_comparison_frame.h"

#include <string>

#include "framework/document.h"
#include "options/settings_store.h"
#include "resources/resource_ids.h"
#include "shell/common/application_services.h"
#include "shell/common/context_help.h"
#include "shell/common/context_help_mode.h"
#include "shell/common/frame_activation.h"
#include "shell/common/help_ids.h"

namespace {

constexpr int kDefaultWidth = 512;
constexpr int kDefaultHeight = 384;

// The same section is read in CreateBars and written on WM_DESTROY. It is prefixed with
// kSettingsVersionLabel.
std::string BarStateSection()
{
    return std::string(kSettingsVersionLabel) + "\\FolderBarState";
}

}  // namespace

bool CFolderComparisonFrame::LoadFrame(UINT resourceId, DWORD style, FrameWindow* parent, FrameCreateContext* context,
                                       const char* className, bool addToTitle)
{
    // A folder window is a top-level window of its own, never owned.
    (void)parent;
    if (!FrameWindow::LoadFrame(resourceId, style, nullptr, context, className, addToTitle))
        return false;
    int width = kDefaultWidth, height = kDefaultHeight;
    if (ApplicationServices* app = ApplicationServices::Current()) {
        int savedWidth = app->Settings().GetInteger(IntegerSlot::FolderWindowWidth);
        int savedHeight = app->Settings().GetInteger(IntegerSlot::FolderWindowHeight);
        // A zero or negative value in either slot keeps both defaults, so a saved width is never
        // paired with a default height.
        if (savedWidth > 0 && savedHeight > 0) {
            width = savedWidth;
            height = savedHeight;
        }
    }
    // The position the base frame chose is kept; only the size is replaced.
    RECT window;
    GetWindowRect(Handle(), &window);
    RECT work;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    // Moved up and left as far as needed to lie inside the work area.
    int x = window.left, y = window.top;
    // With a work area 1920 wide and a window at x 1600, width 512: 1600 + 512 > 1920, so x
    // becomes 1408. Right and bottom are pulled in first and left and top clamped after, so a
    // window larger than the work area ends up at the area's top-left corner.
    if (x + width > work.right)
        x = work.right - width;
    if (y + height > work.bottom)
        y = work.bottom - height;
    x = x < work.left ? work.left : x;
    y = y < work.top ? work.top : y;
    SetWindowPos(Handle(), nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    return true;
}

bool CFolderComparisonFrame::CreateBars()
{
    // A false here makes WM_CREATE return -1, so the window's creation fails.
    if (!toolBar_.Create(*this, IDR_FOLDER_TOOLBAR, "Folder Comparison"))
        return false;
    if (!statusBar_.Create(*this))
        return false;
    // Loaded only once both bars have been created.
    LoadBarState(BarStateSection());
    return true;
}

void CFolderComparisonFrame::RememberSize() const
{
    ApplicationServices* app = ApplicationServices::Current();
    // rcNormalPosition is the restored rectangle, so a maximized or minimized window saves the
    // size it returns to.
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    if (!app || !GetWindowPlacement(Handle(), &placement))
        return;
    const RECT& normal = placement.rcNormalPosition;
    app->Settings().SetInteger(IntegerSlot::FolderWindowWidth, normal.right - normal.left);
    app->Settings().SetInteger(IntegerSlot::FolderWindowHeight, normal.bottom - normal.top);
}

void CFolderComparisonFrame::OnUpdateFrameTitle()
{
    if (!Handle())
        return;
    Document* document = ActiveDocument();
    std::string title = document && !document->Title().empty() ? document->Title() + " - Folder Comparison"
                                                               : std::string("Folder Comparison");
    SetWindowTextA(Handle(), title.c_str());
}

bool CFolderComparisonFrame::OnCommand(UINT id)
{
    if (id != ID_CONTEXT_HELP)
        return FrameWindow::OnCommand(id);
    RunContextHelpMode(Handle(), help_ids::ForDialog(IDR_FOLDER_COMPARISON));
    return true;
}

bool CFolderComparisonFrame::OnUpdateCommand(CommandState& state)
{
    if (state.Id() == ID_CONTEXT_HELP)
        return true;
    return FrameWindow::OnUpdateCommand(state);
}

LRESULT CFolderComparisonFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE: {
        // The base creation runs first so that Handle() is valid when the bars are made. A -1 from
        // it, or a failed bar, aborts creation.
        const LRESULT created = FrameWindow::WindowProc(message, wParam, lParam);
        if (created == -1 || !CreateBars())
            return -1;
        CreateMenuIcons();
        return created;
    }
    case WM_INITMENUPOPUP: {
        // The items' states first, then their pictures.
        LRESULT result = FrameWindow::WindowProc(message, wParam, lParam);
        OnInitMenuPopup(reinterpret_cast<HMENU>(wParam), HIWORD(lParam) != 0);
        return result;
    }
    // After reporting, the break lets the base procedure still handle activation.
    case WM_ACTIVATE: ReportFrameActivation(*this, wParam, lParam); break;
    case WM_HELP: {
        // A message box's Help, F1 on a menu item, else the window's topic.
        const auto& info = *reinterpret_cast<const HELPINFO*>(lParam);
        if (!MessageBoxHelp(Handle()) && !MenuItemHelp(Handle(), info) && !ContextHelpModeHelp(Handle()))
            WindowHelp(Handle(), help_ids::ForDialog(IDR_FOLDER_COMPARISON));
        return TRUE;
    }
    case WM_DRAWITEM: {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        // Only the status bar's own owner-draw item is drawn here. Other items, such as menu
        // items, go to the menu icon support.
        if (wParam == StatusBar::kBarId && item && item->hwndItem == statusBar_.Handle()) {
            statusBar_.DrawItem(*item);
            return TRUE;
        }
        LRESULT handled = 0;
        if (HandleMenuMessage(Handle(), message, wParam, lParam, handled))
            return handled;
        break;
    }
    case WM_MEASUREITEM:
    case WM_MENUCHAR:
    case WM_SYSCOLORCHANGE: {
        LRESULT handled = 0;
        if (HandleMenuMessage(Handle(), message, wParam, lParam, handled))
            return handled;
        break;
    }
    case WM_WINDOWPOSCHANGING:
        // Under a modal dialog the window keeps its place among the others.
        if (!IsWindowEnabled(Handle()))
            reinterpret_cast<WINDOWPOS*>(lParam)->flags |= SWP_NOZORDER;
        break;
    // The bar layout and the size are saved while the window still exists, since both are read
    // from it.
    case WM_DESTROY:
        SaveBarState(BarStateSection());
        RememberSize();
        ReportFrameDestroyed(*this);
        break;
    default: break;
    }
    return FrameWindow::WindowProc(message, wParam, lParam);
}
