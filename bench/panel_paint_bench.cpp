// How long a file panel takes from a scrolling action to the end of its
// repaint, over a 1,000,000-line comparison: the thumb dragged to the end,
// Ctrl+End, and one wheel notch. Run by bench/panel_paint.sh under Wine.
//
// Usage: panel_paint_bench [repetitions] [lines]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "bench/panel_timing.h"
#include "tests/file_compare/windows/panel_test_window.h"

using namespace panel_timing;

namespace {

// Line i of both files, except for regular differences: every 500th line
// changed, every 2000th line inserted into the second file and, half-way
// between, one removed from the first.
std::string MakeText(int lines, int side)
{
    std::string text;
    text.reserve(static_cast<size_t>(lines) * 48);
    // The longest line, a changed "second" line with a three-digit argument, is 45 bytes, well
    // inside this buffer.
    char line[96];
    for (int i = 0; i < lines; ++i) {
        // With the default 1,000,000 lines, this adds 500 lines to the second text and the next
        // check removes 500 from the first, each just ahead of line i.
        if (side == 1 && i % 2000 == 1000) {
            std::snprintf(line, sizeof line, "\tinserted before line %d\r\n", i);
            text += line;
        }
        if (side == 0 && i % 2000 == 1500) {
            std::snprintf(line, sizeof line, "\tremoved before line %d\r\n", i);
            text += line;
        }
        const char* variant = i % 500 == 250 ? (side == 0 ? "first" : "second") : "both";
        std::snprintf(line, sizeof line, "%07d\tint value = compute(%d); // %s\r\n", i, i % 977, variant);
        text += line;
    }
    return text;
}

// Writes Ctrl's high bit into this thread's key state table, so a handler that reads the key state
// sees Ctrl down.
void SetControlDown(bool down)
{
    BYTE keys[256];
    GetKeyboardState(keys);
    keys[VK_CONTROL] = down ? 0x80 : 0;
    SetKeyboardState(keys);
}

void PressWithControl(HWND window, WPARAM key)
{
    SetControlDown(true);
    // SendMessageA runs the handler before it returns, so Ctrl is still down while the key is
    // handled and is released only afterwards.
    SendMessageA(window, WM_KEYDOWN, key, 1);
    SetControlDown(false);
}

}  // namespace

int main(int argc, char** argv)
{
    // At least one repetition, because Summarise reads the first and last of the times and would
    // fail on an empty vector.
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    const int lines = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1000000;

    PanelTestWindow window(1024, 768);
    LARGE_INTEGER start, end;
    // The timed span covers building both texts, the comparison and the first display.
    QueryPerformanceCounter(&start);
    const std::string first = MakeText(lines, 0);
    const std::string second = MakeText(lines, 1);
    window.SetTexts(first, second);
    QueryPerformanceCounter(&end);
    const DiffResults* results = window.Results();
    if (!results || results->GetBlockCount() == 0) {
        std::printf("the comparison gave no blocks\n");
        return 1;
    }
    CFilePanel& panel = *window.Panel(0);
    HWND handle = panel.Handle();
    std::printf("%d + %d lines, %u blocks, line height %d, scroll unit %d; compared and shown in %.0f ms\n",
                panel.LineCount(), window.Panel(1)->LineCount(), results->GetBlockCount(), panel.LineHeight(),
                panel.VerticalScrollUnit(), Milliseconds(start, end));
    std::printf(
        "%d repetitions, each from the action to the end of UpdateWindow of both panels and their scroll bars\n\n",
        repetitions);

    // Focus first, and Pump clears the messages it causes, so that work stays out of the first
    // measurement.
    SetFocus(handle);
    PanelTestWindow::Pump();

    SCROLLINFO bar{};
    bar.cbSize = sizeof bar;
    bar.fMask = SIF_ALL;
    GetScrollInfo(window.Border(0)->VerticalBar(), SB_CTL, &bar);
    // The highest thumb position. For example, nMax 999 and nPage 40 give 960.
    const int endThumb = bar.nMax - static_cast<int>(bar.nPage) + 1;
    Report("thumb drag to the end", Measure(
                                        window, repetitions, [&] { panel.OnVerticalScroll(SB_TOP, 0); },
                                        [&] {
                                            // The track and then the position message together act
                                            // as a drag followed by a release.
                                            panel.OnVerticalScroll(SB_THUMBTRACK, endThumb);
                                            panel.OnVerticalScroll(SB_THUMBPOSITION, endThumb);
                                        }));

    // Ctrl+End needs the panel's key handling; without it, going to the last
    // line is the nearest thing.
    panel.GoToLine(0);
    PressWithControl(handle, VK_END);
    // The caret on the last line shows that the panel handled the key.
    const bool keysWork = panel.CaretLine() == panel.LineCount() - 1;
    if (keysWork) {
        Report("Ctrl+End", Measure(
                               window, repetitions, [&] { PressWithControl(handle, VK_HOME); },
                               [&] { PressWithControl(handle, VK_END); }));
    } else {
        Report("GoToLine(last) (no keys)",
               Measure(
                   window, repetitions, [&] { panel.GoToLine(0); }, [&] { panel.GoToLine(panel.LineCount() - 1); }));
    }

    // Each notch, 120 units, reverses the direction. The reset to the middle comes only before a
    // down notch, so the notches go down and up in pairs near the middle and never reach either
    // end.
    int direction = -1;
    Report("one wheel notch", Measure(
                                  window, repetitions,
                                  [&] {
                                      if (direction < 0)
                                          panel.OnVerticalScroll(SB_THUMBPOSITION, bar.nMax / 2);
                                  },
                                  [&] {
                                      SendMessageA(handle, WM_MOUSEWHEEL,
                                                   MAKEWPARAM(0, static_cast<WORD>(direction * 120)), 0);
                                      direction = -direction;
                                  }));
    return 0;
}
