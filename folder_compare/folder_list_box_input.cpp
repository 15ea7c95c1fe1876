/*
 * Turns key, character, mouse and menu messages into calls on FolderListController, and runs the
 * drag. A left click starts a capture; mouse moves and idle ticks move the selection to the row
 * under the cursor; the button going up or the capture being lost ends it. The idle handler is
 * registered with ApplicationServices only while a capture lasts.
 */
#include <algorithm>

#include "folder_compare/folder_list_box.h"
#include "resources/resource_ids.h"
#include "shell/common/application_services.h"

// Keys, the mouse, the keyboard focus and the context menu. What each does
// to the rows and the selection is FolderListController's decision.

namespace {

using Key = FolderListController::Key;

bool KeyHeld(int key)
{
    // GetKeyState's result is negative while the key is down, as of the message being handled.
    return GetKeyState(key) < 0;
}

bool KeyOf(WPARAM virtualKey, Key* key)
{
    switch (virtualKey) {
    case VK_UP: *key = Key::Up; return true;
    case VK_DOWN: *key = Key::Down; return true;
    case VK_PRIOR: *key = Key::PageUp; return true;
    case VK_NEXT: *key = Key::PageDown; return true;
    case VK_HOME: *key = Key::Home; return true;
    case VK_END: *key = Key::End; return true;
    case VK_LEFT: *key = Key::Left; return true;
    case VK_RIGHT: *key = Key::Right; return true;
    default: return false;
    }
}

}  // namespace

void CFolderListBox::OnKeyDown(WPARAM virtualKey)
{
    Key key;
    if (KeyOf(virtualKey, &key))
        controller_.OnKey(key, KeyHeld(VK_SHIFT));
}

void CFolderListBox::OnChar(WPARAM character)
{
    // Ctrl+Enter arrives as a line feed.
    if (character == '\n') {
        if (sink_)
            sink_->OnOpenSelected();
        return;
    }
    // Only plus and minus reach the controller; every other character is ignored.
    if (character == '+' || character == '-')
        controller_.OnChar(static_cast<char>(character));
}

void CFolderListBox::OnLeftButtonDown(int x, int y, bool doubleClick)
{
    if (GetFocus() != Handle())
        SetFocus(Handle());
    const folder_list::ListHit hit = HitTest(x, y, true);
    if (!hit.row)
        return;
    // A click on the expand box toggles the folder and neither selects nor starts a drag.
    if (hit.flags & folder_list::kHitExpandBox) {
        if (hit.row->IsExpanded())
            controller_.Collapse(hit.row);
        else
            controller_.Expand(hit.row);
        return;
    }
    if (doubleClick) {
        if (sink_)
            sink_->OnOpenRequest(hit.row);
        return;
    }
    // The capture starts before the click is handled, so the moves that follow already count as a
    // drag.
    StartCapture();
    controller_.OnClick(hit.row, hit.index, KeyHeld(VK_CONTROL), KeyHeld(VK_SHIFT));
}

void CFolderListBox::OnMouseMove()
{
    if (capturing_)
        DragToCursor();
}

void CFolderListBox::OnLeftButtonUp()
{
    if (capturing_)
        EndCapture();
}

bool CFolderListBox::OnIdleTick()
{
    // Holding the mouse above or below the list keeps moving through rows.
    if (capturing_)
        DragToCursor();
    return !capturing_;
}

void CFolderListBox::DragToCursor()
{
    // If the capture is no longer this window's, the drag ends instead of following the cursor.
    if (GetCapture() != Handle()) {
        EndCapture();
        return;
    }
    POINT point;
    GetCursorPos(&point);
    ScreenToClient(Handle(), &point);
    const folder_list::ListHit hit = HitTest(point.x, point.y, true);
    if (hit.row)
        controller_.OnDrag(hit.row, hit.index);
}

void CFolderListBox::StartCapture()
{
    capturing_ = true;
    SetCapture(Handle());
    // Registered once per capture. When no ApplicationServices is current there are no idle ticks,
    // and only mouse moves drive the drag.
    if (!idleRegistered_) {
        if (ApplicationServices* services = ApplicationServices::Current()) {
            services->RegisterIdleHandler(this);
            idleRegistered_ = true;
        }
    }
}

void CFolderListBox::EndCapture()
{
    // Cleared first: releasing the capture comes back as WM_CAPTURECHANGED.
    capturing_ = false;
    if (GetCapture() == Handle())
        ReleaseCapture();
    if (idleRegistered_) {
        if (ApplicationServices* services = ApplicationServices::Current())
            services->UnregisterIdleHandler(this);
        idleRegistered_ = false;
    }
    // A drag cut short keeps what it showed as selected.
    controller_.OnButtonUp();
}

void CFolderListBox::RedrawFocusRow()
{
    if (FileNode* focus = model_.GetFocusRow())
        RedrawRow(focus, model_.GetFocusIndex());
}

void CFolderListBox::OnContextMenu(POINT screenPoint)
{
    POINT client = screenPoint;
    if (screenPoint.x == -1 && screenPoint.y == -1) {
        // From the keyboard: at the focus row's name.
        const int row = std::max(0, model_.GetFocusIndex() - model_.GetTopIndex());
        // The point sits three row heights in and half a row down the focus row; a focus row above
        // the top is held to the first visible row. Example: focus 14, top 10 gives client point
        // (48, 72).
        client = POINT{folder_list::kRowHeight * 3, row * folder_list::kRowHeight + folder_list::kRowHeight / 2};
        screenPoint = client;
        ClientToScreen(Handle(), &screenPoint);
    } else {
        ScreenToClient(Handle(), &client);
    }
    // A point that hits no row leaves the selection as it is.
    const folder_list::ListHit hit = HitTest(client.x, client.y, false);
    if (hit.row)
        controller_.SelectForMenu(hit.row, hit.index);

    HMENU menus = LoadMenuA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDR_CONTEXT_MENUS));
    if (!menus)
        return;
    // The half the point falls in picks the first or the second folder's menu.
    const int position = client.x < width_ / 2 ? CONTEXT_MENU_FIRST_FOLDER : CONTEXT_MENU_SECOND_FOLDER;
    if (HMENU menu = GetSubMenu(menus, position))
        TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_RIGHTBUTTON, screenPoint.x, screenPoint.y, 0,
                       GetAncestor(Handle(), GA_ROOT), nullptr);
    // The whole menu resource is destroyed once the menu closes, whether or not the submenu was
    // found.
    DestroyMenu(menus);
}
