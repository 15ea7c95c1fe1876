/*
 * Turns the exception being handled into a message for the user and shows it. A per-thread flag
 * stops a second report from starting while this thread is still showing one.
 */
#include "framework/exception_report.h"

#include <exception>
#include <new>

#include "foundation/kx_exceptions.h"
#include "framework/app_base.h"

namespace {

thread_local bool reporting = false;

}  // namespace

std::string UncaughtExceptionText()
{
    try {
        // Rethrows the exception being handled so that the catch clauses, tried in order, pick its
        // text; with no exception active this calls std::terminate.
        throw;
    } catch (const KxExResourceAllocationFailed&) {
        return "A system resource could not be created.";
    } catch (const KxExResourceAcquisitionFailed&) {
        return "A system resource could not be acquired.";
    } catch (const KxExActionFailed&) {
        return "An operation of the system failed.";
    } catch (const KxExRange&) {
        return "A position lies outside a text.";
    } catch (const KxEx&) {
        return "An internal operation failed.";
    } catch (const std::bad_alloc&) {
        return "There is not enough memory to complete the operation.";
    } catch (...) {
        return "An unexpected error occurred. The operation was not completed.";
    }
}

void ReportUncaughtException()
{
    if (reporting)
        return;
    reporting = true;
    try {
        const std::string text = UncaughtExceptionText();
        AppBase* app = AppBase::Current();
        // AppMessageBox is used only on the application's own thread; any other thread, or a
        // program with no application, gets a system box with no owner.
        if (app && GetCurrentThreadId() == app->ThreadId())
            AppMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
        else
            MessageBoxA(nullptr, text.c_str(), "Lumaro", MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL | MB_SETFOREGROUND);
    } catch (...) {
        // Nothing more can be said; the program goes on.
    }
    reporting = false;
}
