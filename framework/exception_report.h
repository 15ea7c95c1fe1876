#pragma once
#include <windows.h>

#include <string>

// No exception may unwind through the system's own frames: every window,
// dialog, hook and timer procedure and the top of every thread catch what
// their handlers throw and report it here, then go on with the message's
// default result.

// What the exception being handled means to a user: the text of a utility
// exception (KxEx), a plain message for anything else. Only inside a catch.
std::string UncaughtExceptionText();

// Shows UncaughtExceptionText() in a message box: through the application
// (AppMessageBox) on the user-interface thread, in a task-modal box of its
// own on a worker thread. A report that comes while this thread already
// shows one (a paint that fails again behind the box) is dropped. Never
// throws. Only inside a catch.
void ReportUncaughtException();

// The result of a window's message after its handler threw: creation fails
// (a half-built window is not shown), a close is refused (nothing is lost),
// everything else gets the window's default processing.
template <typename DefaultProcessing>
LRESULT ResultAfterFailedHandler(UINT message, DefaultProcessing defaultProcessing)
{
    switch (message) {
    case WM_NCCREATE: return FALSE;
    case WM_CREATE: return -1;
    case WM_CLOSE: return 0;
    default: try { return defaultProcessing();
        } catch (...) {
            return 0;
        }
    }
}
