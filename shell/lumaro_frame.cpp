/*
 * Keeps the main frame's tab panel in step with each file comparison window: the window is added
 * once its frame loads, activated and retitled along with it, and removed when it is destroyed.
 * Each step is skipped while there is no application or main frame.
 */
#include "shell/lumaro_frame.h"

#include "shell/lumaro_app.h"
#include "shell/main_frame.h"

namespace {

// Null until the application and its main frame both exist, so each caller checks it and leaves
// the panel alone.
CTabPanelControlBar* TabPanel()
{
    CLumaroApp* app = CLumaroApp::Current();
    CMainFrame* frame = app ? app->MainFrame() : nullptr;
    return frame ? &frame->TabPanel() : nullptr;
}

}  // namespace

bool CLumaroFrame::LoadFrame(UINT resourceId, DWORD style, FrameWindow* parent, FrameCreateContext* context,
                             const char* className, bool addToTitle)
{
    // The panel hears of the window only after the base frame has loaded, so a failed load adds
    // nothing.
    if (!MdiChildFrame::LoadFrame(resourceId, style, parent, context, className, addToTitle))
        return false;
    if (CTabPanelControlBar* panel = TabPanel())
        panel->AddWindow(this);
    return true;
}

bool CLumaroFrame::CreateMaximized() const
{
    CLumaroApp* app = CLumaroApp::Current();
    // A nonzero stored setting opens file windows maximized; with no application they open normal
    // size.
    return app && app->Settings().GetInteger(IntegerSlot::MaximizeFileComparisonWindows) != 0;
}

void CLumaroFrame::OnActivated()
{
    if (CTabPanelControlBar* panel = TabPanel())
        panel->ActivateWindow(this);
}

void CLumaroFrame::OnTitleChanged()
{
    if (CTabPanelControlBar* panel = TabPanel())
        panel->WindowTitleChanged(this);
}

LRESULT CLumaroFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The panel drops the window before the base procedure handles its destruction.
    if (message == WM_DESTROY) {
        if (CTabPanelControlBar* panel = TabPanel())
            panel->RemoveWindow(this);
    }
    return MdiChildFrame::WindowProc(message, wParam, lParam);
}
