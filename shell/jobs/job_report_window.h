#pragma once
#include <windows.h>

#include <functional>

class JobRegistry;

// A message-only window that hands the workers' reports to a job registry,
// for programs and tests that have no main frame. Becomes the registry's
// report window while it lives.
class JobReportWindow {
public:
    explicit JobReportWindow(JobRegistry& registry);
    ~JobReportWindow();
    JobReportWindow(const JobReportWindow&) = delete;
    JobReportWindow& operator=(const JobReportWindow&) = delete;

    HWND Handle() const { return window_; }

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    JobRegistry& registry_;
    HWND window_ = nullptr;
};

// Handles messages, the workers' sent reports among them, until done()
// holds; false when timeoutMs ran out first.
bool PumpMessagesUntil(const std::function<bool()>& done, DWORD timeoutMs = INFINITE);
