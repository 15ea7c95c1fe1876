/*
 * Keeps the list of running comparison jobs under one mutex that only the main thread takes.
 * StartJob supersedes the owner's older jobs of the same id, makes the worker through the factory,
 * waits until it has started and posts it its job; on a failure the record is removed again. Each
 * report handler takes the mutex, finds the job by the worker's thread id, calls the owner unless
 * the job was cancelled, and frees what the report carried. A record goes when its worker sends
 * the done or ended report.
 */
#include "shell/jobs/job_registry.h"

#include "engine/comparison_request.h"
#include "foundation/handle_helpers.h"
#include "foundation/kx_exceptions.h"
#include "framework/worker_thread.h"

namespace {

// Holds the job mutex; released on every way out of a scope.
class JobMutexLock {
public:
    explicit JobMutexLock(HANDLE mutex) : mutex_(mutex) { Acquire(); }
    ~JobMutexLock()
    {
        if (held_)
            ReleaseMutex(mutex_);
    }
    JobMutexLock(const JobMutexLock&) = delete;
    JobMutexLock& operator=(const JobMutexLock&) = delete;

    // WAIT_ABANDONED counts as held, since the mutex then belongs to this thread. Any other result
    // throws with held_ still false, so the destructor releases nothing.
    void Acquire()
    {
        const DWORD wait = WaitForSingleObject(mutex_, INFINITE);
        if (wait != WAIT_OBJECT_0 && wait != WAIT_ABANDONED)
            throw KxExResourceAcquisitionFailed();
        held_ = true;
    }
    // held_ is cleared so the destructor does not release a second time; Acquire may take the
    // mutex again afterwards.
    void Release()
    {
        held_ = false;
        ReleaseMutex(mutex_);
    }

private:
    HANDLE mutex_;
    bool held_ = false;
};

// Closes the handle it was given when the scope ends; a null handle is left alone.
class ScopedHandle {
public:
    explicit ScopedHandle(HANDLE handle) : handle_(handle) {}
    ~ScopedHandle()
    {
        if (handle_)
            CloseHandle(handle_);
    }
    ScopedHandle(const ScopedHandle&) = delete;
    ScopedHandle& operator=(const ScopedHandle&) = delete;
    HANDLE Get() const { return handle_; }

private:
    HANDLE handle_;
};

// Lets a unique_ptr free a request through DeleteComparisonRequest.
struct RequestDeleter {
    void operator()(ComparisonRequest* request) const { DeleteComparisonRequest(request); }
};

// Lets a unique_ptr free a worker's status text through FreeStatusText.
struct StatusTextDeleter {
    void operator()(char* text) const { FreeStatusText(text); }
};

}  // namespace

// The mutex is unnamed and not owned at creation.
JobRegistry::JobRegistry(const CSettingsStore& settings)
    : settings_(settings), mutex_(CreateMutexA(nullptr, FALSE, nullptr))
{
    if (!mutex_)
        throw KxExResourceAllocationFailed();
}

JobRegistry::~JobRegistry()
{
    CloseHandle(mutex_);
}

void JobRegistry::StartJob(JobOwner* owner, int jobId, UINT jobMessage, WPARAM payload,
                           const WorkerFactory& createWorker, const std::function<void()>& beforePost)
{
    JobMutexLock lock(mutex_);
    // Older jobs are only marked and signalled here; their records stay until their workers report
    // that they ended.
    CancelMatching(owner, jobId);
    lock.Release();
    lock.Acquire();

    // Until the push below, a throw destroys this record, and its destructor closes whichever of
    // the cancel event and thread handle it already holds.
    auto job = std::make_unique<ComparisonJob>(owner, jobId);
    // Manual reset and unsignalled, so once a cancel sets it, it stays set for the worker to see.
    job->cancelEvent = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    if (!job->cancelEvent)
        throw KxExResourceAllocationFailed();

    const WorkerLaunch launch = createWorker(settings_, reportWindow_, job->cancelEvent);
    // If the thread cannot be created, the thread object is deleted here and the cancel event
    // closes with the record.
    if (!launch.thread->CreateSuspended()) {
        delete launch.thread;
        throw KxExResourceAllocationFailed();
    }
    // Both handles are taken while the thread cannot run: its object, and the
    // handles it owns, go away when it ends.
    HANDLE startedEvent = nullptr;
    try {
        job->threadHandle = DuplicateOwnHandle(launch.thread->Handle());
        startedEvent = DuplicateOwnHandle(launch.startedEvent);
    } catch (...) {
        // The suspended thread is given up without running; the unlisted record closes any handle
        // already duplicated.
        launch.thread->AbandonSuspended();
        throw;
    }
    const ScopedHandle started(startedEvent);
    // The thread id is the key every report is matched by.
    job->threadId = launch.thread->Id();
    ComparisonJob* record = job.get();
    // Listed before the thread runs, so the worker's first report already finds its record.
    jobs_.push_back(std::move(job));

    try {
        launch.thread->Resume();
        // The thread handle too: a worker that ends without starting must not
        // leave this wait hanging.
        const HANDLE waits[2] = {started.Get(), record->threadHandle};
        // Only the started event counts as success. If the thread handle signals first, the worker
        // ended, and a failed wait throws too.
        if (WaitForMultipleObjects(2, waits, FALSE, INFINITE) != WAIT_OBJECT_0)
            throw KxExActionFailed();
        if (beforePost)
            beforePost();
        if (!PostThreadMessageA(record->threadId, jobMessage, payload, 0))
            throw KxExActionFailed();
    } catch (...) {
        // A worker still waiting for its job ends without one.
        PostThreadMessageA(record->threadId, WM_QUIT, 0, 0);
        // Removing the record closes the duplicated thread handle and the cancel event.
        RemoveJob(record);
        throw;
    }
}

