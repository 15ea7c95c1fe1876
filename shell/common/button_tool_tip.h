#pragma once
#include <windows.h>

// The tool tips of the buttons beside the entry fields of the comparison
// windows.

// A tool tip for a child window of `owner`, its text the string `textId`.
void AddButtonToolTip(HWND toolTip, HWND owner, HWND tool, UINT textId);
