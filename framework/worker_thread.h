#pragma once
#include <windows.h>

// A thread with a message queue of its own that runs one job and ends.
//
// Life: create the object with new, CreateSuspended(), let the owner take
// what it needs of Handle() and Id() (the thread cannot end while suspended),
// then Resume(). The thread runs InitInstance(); when that succeeds it pumps
// messages until WM_QUIT, each one offered to PreTranslateMessage() first;
// ExitInstance() runs last either way and gives the exit code. The object then
// deletes itself, closing its handle: Handle() is valid only while the object
// lives, so an owner that needs it longer duplicates it before Resume().
//
// An owner that cannot go on after CreateSuspended() succeeded calls
// AbandonSuspended(): the thread then ends at once without running anything
// and takes its object with it. Before CreateSuspended() succeeded the owner
// simply deletes the object.
class WorkerThread {
public:
    WorkerThread() = default;
    virtual ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    // Creates the thread suspended with the default stack; false on failure.
    bool CreateSuspended();
    // Lets the suspended thread run. Throws KxExActionFailed on failure.
    void Resume();
    // Ends a thread that was created but never resumed.
    void AbandonSuspended();

    HANDLE Handle() const { return handle_; }
    DWORD Id() const { return id_; }

protected:
    // Runs first on the new thread; false ends the thread without a loop.
    virtual bool InitInstance() { return true; }
    // Sees every message before dispatch; true means it was handled.
    virtual bool PreTranslateMessage(MSG&) { return false; }
    // Runs last on the thread; its result is the thread's exit code.
    virtual int ExitInstance() { return exitCode_; }

private:
    static unsigned __stdcall ThreadMain(void* self);
    int Run();

    HANDLE handle_ = nullptr;
    DWORD id_ = 0;
    bool abandoned_ = false;
    int exitCode_ = 0;  // wParam of WM_QUIT
};
