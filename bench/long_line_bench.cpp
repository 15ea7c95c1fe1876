// How long a file panel takes, from a key or a scroll bar page to the end of
// the repaint, on a comparison of two files that are each a single long line:
// End, Home and one page of horizontal scrolling, for every size asked for.
// Run by bench/long_line.sh under Wine; that script also writes the same pair
// to disk (--write) to measure the real window's memory.
//
// Usage: long_line_bench [repetitions [megabytes...]]     (defaults 3, 20)
//        long_line_bench --write FIRST SECOND megabytes
#include <windows.h>
#include <psapi.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/panel_timing.h"
#include "tests/file_compare/windows/panel_test_window.h"

using namespace panel_timing;

namespace {

// One line of code-like words with a tab now and then, ended by CR LF. The
// second side differs in a few words spread over the line, so that both
// lines are changed lines.
std::string MakeLine(size_t megabytes, int side)
{
    const size_t size = megabytes * 1000 * 1000;
    std::string text;
    text.reserve(size + 64);
    static const char* const words[] = {"value",  "=",      "compute(", "x,",   "y);", "if", "(count",   ">",
                                        "limit)", "return", "result;",  "else", "{",   "}",  "index++;", "total"};
    uint32_t state = 12345;
    size_t nextChange = size / 7;
    while (text.size() < size) {
        state = state * 1103515245u + 12345u;
        text += words[(state >> 16) % 16];
        text += (state >> 8) % 61 == 0 ? '\t' : ' ';
        if (side == 1 && text.size() >= nextChange) {
            text += "changed ";
            nextChange += size / 7;
        }
    }
    text.resize(size);
    text += "\r\n";
    return text;
}

size_t PeakWorkingSetMegabytes()
{
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
        return 0;
    return counters.PeakWorkingSetSize / (1000 * 1000);
}

void PressKey(HWND window, WPARAM key)
{
    SendMessageA(window, WM_KEYDOWN, key, 1);
}

int WritePair(const char* first, const char* second, size_t megabytes)
{
    const char* paths[2] = {first, second};
    for (int side = 0; side < 2; ++side) {
        const std::string text = MakeLine(megabytes, side);
        FILE* file = std::fopen(paths[side], "wb");
        if (!file || std::fwrite(text.data(), 1, text.size(), file) != text.size() || std::fclose(file) != 0) {
            std::printf("could not write %s\n", paths[side]);
            return 1;
        }
    }
    return 0;
}

void RunSize(int repetitions, size_t megabytes)
{
    LARGE_INTEGER start, end;
    PanelTestWindow window(1024, 768);
    {
        const std::string first = MakeLine(megabytes, 0);
        const std::string second = MakeLine(megabytes, 1);
        QueryPerformanceCounter(&start);
        window.SetTexts(first, second);
        PanelTestWindow::Pump();
        QueryPerformanceCounter(&end);
    }
    CFilePanel& panel = *window.Panel(0);
    HWND handle = panel.Handle();
    std::printf("%zu MB single-line pair: %d + %d lines, compared and shown in %.0f ms\n", megabytes, panel.LineCount(),
                window.Panel(1)->LineCount(), Milliseconds(start, end));
    SetFocus(handle);
    PanelTestWindow::Pump();

    Report("End", Measure(
                      window, repetitions, [&] { PressKey(handle, VK_HOME); }, [&] { PressKey(handle, VK_END); }));
    std::printf("  caret column %d, horizontal position %d\n", panel.CaretColumn(), panel.HorizontalPosition());
    Report("Home", Measure(
                       window, repetitions, [&] { PressKey(handle, VK_END); }, [&] { PressKey(handle, VK_HOME); }));
    Report("page right from the start", Measure(
                                            window, repetitions,
                                            [&] {
                                                PressKey(handle, VK_HOME);
                                                panel.OnHorizontalScroll(SB_THUMBPOSITION, 0);
                                            },
                                            [&] { panel.OnHorizontalScroll(SB_PAGERIGHT, 0); }));
    std::printf("  horizontal position %d\n", panel.HorizontalPosition());
    std::printf("peak working set of this process so far: %zu MB\n\n", PeakWorkingSetMegabytes());
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 5 && std::strcmp(argv[1], "--write") == 0)
        return WritePair(argv[2], argv[3], static_cast<size_t>(std::atoi(argv[4])));
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    std::vector<size_t> sizes;
    for (int i = 2; i < argc; ++i)
        sizes.push_back(static_cast<size_t>(std::max(1, std::atoi(argv[i]))));
    if (sizes.empty())
        sizes.push_back(20);
    std::printf("%d repetitions, each from the action to the end of UpdateWindow of both panels and their bars\n\n",
                repetitions);
    for (size_t megabytes : sizes)
        RunSize(repetitions, megabytes);
    return 0;
}
