#pragma once
#include <windows.h>

#include <string>

#include "options/settings_slots.h"

class CSettingsStore;

// A combo box and its history list in the settings store: the edit text is
// entry 0, the drop-down list entries 1 to size - 1 (empty ones included, so
// that the list always has the same length).
void FillHistoryCombo(HWND combo, const CSettingsStore& settings, const HistoryList& list);
// Adds the combo box's text to the history, then refills the combo box. The
// text stays entry 0 even where the history rule leaves the list alone (a
// search for the text of a field placeholder), since the search must use it.
void AddToHistoryCombo(HWND combo, CSettingsStore& settings, const HistoryList& list);

// The text of a window, as a UTF-8 string.
std::string ComboText(HWND combo);
