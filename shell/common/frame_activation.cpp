/*
 * Turns a frame's WM_ACTIVATE and destruction into activation notices for the current application
 * services. Nothing is reported while no services exist.
 */
#include "shell/common/frame_activation.h"

#include "foundation/window_tree.h"
#include "framework/frame_window.h"
#include "shell/common/application_services.h"

void ReportFrameActivation(FrameWindow& frame, WPARAM wParam, LPARAM lParam)
{
    ApplicationServices* app = ApplicationServices::Current();
    if (!app)
        return;
    if (LOWORD(wParam) != WA_INACTIVE) {
        app->FrameActivationChanged(&frame, FrameActivation::Activated);
        return;
    }
    HWND other = reinterpret_cast<HWND>(lParam);
    // lParam is the window gaining activation. A null window, or one belonging to another thread,
    // ends the call with no notice.
    if (!other || GetWindowThreadProcessId(other, nullptr) != GetCurrentThreadId())
        return;
    if (IsDescendantWindow(frame.Handle(), other))
        return;
    // A window owned by the frame, directly or through a chain of owners, keeps the frame counted
    // as active.
    for (HWND owner = GetWindow(other, GW_OWNER); owner; owner = GetWindow(owner, GW_OWNER)) {
        if (owner == frame.Handle())
            return;
    }
    app->FrameActivationChanged(&frame, FrameActivation::Deactivated);
}

void ReportFrameDestroyed(FrameWindow& frame)
{
    if (ApplicationServices* app = ApplicationServices::Current())
        app->FrameActivationChanged(&frame, FrameActivation::Destroyed);
}
