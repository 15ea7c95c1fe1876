#pragma once
#include <windows.h>

// Where a folder worker's reports go (CFolderComparisonThread lists them).
// Each is handled before the worker goes on, and whoever handles it frees
// what it carries. A window program hands them to its report window; a
// program without windows takes them on its main thread instead and never
// pays for a window: under Wine the first window of a process waits for the
// desktop process to start, a tenth of a second or more.
class FolderJobReports {
public:
    virtual ~FolderJobReports() = default;
    // Returns once the report has been handled.
    virtual void Deliver(UINT report, WPARAM wParam, LPARAM lParam) = 0;
};
