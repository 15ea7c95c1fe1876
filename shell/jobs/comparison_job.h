#pragma once
#include <windows.h>

class JobOwner;

// One running comparison job in the job registry. Owns its duplicate of the
// worker's thread handle and its cancel event.
struct ComparisonJob {
    ComparisonJob(JobOwner* jobOwner, int id) : owner(jobOwner), jobId(id) {}
    ~ComparisonJob()
    {
        if (threadHandle)
            CloseHandle(threadHandle);
        if (cancelEvent)
            CloseHandle(cancelEvent);
    }
    ComparisonJob(const ComparisonJob&) = delete;
    ComparisonJob& operator=(const ComparisonJob&) = delete;

    JobOwner* owner;
    int jobId;  // 0 a file or folder comparison, 1 a folder re-test
    bool cancelled = false;
    HANDLE threadHandle = nullptr;
    DWORD threadId = 0;
    HANDLE cancelEvent = nullptr;  // manual reset; a folder worker's stop event
};
