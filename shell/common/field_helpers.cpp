/*
 * Adds tool tips to the entry fields' buttons and shows a button's history list as a pop-up menu.
 * Each menu item sends its command to the target window.
 */
#include "shell/common/field_helpers.h"

#include <commctrl.h>

#include <cstdio>
#include <string>

#include "framework/resource_text.h"
#include "options/settings_store.h"

void AddButtonToolTip(HWND toolTip, HWND owner, HWND tool, UINT textId)
{
    if (!toolTip || !tool)
        return;
    std::string text = LoadResourceText(textId);
    TOOLINFOA info{};
    info.cbSize = sizeof info;
    // TTF_IDISHWND makes uId the tool's window handle. TTF_SUBCLASS lets the tool tip watch that
    // window's mouse messages itself.
    info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    info.hwnd = owner;
    info.uId = reinterpret_cast<UINT_PTR>(tool);
    info.lpszText = text.data();
    SendMessageA(toolTip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&info));
}

bool ShowHistoryMenu(const CSettingsStore& settings, const HistoryList& list, int firstEntry, UINT firstCommand,
                     HWND button, HWND commandTarget)
{
    HMENU menu = CreatePopupMenu();
    int items = 0;
    for (int k = firstEntry; k < list.size; ++k) {
        std::string entry = settings.GetString(HistoryEntry(list, k)).c_str();
        if (entry.empty())
            continue;
        char number[16];
        // The label keeps the slot number k, with the digit as its accelerator. With firstEntry 1
        // and firstCommand 500, entry 3 reads "&3 name" and sends command 502.
        std::snprintf(number, sizeof number, "&%d ", k);
        AppendMenuA(menu, MF_STRING, firstCommand + static_cast<UINT>(k - firstEntry), (number + entry).c_str());
        ++items;
    }
    if (items > 0) {
        RECT rect;
        GetWindowRect(button, &rect);
        // Without TPM_RETURNCMD, the chosen item arrives at commandTarget as WM_COMMAND. The menu
        // is destroyed only after tracking ends.
        TrackPopupMenu(menu, TPM_RIGHTALIGN | TPM_RIGHTBUTTON, (rect.left + rect.right) / 2,
                       (rect.top + rect.bottom) / 2, 0, commandTarget, nullptr);
    }
    DestroyMenu(menu);
    return items > 0;
}
