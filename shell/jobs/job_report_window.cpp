/*
 * Creates a message-only window whose procedure hands job reports to a registry's HandleReport and
 * everything else to DefWindowProcA. While the window lives, it is the registry's report window.
 * PumpMessagesUntil dispatches messages, the workers' sent reports among them, until a condition
 * holds or a timeout passes.
 */
#include "shell/jobs/job_report_window.h"

#include "framework/exception_report.h"
#include "shell/jobs/job_registry.h"

namespace {

constexpr char kClassName[] = "Lumaro::JobReportWindow";

}  // namespace

JobReportWindow::JobReportWindow(JobRegistry& registry) : registry_(registry)
{
    // The class is registered once per process. If that fails, every later window is skipped and
    // window_ stays null.
    static const ATOM registered = [] {
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = Procedure;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = kClassName;
        return RegisterClassA(&windowClass);
    }();
    if (!registered)
        return;
    window_ =
        CreateWindowExA(0, kClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, GetModuleHandleA(nullptr), nullptr);
    if (window_) {
        // The registry goes into the user data before the window becomes the report window, so any
        // report sent to it finds the registry.
        SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&registry_));
        registry_.SetReportWindow(window_);
    }
}

JobReportWindow::~JobReportWindow()
{
    if (!window_)
        return;
    // The report window is cleared only if no one has set another one meanwhile.
    if (registry_.ReportWindow() == window_)
        registry_.SetReportWindow(nullptr);
    DestroyWindow(window_);
}

LRESULT CALLBACK JobReportWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The registry is null until the user data is set, as for messages sent during creation; those
    // go to DefWindowProcA.
    auto* registry = reinterpret_cast<JobRegistry*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    LRESULT result = 0;
    try {
        if (registry && registry->HandleReport(message, wParam, lParam, result))
            return result;
    } catch (...) {
        // Nothing may unwind through the system's frames; the report is lost.
        ReportUncaughtException();
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// GetMessage would handle a sent report and go on waiting for a posted
// message; PeekMessage returns once the report is handled, so done() is
// asked again.
bool PumpMessagesUntil(const std::function<bool()>& done, DWORD timeoutMs)
{
    const DWORD start = GetTickCount();
    while (!done()) {
        // Unsigned subtraction keeps the elapsed time right when the tick counter wraps.
        DWORD waited = GetTickCount() - start;
        if (timeoutMs != INFINITE && waited >= timeoutMs)
            return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, timeoutMs == INFINITE ? INFINITE : timeoutMs - waited,
                                  QS_ALLINPUT);
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
    return true;
}
