#pragma once
// Timing helpers of the Windows panel benchmarks: an action followed by the
// repaint of both panels and their scroll bars, repeated, in milliseconds.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "tests/file_compare/windows/panel_test_window.h"

namespace panel_timing {

inline double Milliseconds(const LARGE_INTEGER& from, const LARGE_INTEGER& to)
{
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    return 1000.0 * static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

struct Figures {
    double min = 0, median = 0, max = 0;
};

inline Figures Summarise(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    Figures figures;
    figures.min = times.front();
    figures.max = times.back();
    const size_t n = times.size();
    figures.median = n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
    return figures;
}

// Times `action` followed by the repaint of both panels and their bars; `prepare` runs
// untimed before each repetition, with every pending message handled.
inline Figures Measure(PanelTestWindow& window, int repetitions, const std::function<void()>& prepare,
                       const std::function<void()>& action)
{
    std::vector<double> times;
    for (int i = 0; i < repetitions; ++i) {
        prepare();
        PanelTestWindow::Pump();
        GdiFlush();
        LARGE_INTEGER start, end;
        QueryPerformanceCounter(&start);
        action();
        for (int side = 0; side < 2; ++side) {
            UpdateWindow(window.Panel(side)->Handle());
            UpdateWindow(window.Border(side)->VerticalBar());
            UpdateWindow(window.Border(side)->HorizontalBar());
        }
        GdiFlush();
        QueryPerformanceCounter(&end);
        times.push_back(Milliseconds(start, end));
    }
    return Summarise(times);
}

inline void Report(const char* name, const Figures& figures)
{
    std::printf("%-28s min %9.2f ms   median %9.2f ms   max %9.2f ms\n", name, figures.min, figures.median,
                figures.max);
    std::fflush(stdout);
}

}  // namespace panel_timing
