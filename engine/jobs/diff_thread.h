#pragma once
#include <windows.h>

#include "engine/comparison_request.h"
#include "framework/worker_thread.h"

class CSettingsStore;

// The worker thread of one file comparison. It starts, signals its started
// event once its message queue exists, waits for one kCompareMessage carrying
// a ComparisonRequest, compares, sends kComparisonDoneMessage with the request
// to the report window (so it waits until the report is handled) and ends.
// The object deletes itself when the thread ends.
class DiffThread : public WorkerThread {
public:
    // Thread message: wParam is the ComparisonRequest to run.
    static constexpr UINT kCompareMessage = 0x500;
    // Report sent to the report window: wParam the request, lParam this thread's id.
    static constexpr UINT kComparisonDoneMessage = 0x500;

    // Throws KxExResourceAllocationFailed when the started event cannot be made.
    DiffThread(const CSettingsStore& settings, HWND reportWindow);
    ~DiffThread() override;

    // Manual-reset event, signalled when the thread is ready for its job.
    HANDLE StartedEvent() const { return startedEvent_; }

    // Comparison flags from the options IgnoreWhitespace and IgnoreCase.
    static int ComparisonFlags(const CSettingsStore& settings);
    // Runs the comparison of the request with the given flags and stores its
    // error and result there; no exception escapes. The command line's
    // comparison, started early, is taken over when it is the one asked for.
    static void RunRequest(ComparisonRequest& request, int flags);
    // The same, always comparing afresh.
    static void RunComparison(ComparisonRequest& request, int flags);

protected:
    bool InitInstance() override;
    bool PreTranslateMessage(MSG& message) override;

private:
    const CSettingsStore& settings_;
    HWND reportWindow_;
    HANDLE startedEvent_;
};
