/*
 * Shows the shell's modal folder dialog and returns the chosen file-system path. The starting
 * folder reaches the dialog's callback through an InitialSelection on the caller's stack. That
 * selection holds a parsed item list when the shell understood the path, and otherwise the raw
 * path text. The item list is freed only after the dialog has returned.
 */
#include "foundation/folder_browser.h"

#include <shlobj.h>

#include <vector>

namespace {

// Handed to the callback through lParam; path is used only when item is null.
struct InitialSelection {
    LPITEMIDLIST item = nullptr;  // when the shell could parse the path
    const std::string* path = nullptr;
};

// The shell's item for a path, or null when it cannot parse it.
LPITEMIDLIST ParseFolder(HWND owner, const std::string& path)
{
    if (path.empty())
        return nullptr;
    // With a source length of -1 the count includes the terminating NUL, so the wide buffer below
    // ends in one.
    int length = MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, nullptr, 0);
    if (length <= 0)
        return nullptr;
    std::vector<WCHAR> wide(static_cast<size_t>(length));
    MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, wide.data(), length);
    IShellFolder* desktop = nullptr;
    if (FAILED(SHGetDesktopFolder(&desktop)) || !desktop)
        return nullptr;
    LPITEMIDLIST item = nullptr;
    if (FAILED(desktop->ParseDisplayName(owner, nullptr, wide.data(), nullptr, &item, nullptr)))
        item = nullptr;
    desktop->Release();
    return item;
}

// Acts only on BFFM_INITIALIZED, preferring the item list. FALSE in wParam tells the dialog that
// lParam is an item list, and TRUE that it is a path string.
int CALLBACK SelectInitialFolder(HWND browser, UINT message, LPARAM lParam, LPARAM data)
{
    (void)lParam;
    if (message != BFFM_INITIALIZED)
        return 0;
    const auto* initial = reinterpret_cast<const InitialSelection*>(data);
    if (initial->item)
        SendMessageA(browser, BFFM_SETSELECTIONA, FALSE, reinterpret_cast<LPARAM>(initial->item));
    else if (!initial->path->empty())
        SendMessageA(browser, BFFM_SETSELECTIONA, TRUE, reinterpret_cast<LPARAM>(initial->path->c_str()));
    return 0;
}

}  // namespace

std::string BrowseForFolder(HWND owner, const std::string& initial, const std::string& title)
{
    InitialSelection selection;
    selection.item = ParseFolder(owner, initial);
    selection.path = &initial;

    char displayName[MAX_PATH] = "";
    BROWSEINFOA info{};
    info.hwndOwner = owner;
    info.pszDisplayName = displayName;
    info.lpszTitle = title.c_str();
    info.ulFlags = BIF_RETURNONLYFSDIRS;
    info.lpfn = SelectInitialFolder;
    info.lParam = reinterpret_cast<LPARAM>(&selection);
    LPITEMIDLIST chosen = SHBrowseForFolderA(&info);

    std::string result;
    if (chosen) {
        char path[MAX_PATH] = "";
        if (SHGetPathFromIDListA(chosen, path))
            result = path;
        // Both item lists are shell allocations freed with CoTaskMemFree. A failed path conversion
        // still frees chosen and returns "".
        CoTaskMemFree(chosen);
    }
    if (selection.item)
        CoTaskMemFree(selection.item);
    return result;
}