void JobRegistry::CancelJobs(JobOwner* owner, int jobId)
{
    JobMutexLock lock(mutex_);
    CancelMatching(owner, jobId);
}

// Records are kept; ended reports that still arrive remove them.
void JobRegistry::StopAllJobs()
{
    JobMutexLock lock(mutex_);
    for (const auto& job : jobs_) {
        job->cancelled = true;
        SetEvent(job->cancelEvent);
    }
}

bool JobRegistry::HandleReport(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    // Any message outside the report range goes back to the caller with result untouched.
    if (message < kFirstJobReport || message > kLastJobReport)
        return false;
    result = 0;
    const DWORD threadId = static_cast<DWORD>(lParam);
    switch (message) {
    case kFileComparisonDoneReport: OnFileComparisonDone(wParam, threadId); break;
    case kJobEndedReport: OnJobEnded(threadId); break;
    case kJobStatusTextReport: OnJobStatusText(wParam, threadId); break;
    case kJobProgressReport: OnJobProgress(wParam, threadId); break;
    case kJobResultsReadyReport: OnJobResultsReady(threadId); break;
    default: break;
    }
    return true;
}

void JobRegistry::OnFileComparisonDone(WPARAM wParam, DWORD threadId)
{
    // The request and whatever results it still holds go in every case.
    const std::unique_ptr<ComparisonRequest, RequestDeleter> request(reinterpret_cast<ComparisonRequest*>(wParam));
    JobMutexLock lock(mutex_);
    ComparisonJob* job = FindJob(threadId);
    // For an unknown worker the request is still freed by the unique_ptr.
    if (!job)
        return;
    // A cancelled job or a null request gets no callback, but its record is still removed below.
    if (!job->cancelled && request) {
        // The results are detached so that the owner takes them and the request's deleter does not
        // free them as well.
        DiffResults* results = request->results;
        request->results = nullptr;
        try {
            job->owner->OnComparisonComplete(job->jobId, results, request->error, request->result, request->firstPath,
                                             request->secondPath);
        } catch (...) {
            // If the owner throws, the record is removed before the exception goes on.
            RemoveJob(job);
            throw;
        }
    }
    // Found again by address: the owner may have started jobs meanwhile.
    RemoveJob(job);
}

void JobRegistry::OnJobEnded(DWORD threadId)
{
    JobMutexLock lock(mutex_);
    ComparisonJob* job = FindJob(threadId);
    if (!job)
        return;
    if (!job->cancelled) {
        try {
            job->owner->JobFinished(job->jobId);
        } catch (...) {
            // As for a finished file comparison, the record goes even when the owner throws.
            RemoveJob(job);
            throw;
        }
    }
    RemoveJob(job);
}

void JobRegistry::OnJobStatusText(WPARAM wParam, DWORD threadId)
{
    // The text is freed on every path once the owner's call returns, so an owner must copy what it
    // keeps.
    const std::unique_ptr<char, StatusTextDeleter> text(reinterpret_cast<char*>(wParam));
    JobMutexLock lock(mutex_);
    if (ComparisonJob* job = FindLiveJob(threadId))
        job->owner->OnJobStatusText(job->jobId, text.get());
}

void JobRegistry::OnJobProgress(WPARAM wParam, DWORD threadId)
{
    JobMutexLock lock(mutex_);
    // wParam carries the percent, 0 to 100.
    if (ComparisonJob* job = FindLiveJob(threadId))
        job->owner->OnJobProgress(job->jobId, static_cast<int>(wParam));
}

void JobRegistry::OnJobResultsReady(DWORD threadId)
{
    JobMutexLock lock(mutex_);
    if (ComparisonJob* job = FindLiveJob(threadId))
        job->owner->OnJobResultsReady(job->jobId);
}

void JobRegistry::CancelMatching(JobOwner* owner, int jobId)
{
    // Every match is cancelled, not only the first: several older jobs of one owner and id may
    // still be winding down.
    for (const auto& job : jobs_) {
        if (job->owner == owner && job->jobId == jobId) {
            job->cancelled = true;
            SetEvent(job->cancelEvent);
        }
    }
}

ComparisonJob* JobRegistry::FindJob(DWORD threadId) const
{
    // The first match in start order is returned.
    for (const auto& job : jobs_) {
        if (job->threadId == threadId)
            return job.get();
    }
    return nullptr;
}

ComparisonJob* JobRegistry::FindLiveJob(DWORD threadId) const
{
    ComparisonJob* job = FindJob(threadId);
    return job && !job->cancelled ? job : nullptr;
}

void JobRegistry::RemoveJob(const ComparisonJob* job)
{
    // Erasing destroys the record and closes its handles; a pointer not in the list is ignored.
    for (auto it = jobs_.begin(); it != jobs_.end(); ++it) {
        if (it->get() == job) {
            jobs_.erase(it);
            return;
        }
    }
}
