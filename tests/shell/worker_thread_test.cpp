#include "framework/worker_thread.h"

#include <gtest/gtest.h>

#include <atomic>

#include "foundation/handle_helpers.h"

namespace {

struct Trace {
    std::atomic<bool> initialised{false}, handled{false}, exited{false}, destroyed{false};
};

// Quits with code 7 on its first thread message WM_APP.
class TracedThread : public WorkerThread {
public:
    TracedThread(Trace& trace, bool initResult) : trace_(trace), initResult_(initResult) {}
    ~TracedThread() override { trace_.destroyed = true; }

protected:
    bool InitInstance() override
    {
        trace_.initialised = true;
        return initResult_;
    }
    bool PreTranslateMessage(MSG& message) override
    {
        if (message.hwnd || message.message != WM_APP)
            return false;
        trace_.handled = true;
        PostQuitMessage(7);
        return true;
    }
    int ExitInstance() override
    {
        trace_.exited = true;
        return WorkerThread::ExitInstance();
    }

private:
    Trace& trace_;
    bool initResult_;
};

// Starts the thread and returns a handle of its own to it (the object's goes
// with the object).
HANDLE StartTraced(TracedThread* thread)
{
    EXPECT_TRUE(thread->CreateSuspended());
    HANDLE handle = DuplicateOwnHandle(thread->Handle());
    thread->Resume();
    return handle;
}

DWORD WaitForExit(HANDLE handle)
{
    EXPECT_EQ(WaitForSingleObject(handle, 10000), WAIT_OBJECT_0);
    DWORD code = 0;
    GetExitCodeThread(handle, &code);
    CloseHandle(handle);
    return code;
}

TEST(WorkerThreadTest, RunsMessageLoopUntilQuitThenDeletesItself)
{
    Trace trace;
    TracedThread* thread = new TracedThread(trace, true);
    ASSERT_TRUE(thread->CreateSuspended());
    const DWORD id = thread->Id();
    HANDLE handle = DuplicateOwnHandle(thread->Handle());
    thread->Resume();
    // Post until the queue exists.
    while (!PostThreadMessageA(id, WM_APP, 0, 0))
        Sleep(1);
    EXPECT_EQ(WaitForExit(handle), 7u);
    EXPECT_TRUE(trace.handled);
    EXPECT_TRUE(trace.exited);
    EXPECT_TRUE(trace.destroyed);
}

TEST(WorkerThreadTest, FailedInitialisationEndsThread)
{
    Trace trace;
    EXPECT_EQ(WaitForExit(StartTraced(new TracedThread(trace, false))), 0u);
    EXPECT_TRUE(trace.initialised);
    EXPECT_FALSE(trace.handled);
    EXPECT_TRUE(trace.exited);
    EXPECT_TRUE(trace.destroyed);
}

TEST(WorkerThreadTest, AbandonedThreadRunsNothing)
{
    Trace trace;
    TracedThread* thread = new TracedThread(trace, true);
    ASSERT_TRUE(thread->CreateSuspended());
    HANDLE handle = DuplicateOwnHandle(thread->Handle());
    thread->AbandonSuspended();
    WaitForExit(handle);
    EXPECT_FALSE(trace.initialised);
    EXPECT_FALSE(trace.exited);
    EXPECT_TRUE(trace.destroyed);
}

}  // namespace
