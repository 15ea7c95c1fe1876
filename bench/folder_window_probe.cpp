// Times the folder comparison window of a running lumaro.exe from outside,
// as a user meets it: Refresh until the first rows are shown and until the
// comparison is complete, then the repaint of the list after a page down,
// a jump to the end and a jump back to the top.
//
// Usage (under Wine, next to a lumaro.exe that shows a folder comparison):
//   folder_window_probe.exe [repeats]      (default 15)
// Prints one line per figure, in milliseconds:
//   first_rows N, complete N, rows N, page_down min/median/max,
//   to_end min/median/max, to_top min/median/max
// The scroll figures are the time of the scroll message and of the repaint
// it causes (RedrawWindow with RDW_UPDATENOW, which waits for the paint).
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bench/panel_timing.h"

namespace {

constexpr UINT kRefreshCommand = 33039;
constexpr char kFrameClass[] = "Lumaro::FolderFrameClass";
constexpr char kListClass[] = "Lumaro::FolderListClass";
constexpr char kCompleteText[] = "The folder comparison is complete";

struct Windows {
    HWND frame = nullptr;
    HWND list = nullptr;
    HWND statusBar = nullptr;
};

BOOL CALLBACK FindChildren(HWND window, LPARAM data)
{
    auto& found = *reinterpret_cast<Windows*>(data);
    char name[128] = "";
    GetClassNameA(window, name, sizeof name);
    if (std::strcmp(name, kListClass) == 0)
        found.list = window;
    else if (std::strcmp(name, STATUSCLASSNAMEA) == 0)
        found.statusBar = window;
    return TRUE;
}

std::string StatusText(HWND statusBar)
{
    char text[512] = "";
    DWORD_PTR copied = 0;
    SendMessageTimeoutA(statusBar, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 5000,
                        &copied);
    return text;
}

LRESULT Count(HWND list)
{
    DWORD_PTR count = 0;
    SendMessageTimeoutA(list, LB_GETCOUNT, 0, 0, SMTO_ABORTIFHUNG, 5000, &count);
    return static_cast<LRESULT>(count);
}

double Since(const LARGE_INTEGER& start)
{
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return panel_timing::Milliseconds(start, now);
}

double TimeScroll(HWND list, WPARAM code)
{
    LARGE_INTEGER start;
    QueryPerformanceCounter(&start);
    SendMessageA(list, WM_VSCROLL, code, 0);
    RedrawWindow(list, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    return Since(start);
}

void Print(const char* name, const std::vector<double>& times)
{
    const panel_timing::Figures figures = panel_timing::Summarise(times);
    std::printf("%s %.1f/%.1f/%.1f\n", name, figures.min, figures.median, figures.max);
}

}  // namespace

int main(int argc, char** argv)
{
    const int repeats = argc > 1 ? std::atoi(argv[1]) : 15;
    Windows windows;
    windows.frame = FindWindowA(kFrameClass, nullptr);
    if (!windows.frame) {
        std::fprintf(stderr, "no folder comparison window\n");
        return 1;
    }
    EnumChildWindows(windows.frame, FindChildren, reinterpret_cast<LPARAM>(&windows));
    if (!windows.list || !windows.statusBar) {
        std::fprintf(stderr, "no list or status bar in the folder window\n");
        return 1;
    }

    LARGE_INTEGER start;
    QueryPerformanceCounter(&start);
    PostMessageA(windows.frame, WM_COMMAND, kRefreshCommand, 0);
    // The refresh clears the list first: wait for that, then for rows.
    while (Count(windows.list) > 0 && Since(start) < 10000)
        Sleep(1);
    double firstRows = -1;
    while (firstRows < 0 && Since(start) < 600000) {
        if (Count(windows.list) > 0)
            firstRows = Since(start);
        else
            Sleep(2);
    }
    double complete = -1;
    while (complete < 0 && Since(start) < 600000) {
        if (StatusText(windows.statusBar) == kCompleteText)
            complete = Since(start);
        else
            Sleep(5);
    }
    std::printf("first_rows %.0f\ncomplete %.0f\nrows %ld\n", firstRows, complete,
                static_cast<long>(Count(windows.list)));

    std::vector<double> pageDown, toEnd, toTop;
    TimeScroll(windows.list, SB_TOP);
    for (int i = 0; i < repeats; ++i) {
        pageDown.push_back(TimeScroll(windows.list, SB_PAGEDOWN));
        toEnd.push_back(TimeScroll(windows.list, SB_BOTTOM));
        toTop.push_back(TimeScroll(windows.list, SB_TOP));
    }
    Print("page_down", pageDown);
    Print("to_end", toEnd);
    Print("to_top", toTop);
    return 0;
}
