#include "shell/main_frame_drop_target.h"

#include "shell/lumaro_app.h"
#include "shell/main_frame.h"

// Only over the frame itself or its direct children (client area, bars):
// comparison windows and their fields take drops of their own.
bool CMainFrameDropTarget::AcceptsAt(POINTL point) const
{
    HWND under = WindowFromPoint(POINT{point.x, point.y});
    return under == frame_.Handle() || GetParent(under) == frame_.Handle();
}

void CMainFrameDropTarget::OnDropFiles(const std::vector<std::string>& names)
{
    std::string first = names.size() > 0 ? names[0] : std::string();
    std::string second = names.size() > 1 ? names[1] : std::string();
    if (CLumaroApp* app = CLumaroApp::Current())
        app->OpenComparisonOfPaths(first, second);
}
