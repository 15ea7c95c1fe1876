/*
 * Gives a framework toolbar a strip of non-client space holding a gripper, and lets the user drag
 * the bar to another edge of its frame. WM_NCCALCSIZE takes the strip out of the client area as
 * insets, WM_NCPAINT fills it and draws the grip, and WM_NCHITTEST reports the grip as HTBORDER. A
 * left press on the grip captures the mouse, and each move and the final release call
 * DockNearPointer, which changes the side, lays the frame out again and repaints it.
 * WM_WINDOWPOSCHANGING records where the bar was, and WM_WINDOWPOSCHANGED repaints the parent
 * there.
 */
#include "shell/common/lumaro_tool_bar.h"

#include <windowsx.h>

#include "framework/frame_window.h"
#include "shell/common/tool_bar_docking.h"

namespace {

BarSide SideOfEdge(DockEdge edge)
{
    // Top, and any value not listed here, maps to the top side.
    switch (edge) {
    case DockEdge::Bottom: return BarSide::Bottom;
    case DockEdge::Left: return BarSide::Left;
    case DockEdge::Right: return BarSide::Right;
    case DockEdge::Top: break;
    }
    return BarSide::Top;
}

// Converts the screen point packed in a message into coordinates relative to the window's top-left
// corner rather than its client area, as PaintGripper and InGripperSpace use. For example, a
// window at (100, 50) and a screen point of (104, 60) give (4, 10).
POINT WindowPointOf(HWND window, LPARAM screenPoint)
{
    RECT place;
    GetWindowRect(window, &place);
    return POINT{GET_X_LPARAM(screenPoint) - place.left, GET_Y_LPARAM(screenPoint) - place.top};
}

}  // namespace

CLumaroToolBar::CLumaroToolBar(UINT id) : ToolBar(id)
{
    SetDockable(true);
}

bool CLumaroToolBar::Create(FrameWindow& frame, UINT toolbarResourceId, const char* windowText)
{
    frame_ = &frame;
    if (!ToolBar::Create(frame, toolbarResourceId, windowText))
        return false;
    // The frame around the buttons changed: let the system ask again.
    SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    frame.RecalcLayout();
    return true;
}

// Adds the gripper insets to the base size, but never along the bar's length when it is stretched
// to the frame's full width or height. A horizontal bar always gets the top inset added to its
// height, and the left inset added to its width only when it is not stretched. A vertical bar
// always gets the left inset added to its width, and the top inset added to its height only when
// it is not stretched.
SIZE CLumaroToolBar::CalcFixedLayout(bool stretch, bool horizontal)
{
    SIZE size = ToolBar::CalcFixedLayout(stretch, horizontal);
    const BarInsets insets = ToolBarInsets(!horizontal);
    if (horizontal) {
        if (!stretch)
            size.cx += insets.left;
        size.cy += insets.top;
    } else {
        size.cx += insets.left;
        if (!stretch)
            size.cy += insets.top;
    }
    return size;
}

void CLumaroToolBar::PaintGripper()
{
    // The window DC covers the non-client strips, and its origin is the window's corner, not the
    // client's.
    HDC dc = GetWindowDC(Handle());
    if (!dc)
        return;
    RECT window;
    GetWindowRect(Handle(), &window);
    const int width = window.right - window.left;
    const int height = window.bottom - window.top;
    const BarInsets insets = ToolBarInsets(IsVertical());
    // The space around the client area is ours: button face, then the grip.
    RECT face{0, 0, width, insets.top};
    FillRect(dc, &face, GetSysColorBrush(COLOR_BTNFACE));
    face = RECT{0, 0, insets.left, height};
    FillRect(dc, &face, GetSysColorBrush(COLOR_BTNFACE));
    // The grip is painted after both strips are filled with the button face, so it is drawn on top
    // of them.
    const BarRect grip = GripperRect(width, height, IsVertical());
    RECT gripRect{grip.left, grip.top, grip.right, grip.bottom};
    DrawEdge(dc, &gripRect, BDR_RAISEDINNER, BF_RECT);
    ReleaseDC(Handle(), dc);
}

