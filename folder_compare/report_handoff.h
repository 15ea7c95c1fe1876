#pragma once
#include <windows.h>

#include <condition_variable>
#include <functional>
#include <mutex>

#include "folder_compare/folder_job_reports.h"

class JobRegistry;

// A folder worker's reports taken on the job registry's thread of a program
// without windows: the worker hands each report over and waits until that
// thread has passed it to the registry, as it would wait for a report window.
class ReportHandoff : public FolderJobReports {
public:
    ReportHandoff() = default;
    // Lets a worker still reporting go on without waiting (its reports are
    // dropped), then waits for it to end: nothing may deliver to a handoff
    // that is gone.
    ~ReportHandoff() override;
    ReportHandoff(const ReportHandoff&) = delete;
    ReportHandoff& operator=(const ReportHandoff&) = delete;

    // Worker thread.
    void Deliver(UINT report, WPARAM wParam, LPARAM lParam) override;

    // Registry's thread, once the job has started: passes reports to
    // registry.HandleReport, one at a time, until done() holds (asked before
    // each wait). What HandleReport throws goes out of here, the report
    // counting as handled.
    void HandleUntil(JobRegistry& registry, const std::function<bool()>& done);

private:
    struct Report {
        UINT report = 0;
        WPARAM wParam = 0;
        LPARAM lParam = 0;
    };

    std::mutex lock_;
    std::condition_variable changed_;
    bool busy_ = false;     // a worker is in Deliver
    bool pending_ = false;  // report_ waits to be taken
    bool handled_ = false;  // report_ has been handled
    bool closed_ = false;
    Report report_;
    // The reporting thread (lParam of its reports), opened at its first
    // report so that the end can wait for it.
    HANDLE reporter_ = nullptr;
};
