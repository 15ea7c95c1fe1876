/*
 * Runs a status bar whose second pane is an owner-drawn progress bar. SetProgress stores the
 * clamped percent and repaints that pane. The frame passes the pane's WM_DRAWITEM to DrawItem,
 * which fills the matching share of the pane.
 */
#include "folder_compare/folder_status_bar.h"

#include <commctrl.h>

#include <algorithm>

#include "resources/resource_ids.h"

int ProgressFillWidth(int percent, int width)
{
    // Example: 45 percent of an 80-pixel pane fills 45 * 80 / 100 = 36 pixels. A negative width
    // fills nothing, and a percent outside 0 to 100 is clamped first.
    return std::clamp(percent, 0, 100) * std::max(0, width) / 100;
}

bool CFolderStatusBar::Create(FrameWindow& frame)
{
    if (!StatusBar::Create(frame, {ID_INDICATOR_FOLDER_PROGRESS}))
        return false;
    SetPaneWidth(1, kProgressPaneWidth);
    // Marking pane 1 owner-drawn is what makes the status bar send WM_DRAWITEM for it.
    SendMessageA(Handle(), SB_SETTEXTA, 1 | SBT_OWNERDRAW, 0);
    return true;
}

void CFolderStatusBar::SetProgress(int percent)
{
    percent = std::clamp(percent, 0, 100);
    // An unchanged value skips the repaint; without a window, the new value is not stored either.
    if (percent == percent_ || !Handle())
        return;
    percent_ = percent;
    RECT pane{};
    if (SendMessageA(Handle(), SB_GETRECT, 1, reinterpret_cast<LPARAM>(&pane))) {
        InvalidateRect(Handle(), &pane, FALSE);
        // UpdateWindow paints the pane at once instead of waiting for WM_PAINT to come through the
        // queue.
        UpdateWindow(Handle());
    }
}

void CFolderStatusBar::DrawItem(const DRAWITEMSTRUCT& item) const
{
    RECT inside = item.rcItem;
    // The fill stays one pixel inside the pane's rectangle on every side.
    InflateRect(&inside, -1, -1);
    RECT done = inside;
    done.right = inside.left + ProgressFillWidth(percent_, inside.right - inside.left);
    RECT rest = inside;
    rest.left = done.right;
    FillRect(item.hDC, &done, GetSysColorBrush(COLOR_BTNSHADOW));
    FillRect(item.hDC, &rest, GetSysColorBrush(COLOR_BTNFACE));
}

void CFolderStatusBar::UpdateCommandStates(const CommandRoute&) {}