void CLumaroToolBar::DockNearPointer()
{
    if (!frame_ || !frame_->Handle())
        return;
    POINT pointer;
    GetCursorPos(&pointer);
    // Client coordinates of the frame, matching the client width and height that NearestDockEdge
    // receives.
    ScreenToClient(frame_->Handle(), &pointer);
    RECT client;
    GetClientRect(frame_->Handle(), &client);
    const BarSide side = SideOfEdge(NearestDockEdge(pointer.x, pointer.y, client.right, client.bottom));
    // An unchanged side returns early, so the many mouse moves within one edge's region cause no
    // layout or repaint.
    if (side == Side())
        return;
    SetSide(side);
    // SWP_FRAMECHANGED makes WM_NCCALCSIZE run again with the insets for the new orientation
    // before the frame lays out its bars.
    SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    frame_->RecalcLayout();
    // Every window of the frame moved: children moved with their old pixels
    // may carry pieces of the bar where it was, so the frame repaints whole.
    RedrawWindow(frame_->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void CLumaroToolBar::EndDrag()
{
    if (!dragging_)
        return;
    // The flag is cleared before ReleaseCapture, so the WM_CAPTURECHANGED that follows finds
    // nothing left to do.
    dragging_ = false;
    if (GetCapture() == Handle())
        ReleaseCapture();
}

LRESULT CLumaroToolBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_NCCALCSIZE: {
        // The base class computes its own client area first, and the insets are then taken from
        // what it leaves. The clamps keep the rectangle from turning inside out when the window is
        // smaller than the insets.
        LRESULT result = ToolBar::WindowProc(message, wParam, lParam);
        auto* client = reinterpret_cast<RECT*>(lParam);
        const BarInsets insets = ToolBarInsets(IsVertical());
        client->left += insets.left;
        client->top += insets.top;
        if (client->right < client->left)
            client->right = client->left;
        if (client->bottom < client->top)
            client->bottom = client->top;
        return result;
    }
    case WM_NCPAINT: PaintGripper(); return 0;
    case WM_ERASEBKGND: {
        // The whole bar in the button face, as its gripper space is.
        RECT client = ClientRect();
        FillRect(reinterpret_cast<HDC>(wParam), &client, GetSysColorBrush(COLOR_BTNFACE));
        return 1;
    }
    case WM_NCHITTEST: {
        const POINT point = WindowPointOf(Handle(), lParam);
        RECT client = ClientRect();
        // The client rectangle is mapped to screen coordinates, so the point is tested against the
        // client in the message's own coordinates and against the gripper in window coordinates.
        MapWindowPoints(Handle(), nullptr, reinterpret_cast<POINT*>(&client), 2);
        const POINT screen{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        if (!PtInRect(&client, screen) && InGripperSpace(point.x, point.y, IsVertical()))
            return HTBORDER;
        break;
    }
    case WM_SETCURSOR:
        if (LOWORD(lParam) == HTBORDER) {
            SetCursor(LoadCursor(nullptr, IDC_SIZEALL));
            return TRUE;
        }
        break;
    case WM_NCLBUTTONDOWN:
        if (wParam == HTBORDER) {
            dragging_ = true;
            SetCapture(Handle());
            return 0;
        }
        break;
    case WM_MOUSEMOVE:
        if (dragging_) {
            DockNearPointer();
            return 0;
        }
        break;
    case WM_LBUTTONUP:
        if (dragging_) {
            DockNearPointer();
            EndDrag();
            return 0;
        }
        break;
    // Capture lost for any other reason ends a drag without a final dock.
    case WM_CAPTURECHANGED: dragging_ = false; break;
    case WM_WINDOWPOSCHANGING:
        if (HWND parent = GetParent(Handle())) {
            // This is the rectangle before the change, in the parent's client coordinates, which
            // RedrawWindow on the parent expects.
            GetWindowRect(Handle(), &previousPlace_);
            MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&previousPlace_), 2);
        }
        break;
    case WM_WINDOWPOSCHANGED: {
        const auto* place = reinterpret_cast<const WINDOWPOS*>(lParam);
        HWND parent = GetParent(Handle());
        // A flat bar draws no background of its own: where it was must be
        // redrawn by whatever lies there now.
        if (parent && (!(place->flags & SWP_NOMOVE) || !(place->flags & SWP_NOSIZE)))
            RedrawWindow(parent, &previousPlace_, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
        break;
    }
    default: break;
    }
    return ToolBar::WindowProc(message, wParam, lParam);
}
