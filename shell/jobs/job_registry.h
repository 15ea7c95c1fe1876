#pragma once
#include <windows.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "shell/jobs/comparison_job.h"
#include "shell/jobs/job_messages.h"
#include "shell/jobs/job_owner.h"

class CSettingsStore;
class WorkerThread;

// The comparison jobs that are running, each on a worker thread of its own.
// Starts the workers and hands them their requests, lets a newer job of the
// same owner and job id supersede an older one, and delivers the workers'
// reports (which the main frame's window procedure passes to HandleReport) to
// the owners on the main thread unless the job was cancelled.
//
// Main thread only. One mutex guards the list; only the main thread takes it,
// and it may take it again while holding it (an owner's callback may start or
// cancel jobs, or show a message box that lets another report in).
class JobRegistry {
public:
    // Throws KxExResourceAllocationFailed when the job mutex cannot be made.
    explicit JobRegistry(const CSettingsStore& settings);
    ~JobRegistry();
    JobRegistry(const JobRegistry&) = delete;
    JobRegistry& operator=(const JobRegistry&) = delete;

    // The window workers send their reports to: the main frame. Set it before
    // the first job starts.
    void SetReportWindow(HWND window) { reportWindow_ = window; }
    HWND ReportWindow() const { return reportWindow_; }

    // A worker that a start operation made, not yet created as a thread.
    struct WorkerLaunch {
        WorkerThread* thread;  // new object; the registry creates it suspended
        HANDLE startedEvent;   // owned by the thread object
    };
    // Makes the worker of a job, given the settings and report window the
    // registry holds and the job's cancel event (a folder request takes it as
    // its stop event before the thread exists). The layers above pass their
    // own worker here, so the registry knows no worker by name: see
    // StartFileComparisonJob (engine/jobs) and StartFolderComparisonJob.
    using WorkerFactory =
        std::function<WorkerLaunch(const CSettingsStore& settings, HWND reportWindow, HANDLE cancelEvent)>;

    // Starts a worker and posts it jobMessage (kJobCompareMessage or
    // kJobRetestMessage) with payload, after cancelling the owner's older job
    // of that id. beforePost, if any, runs once the worker has started and
    // just before the message is posted (a reference the worker will
    // release). Once this returns, the payload belongs to the worker. Throws
    // KxExResourceAcquisitionFailed (mutex), KxExResourceAllocationFailed
    // (events, thread, handles) or KxExActionFailed (the worker did not start
    // or could not be given its job); then the payload is still the caller's.
    void StartJob(JobOwner* owner, int jobId, UINT jobMessage, WPARAM payload, const WorkerFactory& createWorker,
                  const std::function<void()>& beforePost);

    // Marks every job of that owner and job id cancelled and signals its
    // cancel event; the owner hears nothing more of them. An owner that goes
    // away calls this first. The records stay until their workers end.
    void CancelJobs(JobOwner* owner, int jobId);

    // When the main frame goes away: cancels every job and signals every
    // cancel event. Workers are left to end on their own (reports to the gone
    // window fail); they are not suspended, since a thread suspended inside
    // the heap or the loader would hang the rest of the exit.
    void StopAllJobs();

    // Handles the job reports kFirstJobReport..kLastJobReport (true, with
    // result 0); false for any other message. lParam is the worker's thread
    // id. What a report carries is freed here whether or not a job matches.
    bool HandleReport(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

    // Jobs started and not yet ended.
    size_t JobCount() const { return jobs_.size(); }

private:
    void OnFileComparisonDone(WPARAM wParam, DWORD threadId);
    void OnJobEnded(DWORD threadId);
    void OnJobStatusText(WPARAM wParam, DWORD threadId);
    void OnJobProgress(WPARAM wParam, DWORD threadId);
    void OnJobResultsReady(DWORD threadId);

    void CancelMatching(JobOwner* owner, int jobId);
    // The running (not cancelled) job of that worker, or null.
    ComparisonJob* FindLiveJob(DWORD threadId) const;
    ComparisonJob* FindJob(DWORD threadId) const;
    void RemoveJob(const ComparisonJob* job);

    const CSettingsStore& settings_;
    HWND reportWindow_ = nullptr;
    HANDLE mutex_;
    std::vector<std::unique_ptr<ComparisonJob>> jobs_;  // in start order
};
