/*
 * Ties combo boxes, plain fields and pop-up menus to history lists in a CSettingsStore, each entry
 * addressed as HistoryEntry(list, k). Adding text goes through the store's AddToHistory and, for a
 * combo box, ends with a refill from the store, so the control always shows what the store holds.
 * Menu commands are numbered from firstCommand by their offset from firstEntry, and
 * HistoryEntryForCommand reverses that sum.
 */
#include "shell/common/history_fields.h"

#include <cstdio>
#include <vector>

#include "options/settings_store.h"

std::string ComboText(HWND combo)
{
    // Zero or negative length gives an empty string without reading the window.
    const int length = GetWindowTextLengthA(combo);
    if (length <= 0)
        return std::string();
    std::vector<char> buffer(static_cast<size_t>(length) + 1);
    const int copied = GetWindowTextA(combo, buffer.data(), length + 1);
    // Uses the count actually copied, so text that shrank since the length was read is not padded.
    return std::string(buffer.data(), static_cast<size_t>(copied > 0 ? copied : 0));
}

void FillHistoryCombo(HWND combo, const CSettingsStore& settings, const HistoryList& list)
{
    // Emptied first so that repeated fills do not add the entries twice.
    SendMessageA(combo, CB_RESETCONTENT, 0, 0);
    SetWindowTextA(combo, settings.GetString(HistoryEntry(list, 0)).c_str());
    // Entries are appended in order after the edit text; an empty entry is still added as an empty
    // item.
    for (int entry = 1; entry < list.size; ++entry)
        SendMessageA(combo, CB_ADDSTRING, 0,
                     reinterpret_cast<LPARAM>(settings.GetString(HistoryEntry(list, entry)).c_str()));
}

void AddToHistoryCombo(HWND combo, CSettingsStore& settings, const HistoryList& list)
{
    const std::string text = ComboText(combo);
    // Built with an explicit length, so the value does not rely on a terminator.
    const KxString value(text.data(), text.size());
    settings.AddToHistory(list, value);
    // Entry 0 is written only when it differs from the text just added.
    if (settings.GetString(HistoryEntry(list, 0)) != value)
        settings.SetString(HistoryEntry(list, 0), value);
    FillHistoryCombo(combo, settings, list);
}

void SetFieldFromHistory(HWND field, const CSettingsStore& settings, const HistoryList& list)
{
    SetWindowTextA(field, settings.GetString(HistoryEntry(list, 0)).c_str());
}

void AddFieldToHistory(HWND field, CSettingsStore& settings, const HistoryList& list)
{
    const std::string text = ComboText(field);
    // The text becomes entry 0 as it stands, so the field already shows it. A
    // placeholder is not recorded, and the field keeps showing it rather than
    // an older name that was not the one compared.
    settings.AddToHistory(list, KxString(text.data(), text.size()));
}

HMENU BuildHistoryMenu(const CSettingsStore& settings, const HistoryList& list, int firstEntry, UINT firstCommand)
{
    HMENU menu = nullptr;
    // An empty entry is skipped but still uses its number: with firstEntry 1 and firstCommand 500,
    // entry 3 reads "&3 " and sends 502 even if entry 2 is empty.
    for (int k = firstEntry; k < list.size; ++k) {
        const std::string entry = settings.GetString(HistoryEntry(list, k)).c_str();
        if (entry.empty())
            continue;
        // The menu is made only for the first entry shown, which is how the function returns null
        // when nothing is left.
        if (!menu)
            menu = CreatePopupMenu();
        char number[16];
        // Sixteen characters hold "&", any int and the space.
        std::snprintf(number, sizeof number, "&%d ", k);
        AppendMenuA(menu, MF_STRING, firstCommand + static_cast<UINT>(k - firstEntry), (number + entry).c_str());
    }
    return menu;
}

std::string HistoryEntryForCommand(const CSettingsStore& settings, const HistoryList& list, int firstEntry,
                                   UINT firstCommand, UINT command)
{
    // Command 502 with firstCommand 500 and firstEntry 1 gives entry 3; a command below
    // firstCommand wraps in unsigned arithmetic and is rejected by the test.
    const int entry = static_cast<int>(command - firstCommand) + firstEntry;
    if (command < firstCommand || entry >= list.size)
        return std::string();
    return settings.GetString(HistoryEntry(list, entry)).c_str();
}

bool ShowHistoryMenu(const CSettingsStore& settings, const HistoryList& list, int firstEntry, UINT firstCommand,
                     HWND button, HWND commandTarget)
{
    HMENU menu = BuildHistoryMenu(settings, list, firstEntry, firstCommand);
    if (!menu)
        return false;
    RECT rect;
    GetWindowRect(button, &rect);
    // Without TPM_RETURNCMD the chosen command is sent to commandTarget; the call returns once the
    // menu is dismissed, and only then is the menu destroyed.
    TrackPopupMenu(menu, TPM_RIGHTALIGN | TPM_RIGHTBUTTON, (rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2,
                   0, commandTarget, nullptr);
    DestroyMenu(menu);
    return true;
}
