#include "lines_window.h"

#include "file_panel_host.h"

// Stubs until the linking lines are written.
bool CLinesWin::Create(HWND view)
{
    return Window::Create(0, "STATIC", "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, 0, 0, 0, view, nullptr);
}
void CLinesWin::OnPaint() {}
LRESULT CLinesWin::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return Window::WindowProc(message, wParam, lParam);
}
