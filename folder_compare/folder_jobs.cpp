/*
 * Starts the folder worker through the job registry, for a comparison or for a re-test. One
 * template handles both: it ties the record to the job's cancel event and builds the worker on the
 * chosen report path. The static checks keep the registry's job messages and report codes equal to
 * the worker's own, so a message posted by one side means the same to the other.
 */
#include "folder_compare/folder_jobs.h"

#include "folder_compare/folder_comparison_request.h"
#include "folder_compare/folder_comparison_thread.h"
#include "folder_compare/folder_retest_info.h"
#include "shell/jobs/job_registry.h"

static_assert(kJobCompareMessage == CFolderComparisonThread::kCompareMessage, "job message of the folder worker");
static_assert(kJobRetestMessage == CFolderComparisonThread::kRetestMessage, "re-test message of the folder worker");
static_assert(kJobEndedReport == CFolderComparisonThread::kJobEndedReport &&
                  kJobStatusTextReport == CFolderComparisonThread::kStatusTextReport &&
                  kJobProgressReport == CFolderComparisonThread::kProgressReport &&
                  kJobResultsReadyReport == CFolderComparisonThread::kResultsReadyReport,
              "reports of the folder worker");

namespace {

// Both kinds of folder job share this: the record takes the cancel event as
// its stop event, and its reference goes back if the job message could not
// be posted. Without reports of its own the worker reports to the registry's
// report window.
template <typename Record>
void StartFolderWorker(JobRegistry& registry, JobOwner* owner, int jobId, UINT jobMessage, Record* record,
                       FolderJobReports* reports)
{
    // Set only inside the second callback, right after AddRef, so the catch releases only a
    // reference that was actually added.
    bool referenced = false;
    try {
        registry.StartJob(
            owner, jobId, jobMessage, reinterpret_cast<WPARAM>(record),
            [record, reports](const CSettingsStore& settings, HWND reportWindow, HANDLE cancelEvent) {
                record->stopEvent = cancelEvent;
                // A null reports pointer picks the window path: the worker reports to the
                // registry's report window.
                auto* thread = reports ? new CFolderComparisonThread(settings, *reports)
                                       : new CFolderComparisonThread(settings, reportWindow);
                return JobRegistry::WorkerLaunch{thread, thread->StartedEvent()};
            },
            [record, &referenced] {
                record->AddRef();
                referenced = true;
            });
    } catch (...) {
        // Undoes the added reference, so after a throw the record's count is what the caller had;
        // the exception then goes on to the caller.
        if (referenced)
            record->Release();
        throw;
    }
}

}  // namespace

void StartFolderComparisonJob(JobRegistry& registry, JobOwner* owner, int jobId, FolderComparisonRequest* request)
{
    StartFolderWorker(registry, owner, jobId, kJobCompareMessage, request, nullptr);
}

void StartFolderComparisonJob(JobRegistry& registry, JobOwner* owner, int jobId, FolderComparisonRequest* request,
                              FolderJobReports& reports)
{
    StartFolderWorker(registry, owner, jobId, kJobCompareMessage, request, &reports);
}

void StartRetestJob(JobRegistry& registry, JobOwner* owner, int jobId, CFolderRetestInfo* info)
{
    StartFolderWorker(registry, owner, jobId, kJobRetestMessage, info, nullptr);
}
