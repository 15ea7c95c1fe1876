#pragma once
#include "engine/diff_errors.h"
#include "engine/diff_results.h"
#include "foundation/kx_string.h"

// What the job registry calls on the object that started a job (a file
// comparison document, a folder comparison view). Calls arrive on the main
// thread, never after the owner cancelled the job, and while the registry
// holds its job mutex. Every operation has a harmless default.
class JobOwner {
public:
    virtual ~JobOwner() = default;

    // A file comparison finished. The owner takes over results (may be null).
    virtual void OnComparisonComplete(int /*jobId*/, DiffResults* results, DiffErrors::Type /*error*/, int /*result*/,
                                      const KxString& /*first*/, const KxString& /*second*/)
    {
        delete results;
    }
    // A folder job ended.
    virtual void JobFinished(int /*jobId*/) {}
    // Status text of a folder job; the registry frees the text afterwards.
    virtual void OnJobStatusText(int /*jobId*/, const char* /*text*/) {}
    virtual void OnJobProgress(int /*jobId*/, int /*percent*/) {}
    // A folder job has new rows or re-test results.
    virtual void OnJobResultsReady(int /*jobId*/) {}
};
