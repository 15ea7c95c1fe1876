#include <windowsx.h>

#include "file_compare/file_panel.h"
#include "file_compare/file_panel_host.h"

// The panel's message dispatch. Each handler lives with the part of the panel
// it belongs to: painting and fonts, scrolling, or input.

CFilePanel::CFilePanel(FilePanelHost& host, int side)
    : host_(host), side_(side), lineSettings_(host), expandedLine_(lineSettings_)
{}

CFilePanel::~CFilePanel()
{
    // The window may still live (the view is being torn down): stop ticks
    // and free the fonts here as well as on WM_DESTROY.
    if (dragging_)
        host_.UnregisterIdleHandler(this);
    dragging_ = false;
    DeleteStyleFonts();
}

bool CFilePanel::Create(HWND border)
{
    return Window::Create(0, kClassName, "", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, border, nullptr);
}

LRESULT CFilePanel::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        if (DefaultProc(message, wParam, lParam) == -1)
            return -1;
        return OnCreate();
    case WM_DESTROY: OnDestroy(); break;
    case WM_SIZE:
        if (wParam == SIZE_RESTORED || wParam == SIZE_MAXIMIZED)
            OnSize(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        return 0;
    case WM_ERASEBKGND: {
        RECT client = ClientRect();
        FillRect(reinterpret_cast<HDC>(wParam), &client, GetSysColorBrush(COLOR_WINDOW));
        return 1;
    }
    case WM_PAINT: OnPaint(); return 0;
    case WM_MOUSEWHEEL: OnMouseWheel(GET_WHEEL_DELTA_WPARAM(wParam)); return 0;
    case WM_KEYDOWN: OnKeyDown(wParam); return 0;
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: OnLeftButtonDown(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)); return 0;
    case WM_MOUSEMOVE: OnMouseMove(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)); return 0;
    case WM_LBUTTONUP: OnLeftButtonUp(); return 0;
    case WM_RBUTTONDOWN: {
        POINT point;
        GetCursorPos(&point);
        ShowContextMenu(point);
        return 0;
    }
    case WM_SETCURSOR:
        if (LOWORD(lParam) == HTCLIENT && OnSetCursor())
            return TRUE;
        break;
    case WM_SETFOCUS: OnSetFocus(); return 0;
    case WM_KILLFOCUS: OnKillFocus(); return 0;
    default: break;
    }
    return Window::WindowProc(message, wParam, lParam);
}
