// Lists the windows of the Wine desktop it runs on, so end-to-end tests can
// see what X cannot: MDI children, controls, texts of message boxes, client
// sizes. One line per window, tab-separated:
//   depth  hwnd  process  visible  class  x,y,w,h  cx,cy,cw,ch  id  text
//   enabled  owner
// x,y,w,h is the window rectangle, cx,cy,cw,ch the client area, both in
// screen coordinates (Wine's X window of a captioned top-level window covers
// the client area, that of a window without caption the window rectangle).
// id is the control identifier (0 for top-level windows); enabled is 1 or 0;
// owner is the owner window's hwnd (top-level windows; 0 for none). depth is 0 for
// top-level windows; children follow their parent, depth + 1.
// Newlines, tabs and backslashes in texts are written as \n, \t and \\.
// With an argument, only top-level windows whose process image name equals it
// (case-insensitive, e.g. lumaro.exe) are listed, with all their children.
// With the environment variable E2E_WINE_DESKTOP set, the windows of that
// Wine virtual desktop (explorer /desktop=NAME) are listed instead of those of
// the default desktop.
#include <windows.h>

#include <cstdio>
#include <string>

#include "tools/e2e/process_name.h"

namespace {

std::string Escaped(const char* text)
{
    std::string out;
    for (const char* p = text; *p; ++p) {
        switch (*p) {
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\\': out += "\\\\"; break;
        default: out += *p;
        }
    }
    return out;
}

std::string WindowText(HWND window, const char* className)
{
    // The text Windows keeps for the window, read without sending it a
    // message: the program may be busy (its start-up sleeps while the splash
    // shows). Edit controls keep their text themselves, so ask those, briefly.
    char text[4096] = "";
    if (lstrcmpiA(className, "Edit") == 0) {
        DWORD_PTR copied = 0;
        if (!SendMessageTimeoutA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 500,
                                 &copied))
            text[0] = '\0';
    } else {
        WCHAR wide[4096] = L"";
        InternalGetWindowText(window, wide, 4096);
        WideCharToMultiByte(CP_ACP, 0, wide, -1, text, sizeof text, nullptr, nullptr);
    }
    text[sizeof text - 1] = '\0';
    return Escaped(text);
}

void PrintWindow(HWND window, int depth, const std::string& process)
{
    char className[256] = "";
    GetClassNameA(window, className, sizeof className);
    RECT outer{};
    GetWindowRect(window, &outer);
    RECT client{};
    GetClientRect(window, &client);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    std::printf("%d\t%p\t%s\t%d\t%s\t%ld,%ld,%ld,%ld\t%ld,%ld,%ld,%ld\t%d\t%s\t%d\t%p\n", depth,
                static_cast<void*>(window), process.c_str(), IsWindowVisible(window) ? 1 : 0, className, outer.left,
                outer.top, outer.right - outer.left, outer.bottom - outer.top, origin.x, origin.y, client.right,
                client.bottom, (GetWindowLongA(window, GWL_STYLE) & WS_CHILD) ? GetDlgCtrlID(window) : 0,
                WindowText(window, className).c_str(), IsWindowEnabled(window) ? 1 : 0,
                static_cast<void*>(GetWindow(window, GW_OWNER)));
}

struct ChildWalk {
    HWND parent;
    int depth;
    const std::string* process;
};

BOOL CALLBACK PrintDirectChild(HWND window, LPARAM data)
{
    const ChildWalk& walk = *reinterpret_cast<const ChildWalk*>(data);
    // EnumChildWindows visits every descendant; keep the tree shape by
    // handling direct children only and recursing ourselves.
    if (GetParent(window) != walk.parent)
        return TRUE;
    PrintWindow(window, walk.depth, *walk.process);
    ChildWalk next{window, walk.depth + 1, walk.process};
    EnumChildWindows(window, PrintDirectChild, reinterpret_cast<LPARAM>(&next));
    return TRUE;
}

BOOL CALLBACK PrintTopLevel(HWND window, LPARAM data)
{
    const char* wantedProcess = reinterpret_cast<const char*>(data);
    std::string process = ProcessImageName(window);
    if (wantedProcess && lstrcmpiA(process.c_str(), wantedProcess) != 0)
        return TRUE;
    PrintWindow(window, 0, process);
    ChildWalk walk{window, 1, &process};
    EnumChildWindows(window, PrintDirectChild, reinterpret_cast<LPARAM>(&walk));
    return TRUE;
}

}  // namespace

int main(int argc, char** argv)
{
    const char* wantedProcess = argc > 1 ? argv[1] : nullptr;
    HDESK desktop = nullptr;
    char desktopName[256] = "";
    if (GetEnvironmentVariableA("E2E_WINE_DESKTOP", desktopName, sizeof desktopName) > 0) {
        // Moving there (not just enumerating it) makes IsWindowVisible
        // judge its windows against the right desktop window.
        desktop = OpenDesktopA(desktopName, 0, FALSE, GENERIC_ALL);
        if (!desktop || !SetThreadDesktop(desktop)) {
            std::fprintf(stderr, "cannot switch to desktop %s\n", desktopName);
            return 1;
        }
    }
    EnumWindows(PrintTopLevel, reinterpret_cast<LPARAM>(wantedProcess));
    std::fflush(stdout);
    return 0;
}
