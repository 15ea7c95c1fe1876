/*
 * Drives the idle ticker from a windowless Windows thread timer. Start records the ticker in a
 * file-level pointer and returns the timer id. The callback ticks that ticker with the id, and the
 * destructor clears the pointer only while it still names this timer's ticker.
 */
#include "shell/common/thread_idle_timer.h"

#include <windows.h>

#include "framework/exception_report.h"

namespace {

IdleTicker* g_tickedTicker = nullptr;

void CALLBACK OnIdleTimer(HWND, UINT, UINT_PTR id, DWORD)
{
    // A timer procedure runs inside the system's dispatch: nothing may
    // unwind through it.
    try {
        if (g_tickedTicker)
            g_tickedTicker->Tick(id);
    } catch (...) {
        ReportUncaughtException();
    }
}

}  // namespace

ThreadIdleTimer::~ThreadIdleTimer()
{
    if (g_tickedTicker == &ticker_)
        g_tickedTicker = nullptr;
}

uintptr_t ThreadIdleTimer::Start(unsigned milliseconds)
{
    g_tickedTicker = &ticker_;
    return SetTimer(nullptr, 0, milliseconds, OnIdleTimer);
}

void ThreadIdleTimer::Kill(uintptr_t id)
{
    KillTimer(nullptr, id);
}
