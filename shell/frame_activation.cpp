/*
 * Reports to the application when a frame is activated, deactivated or destroyed; nothing is
 * reported when no application object exists.
 */
#include "frame_activation.h"

#include "frame_window.h"
#include "lumaro_app.h"
#include "window_tree.h"

void ReportFrameActivation(FrameWindow& frame, WPARAM wParam, LPARAM lParam)
{
    CLumaroApp* app = CLumaroApp::Current();
    if (!app)
        return;
    if (LOWORD(wParam) != WA_INACTIVE) {
        app->FrameActivationChanged(&frame, FrameActivation::Activated);
        return;
    }
    // On deactivation lParam is the window being activated. No report is made when that window is
    // null or on another thread, as with another program, or when it is the frame's own child or
    // owned window.
    HWND other = reinterpret_cast<HWND>(lParam);
    if (!other || GetWindowThreadProcessId(other, nullptr) != GetCurrentThreadId())
        return;
    if (IsDescendantWindow(frame.Handle(), other))
        return;
    for (HWND owner = GetWindow(other, GW_OWNER); owner; owner = GetWindow(owner, GW_OWNER)) {
        if (owner == frame.Handle())
            return;
    }
    app->FrameActivationChanged(&frame, FrameActivation::Deactivated);
}

void ReportFrameDestroyed(FrameWindow& frame)
{
    if (CLumaroApp* app = CLumaroApp::Current())
        app->FrameActivationChanged(&frame, FrameActivation::Destroyed);
}
