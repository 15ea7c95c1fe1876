/*
 * Runs a WorkerThread's life on its own thread. CreateSuspended starts ThreadMain suspended, and
 * Resume or AbandonSuspended releases it. ThreadMain then runs Run, or nothing if the thread was
 * abandoned, and deletes the object last.
 */
#include "framework/worker_thread.h"

#include <process.h>

#include "foundation/kx_exceptions.h"
#include "framework/exception_report.h"

WorkerThread::~WorkerThread()
{
    if (handle_)
        CloseHandle(handle_);
}

bool WorkerThread::CreateSuspended()
{
    unsigned id = 0;
    // _beginthreadex rather than CreateThread: the thread uses the C runtime.
    const uintptr_t handle = _beginthreadex(nullptr, 0, &WorkerThread::ThreadMain, this, CREATE_SUSPENDED, &id);
    if (handle == 0)
        return false;
    handle_ = reinterpret_cast<HANDLE>(handle);
    id_ = id;
    return true;
}

void WorkerThread::Resume()
{
    if (ResumeThread(handle_) == static_cast<DWORD>(-1))
        throw KxExActionFailed();
}

void WorkerThread::AbandonSuspended()
{
    // The flag is set before the thread resumes, so ThreadMain sees it as soon as it starts.
    abandoned_ = true;
    ResumeThread(handle_);
}

unsigned __stdcall WorkerThread::ThreadMain(void* self)
{
    WorkerThread* thread = static_cast<WorkerThread*>(self);
    int code = 0;
    // An abandoned thread skips Run and ends with code 0.
    if (!thread->abandoned_) {
        // Nothing may escape a thread's entry point: an exception ends the
        // job, and the user hears of it.
        try {
            code = thread->Run();
        } catch (...) {
            ReportUncaughtException();
            code = -1;
        }
    }
    // The object is deleted on its own thread; its destructor closes the handle.
    delete thread;
    return static_cast<unsigned>(code);
}

int WorkerThread::Run()
{
    if (InitInstance()) {
        MSG message;
        for (;;) {
            const BOOL got = GetMessageA(&message, nullptr, 0, 0);
            // GetMessage returns 0 for WM_QUIT, whose wParam becomes the exit code; -1 is an error
            // that ends the loop with exitCode_ unchanged.
            if (got == 0) {
                exitCode_ = static_cast<int>(message.wParam);
                break;
            }
            if (got == -1)
                break;
            if (PreTranslateMessage(message))
                continue;
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
    // ExitInstance also runs when InitInstance fails.
    return ExitInstance();
}
