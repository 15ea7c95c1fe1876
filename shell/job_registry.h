#pragma once
#include <windows.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "comparison_job.h"
#include "comparison_request.h"
#include "job_messages.h"
#include "job_owner.h"

class CFolderRetestInfo;
class CSettingsStore;
class FolderComparisonRequest;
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

    // Starts a DiffThread for the request. Once this returns, the request
    // belongs to the worker and comes back in the kFileComparisonDoneReport;
    // when it throws, the request is still the caller's. Throws
    // KxExResourceAcquisitionFailed (mutex), KxExResourceAllocationFailed
    // (events, thread, handles) or KxExActionFailed (the worker did not start
    // or could not be given its job).
    void StartFileComparisonJob(JobOwner* owner, int jobId, ComparisonRequest* request);

    // Start a CFolderComparisonThread on a folder comparison or on a re-test.
    // The record takes the job's cancel event as its stop event and gets one
    // more reference, which the worker releases; the caller keeps its own.
    // Throws as StartFileComparisonJob; on a throw no reference was added.
    void StartFolderComparisonJob(JobOwner* owner, int jobId, FolderComparisonRequest* request);
    void StartRetestJob(JobOwner* owner, int jobId, CFolderRetestInfo* info);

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
    // A worker a start operation made, not yet created as a thread.
    struct WorkerLaunch {
        WorkerThread* thread;  // new object; the registry creates it suspended
        HANDLE startedEvent;   // owned by the thread object
    };
    // Makes the worker, given the job's cancel event (a folder request takes
    // it as its stop event before the thread exists).
    using WorkerFactory = std::function<WorkerLaunch(HANDLE cancelEvent)>;

    // The shape every start operation shares; StartFolderComparisonJob and
    // StartRetestJob go through it with their own worker, job message
    // (kJobCompareMessage or kJobRetestMessage) and a beforePost that adds
    // the reference the worker will release.
    void StartJob(JobOwner* owner, int jobId, UINT jobMessage, WPARAM payload, const WorkerFactory& createWorker,
                  const std::function<void()>& beforePost);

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
