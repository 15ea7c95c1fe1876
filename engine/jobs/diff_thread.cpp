/*
 * Runs one file comparison on a worker thread and turns every failure into an error code on the
 * request. The constructor makes the manual-reset started event, which InitInstance signals once
 * the thread's queue exists. The thread then handles a single compare message: it runs the
 * request, taking over the early command-line comparison where it matches, reports synchronously
 * to the report window and quits. ComparisonFlags maps the options to flags, and documents use the
 * same function to record which flags a comparison was made with.
 */
#include "engine/jobs/diff_thread.h"

#include "engine/diff_constants.h"
#include "engine/jobs/early_comparison.h"
#include "foundation/kx_exceptions.h"
#include "options/settings_store.h"

DiffThread::DiffThread(const CSettingsStore& settings, HWND reportWindow)
    : settings_(settings), reportWindow_(reportWindow), startedEvent_(CreateEventA(nullptr, TRUE, FALSE, nullptr))
{
    if (!startedEvent_)
        throw KxExResourceAllocationFailed();
}

DiffThread::~DiffThread()
{
    CloseHandle(startedEvent_);
}

int DiffThread::ComparisonFlags(const CSettingsStore& settings)
{
    int flags = 0;
    switch (settings.GetInteger(IntegerSlot::IgnoreWhitespace)) {
    // Option 1 ignores all blanks and line endings, and option 2 only leading blanks; any other
    // value, 0 included, compares whitespace exactly.
    case 1: flags = DiffConstants::IgnoreAll | DiffConstants::IgnoreLineEndings; break;
    case 2: flags = DiffConstants::IgnoreLeading; break;
    default: break;
    }
    if (settings.GetInteger(IntegerSlot::IgnoreCase) != 0)
        flags |= DiffConstants::IgnoreCase;
    return flags;
}

void DiffThread::RunRequest(ComparisonRequest& request, int flags)
{
    if (!early_comparison::TakeOver(request, flags))
        RunComparison(request, flags);
}

void DiffThread::RunComparison(ComparisonRequest& request, int flags)
{
    try {
        // A request without a results object ends as NotRun instead of being compared.
        if (!request.results)
            throw DiffErrors::NotRun;
        request.result =
            request.results->LoadAndCompare(0, flags, request.firstPath.c_str(), request.secondPath.c_str(), -1);
        request.error = DiffErrors::None;
    } catch (DiffErrors::Type code) {
        request.error = code;
        request.result = 0;
    } catch (...) {
        request.error = DiffErrors::Fatal;
        request.result = 0;
    }
}

bool DiffThread::InitInstance()
{
    // GetMessage below makes the queue; PeekMessage makes it now, so that the
    // job message posted after the started event cannot get lost.
    MSG message;
    PeekMessageA(&message, nullptr, WM_USER, WM_USER, PM_NOREMOVE);
    if (!SetEvent(startedEvent_))
        throw KxExActionFailed();
    return true;
}

bool DiffThread::PreTranslateMessage(MSG& message)
{
    // Only thread messages (no window) of the compare kind are taken here; anything else goes on
    // to normal dispatch.
    if (message.hwnd != nullptr || message.message != kCompareMessage)
        return false;
    ComparisonRequest* request = reinterpret_cast<ComparisonRequest*>(message.wParam);
    // A null request stops the thread without comparing or reporting.
    if (!request) {
        PostQuitMessage(0);
        return true;
    }
    RunRequest(*request, ComparisonFlags(settings_));
    // SendMessage returns only after the report window has handled the request, and this thread
    // does not touch the request again; it quits after its one job.
    SendMessageA(reportWindow_, kComparisonDoneMessage, reinterpret_cast<WPARAM>(request),
                 static_cast<LPARAM>(GetCurrentThreadId()));
    PostQuitMessage(0);
    return true;
}
