/*
 * Launches the file comparison worker for a request through the job registry, whose launcher
 * builds a DiffThread and returns its started event.
 */
#include "engine/jobs/file_comparison_job.h"

#include "engine/comparison_request.h"
#include "engine/jobs/diff_thread.h"
#include "shell/jobs/job_registry.h"

// The registry's job message must be the one DiffThread::PreTranslateMessage accepts, or the
// request would never run.
static_assert(kJobCompareMessage == DiffThread::kCompareMessage, "job message of the file comparison worker");
static_assert(kFileComparisonDoneReport == DiffThread::kComparisonDoneMessage, "report of the file comparison worker");

void StartFileComparisonJob(JobRegistry& registry, JobOwner* owner, int jobId, ComparisonRequest* request)
{
    registry.StartJob(
        owner, jobId, kJobCompareMessage, reinterpret_cast<WPARAM>(request),
        [](const CSettingsStore& settings, HWND reportWindow, HANDLE) {
            // Not freed here: DiffThread deletes itself when its thread ends.
            DiffThread* thread = new DiffThread(settings, reportWindow);
            return JobRegistry::WorkerLaunch{thread, thread->StartedEvent()};
        },
        nullptr);
}
