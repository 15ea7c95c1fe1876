/*
 * Registers a control with a tooltip, using the control's window handle as the tool id and letting
 * the tooltip subclass it to see its mouse messages.
 */
#include "shell/common/button_tool_tip.h"

#include <commctrl.h>

#include <string>

#include "framework/resource_text.h"

void AddButtonToolTip(HWND toolTip, HWND owner, HWND tool, UINT textId)
{
    // A null tooltip or tool is ignored silently.
    if (!toolTip || !tool)
        return;
    std::string text = LoadResourceText(textId);
    TOOLINFOA info{};
    info.cbSize = sizeof info;
    info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    info.hwnd = owner;
    info.uId = reinterpret_cast<UINT_PTR>(tool);
    info.lpszText = text.data();
    SendMessageA(toolTip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&info));
}
