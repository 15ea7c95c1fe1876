/*
 * Passes one report at a time from a worker thread to the registry's thread, under one mutex and
 * one condition variable. Deliver publishes the report, sets pending_, and blocks until handled_.
 * HandleUntil takes the report, passes it to the registry, and marks it handled. busy_ keeps a
 * second Deliver waiting until the first is handled, and closed_ makes later deliveries return at
 * once.
 */
#include "folder_compare/report_handoff.h"

#include "shell/jobs/job_messages.h"
#include "shell/jobs/job_registry.h"

ReportHandoff::~ReportHandoff()
{
    HANDLE reporter = nullptr;
    {
        std::lock_guard<std::mutex> lock(lock_);
        closed_ = true;
        // A status-text report still waiting to be taken holds a text that nothing else will free.
        if (pending_ && report_.report == kJobStatusTextReport)
            FreeStatusText(reinterpret_cast<char*>(report_.wParam));
        pending_ = false;
        handled_ = true;
        reporter = reporter_;
        reporter_ = nullptr;
    }
    changed_.notify_all();
    if (reporter) {
        // The wait happens outside the lock, since a worker woken inside Deliver needs the lock to
        // leave.
        WaitForSingleObject(reporter, INFINITE);
        CloseHandle(reporter);
    }
}

void ReportHandoff::Deliver(UINT report, WPARAM wParam, LPARAM lParam)
{
    std::unique_lock<std::mutex> lock(lock_);
    changed_.wait(lock, [this] { return !busy_ || closed_; });
    if (closed_) {
        if (report == kJobStatusTextReport)
            FreeStatusText(reinterpret_cast<char*>(wParam));
        return;
    }
    busy_ = true;
    report_ = {report, wParam, lParam};
    pending_ = true;
    handled_ = false;
    // The lParam of the first report is taken as the reporting thread's id.
    if (!reporter_)
        reporter_ = OpenThread(SYNCHRONIZE, FALSE, static_cast<DWORD>(lParam));
    changed_.notify_all();
    changed_.wait(lock, [this] { return handled_; });
    busy_ = false;
    changed_.notify_all();
}

void ReportHandoff::HandleUntil(JobRegistry& registry, const std::function<bool()>& done)
{
    while (!done()) {
        Report taken;
        {
            std::unique_lock<std::mutex> lock(lock_);
            changed_.wait(lock, [this] { return pending_; });
            taken = report_;
            pending_ = false;
        }
        // Handled also when the registry throws: the worker must not wait forever.
        struct MarkHandled {
            ReportHandoff& handoff;
            ~MarkHandled()
            {
                {
                    std::lock_guard<std::mutex> lock(handoff.lock_);
                    handoff.handled_ = true;
                }
                handoff.changed_.notify_all();
            }
        } mark{*this};
        LRESULT result = 0;
        registry.HandleReport(taken.report, taken.wParam, taken.lParam, result);
    }
}
