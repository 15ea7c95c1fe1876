// Talks to one window of the program under test, as a test needs to where
// keys do not reach:
//   window_message.exe text CLASS     prints what the window answers to
//                                     WM_GETTEXT (the folder list: its rows)
//   window_message.exe command CLASS ID   posts it WM_COMMAND ID (a toolbar
//                                     button's command, for one)
//   window_message.exe count CLASS    prints what it answers to LB_GETCOUNT
//                                     (the folder list: its shown rows)
//   window_message.exe activate CLASS makes its top-level window the active
//                                     one (X focus alone does not, for
//                                     Wine's unmanaged windows)
// CLASS: the window class, any letter case; the first visible window of
// that class, at any depth, under a top-level window of lumaro.exe. With
// E2E_WINE_DESKTOP set, that Wine desktop is searched. Exit status 1 when no
// such window answers.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <vector>
#include "tools/e2e/process_name.h"

namespace {

struct Search {
    const char* className;
    const char* process;
    HWND found = nullptr;
};

BOOL CALLBACK CheckChild(HWND window, LPARAM data)
{
    auto& search = *reinterpret_cast<Search*>(data);
    char className[256] = "";
    GetClassNameA(window, className, sizeof className);
    if (lstrcmpiA(className, search.className) == 0 && IsWindowVisible(window)) {
        search.found = window;
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK CheckTopLevel(HWND window, LPARAM data)
{
    auto& search = *reinterpret_cast<Search*>(data);
    if (lstrcmpiA(ProcessImageName(window).c_str(), search.process) != 0)
        return TRUE;
    CheckChild(window, data);
    if (!search.found)
        EnumChildWindows(window, CheckChild, data);
    return search.found ? FALSE : TRUE;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string verb = argc > 2 ? argv[1] : "";
    if (((verb != "text" && verb != "count" && verb != "activate") || argc != 3) && (verb != "command" || argc != 4)) {
        std::fprintf(stderr, "usage: window_message text|count|activate CLASS | window_message command CLASS ID\n");
        return 2;
    }
    char desktopName[256] = "";
    if (GetEnvironmentVariableA("E2E_WINE_DESKTOP", desktopName, sizeof desktopName) > 0) {
        HDESK desktop = OpenDesktopA(desktopName, 0, FALSE, GENERIC_ALL);
        if (!desktop || !SetThreadDesktop(desktop)) {
            std::fprintf(stderr, "cannot switch to desktop %s\n", desktopName);
            return 1;
        }
    }
    Search search{argv[2], "lumaro.exe"};
    EnumWindows(CheckTopLevel, reinterpret_cast<LPARAM>(&search));
    if (!search.found)
        return 1;
    if (verb == "count") {
        DWORD_PTR count = 0;
        if (!SendMessageTimeoutA(search.found, LB_GETCOUNT, 0, 0, SMTO_ABORTIFHUNG, 5000, &count))
            return 1;
        std::printf("%lu\n", static_cast<unsigned long>(count));
        return 0;
    }
    if (verb == "activate")
        return SetForegroundWindow(GetAncestor(search.found, GA_ROOT)) ? 0 : 1;
    if (verb == "command")
        return PostMessageA(search.found, WM_COMMAND, std::strtoul(argv[3], nullptr, 10), 0) ? 0 : 1;
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutA(search.found, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length))
        return 1;
    std::vector<char> text(length + 1, '\0');
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutA(search.found, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                             SMTO_ABORTIFHUNG, 5000, &copied))
        return 1;
    std::fwrite(text.data(), 1, copied, stdout);
    return 0;
}
