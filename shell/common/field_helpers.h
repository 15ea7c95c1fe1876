#pragma once
#include <windows.h>

#include "options/settings_slots.h"

class CSettingsStore;

// What the entry fields of the comparison windows share: the tool tips of
// their buttons and the history menu below a history button.

// A tool tip for a child window of `owner`, its text the string `textId`.
void AddButtonToolTip(HWND toolTip, HWND owner, HWND tool, UINT textId);

// The entries of a history list from `firstEntry` on that are not empty,
// numbered, right-aligned below the middle of `button`; entry k sends
// command firstCommand + k - firstEntry to `commandTarget`. Returns whether
// the menu had any entry to show.
bool ShowHistoryMenu(const CSettingsStore& settings, const HistoryList& list, int firstEntry, UINT firstCommand,
                     HWND button, HWND commandTarget);
