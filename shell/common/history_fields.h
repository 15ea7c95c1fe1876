#pragma once
#include <windows.h>

#include <string>

#include "options/settings_slots.h"

class CSettingsStore;

// The entry fields and combo boxes that remember what was typed in them, and
// their history lists in the settings store.

// A combo box's edit text is entry 0, its drop-down list entries 1 to
// size - 1 (empty ones included, so that the list always has the same length).
void FillHistoryCombo(HWND combo, const CSettingsStore& settings, const HistoryList& list);
// Adds the combo box's text to the history, then refills the combo box. The
// text stays entry 0 even where the history rule leaves the list alone (a
// search for the text of a field placeholder), since the search must use it.
void AddToHistoryCombo(HWND combo, CSettingsStore& settings, const HistoryList& list);

// The field shows entry 0: the text it showed when last confirmed.
void SetFieldFromHistory(HWND field, const CSettingsStore& settings, const HistoryList& list);
// Adds the field's text to the history; a placeholder is left out.
void AddFieldToHistory(HWND field, CSettingsStore& settings, const HistoryList& list);

// A pop-up menu of the entries from `firstEntry` on that are not empty, each
// reading "&k " and the entry, entry k sending command
// firstCommand + k - firstEntry. Null when no entry is left to show.
HMENU BuildHistoryMenu(const CSettingsStore& settings, const HistoryList& list, int firstEntry, UINT firstCommand);
// The entry that a command of such a menu stands for.
std::string HistoryEntryForCommand(const CSettingsStore& settings, const HistoryList& list, int firstEntry,
                                   UINT firstCommand, UINT command);
// The menu, right-aligned below the middle of `button`; its command goes to
// `commandTarget`. Returns whether there was anything to show.
bool ShowHistoryMenu(const CSettingsStore& settings, const HistoryList& list, int firstEntry, UINT firstCommand,
                     HWND button, HWND commandTarget);

// The text of a window, as a UTF-8 string.
std::string ComboText(HWND combo);
