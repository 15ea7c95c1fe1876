/*
 * Connects combo boxes to history lists in the settings store: reading a combo's text, filling the
 * combo from a list, and recording the text before refilling.
 */
#include "find/history_combo.h"

#include <vector>

#include "options/settings_store.h"

std::string ComboText(HWND combo)
{
    // The count GetWindowTextA actually copied sets the string's size, so a shorter copy or a
    // failure (giving an empty string) never leaves trailing buffer bytes.
    const int length = GetWindowTextLengthA(combo);
    if (length <= 0)
        return std::string();
    std::vector<char> buffer(static_cast<size_t>(length) + 1);
    const int copied = GetWindowTextA(combo, buffer.data(), length + 1);
    return std::string(buffer.data(), static_cast<size_t>(copied > 0 ? copied : 0));
}

void FillHistoryCombo(HWND combo, const CSettingsStore& settings, const HistoryList& list)
{
    SendMessageA(combo, CB_RESETCONTENT, 0, 0);
    SetWindowTextA(combo, settings.GetString(HistoryEntry(list, 0)).c_str());
    for (int entry = 1; entry < list.size; ++entry)
        SendMessageA(combo, CB_ADDSTRING, 0,
                     reinterpret_cast<LPARAM>(settings.GetString(HistoryEntry(list, entry)).c_str()));
}

void AddToHistoryCombo(HWND combo, CSettingsStore& settings, const HistoryList& list)
{
    const std::string text = ComboText(combo);
    const KxString value(text.data(), text.size());
    settings.AddToHistory(list, value);
    if (settings.GetString(HistoryEntry(list, 0)) != value)
        settings.SetString(HistoryEntry(list, 0), value);
    // Refilling resets the combo, so its drop-down list follows the history order just stored.
    FillHistoryCombo(combo, settings, list);
}
