#include "folder_comparison_frame.h"

#include "frame_activation.h"

LRESULT CFolderComparisonFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ACTIVATE:
        ReportFrameActivation(*this, wParam, lParam);
        break;
    case WM_DESTROY:
        ReportFrameDestroyed(*this);
        break;
    default:
        break;
    }
    return FrameWindow::WindowProc(message, wParam, lParam);
}
