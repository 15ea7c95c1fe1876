/*
 * Frames one file panel. The view creates the border, then Attach hands it the panel, both scroll
 * bars and both change buttons and registers the drop target on it. Layout takes positions from
 * LayOutPanelBorder, using the client size, the system scroll bar metrics and the panel's document
 * size. It hides or shows the panel according to the last comparison error, then moves all five
 * children in one deferred batch. Scroll messages reach the panel with the full thumb position,
 * button commands move the panel by one block, and dropped names fill the file-name fields and
 * start a comparison. Painting draws the focus frame and corner square around a visible panel, or
 * writes "File not found" on the button face while the panel is hidden.
 */
#include "file_compare/file_panel_border.h"

#include <sys/stat.h>
#include <sys/types.h>

#include "file_compare/border_layout.h"
#include "file_compare/file_panel.h"
#include "file_compare/file_panel_drop_target.h"
#include "file_compare/file_panel_host.h"
#include "foundation/gdi_fonts.h"
#include "options/settings_slots.h"
#include "options/settings_store.h"
#include "shell/common/change_button.h"

namespace {

// OnPaint passes sizeof minus one to TextOutA, so the terminating zero is never drawn.
constexpr char kFileNotFound[] = "File not found";

// An empty name, or one ending in either slash, counts as a folder without touching the disk;
// otherwise the file system decides. A name that cannot be stat'ed is not a folder, so a dropped
// path that does not exist still reaches a field. Example: "C:\\Temp\\" is a folder by its last
// character alone.
bool IsFolderName(const std::string& name)
{
    if (name.empty())
        return true;
    char last = name.back();
    if (last == '\\' || last == '/')
        return true;
    struct _stat status;
    return _stat(name.c_str(), &status) == 0 && (status.st_mode & _S_IFDIR) != 0;
}

// Moved children paint themselves afresh: the bits the system would copy
// from their old place may not hold a finished picture of them (after a
// maximise they came out blank or half drawn).
void Place(HDWP& batch, HWND child, const ChildPlacement& placement)
{
    // DeferWindowPos may return a different handle, so the batch is replaced each time; once it is
    // null, the remaining children are left where they are.
    if (batch && child)
        batch = DeferWindowPos(batch, child, nullptr, placement.x, placement.y, placement.width, placement.height,
                               SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
}

// Gives null for a change button that has not been attached, so callers can skip it.
HWND HandleOf(const Window* window)
{
    return window ? window->Handle() : nullptr;
}

}  // namespace

// The drop target exists from construction, but it is registered only in Attach, on the handle
// that Create made.
CFilePanelBorder::CFilePanelBorder(FilePanelHost& host, int side)
    : host_(host), dropTarget_(new CFilePanelDropTarget(*this)), side_(side)
{}

// The target is revoked here as well as on WM_DESTROY, then released rather than deleted.
CFilePanelBorder::~CFilePanelBorder()
{
    dropTarget_->Revoke();
    dropTarget_->Release();
}

// WS_CLIPCHILDREN keeps the border's own fills in OnPaint from painting over the panel, bars and
// buttons.
bool CFilePanelBorder::Create(HWND view)
{
    return Window::Create(WS_EX_CLIENTEDGE, kClassName, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 0, 0, view,
                          nullptr);
}

void CFilePanelBorder::Attach(int side, CFilePanel* panel, HWND horizontalBar, HWND verticalBar,
                              CNewFFRWButton* previousButton, CNewFFRWButton* nextButton)
{
    // The side given here replaces the one passed to the constructor.
    side_ = side;
    panel_ = panel;
    horizontalBar_ = horizontalBar;
    verticalBar_ = verticalBar;
    previousButton_ = previousButton;
    nextButton_ = nextButton;
    dropTarget_->Register(Handle());
}

bool CFilePanelBorder::PanelVisible() const
{
    // The panel's own visibility, whether or not the view is shown yet.
    return panel_ && panel_->Handle() && (GetWindowLongA(panel_->Handle(), GWL_STYLE) & WS_VISIBLE) != 0;
}

bool CFilePanelBorder::PanelHasFocus() const
{
    return panel_ && panel_->Handle() && GetFocus() == panel_->Handle();
}

// Nothing happens until Attach has supplied every child, so a WM_SIZE that arrives earlier is
// harmless.
void CFilePanelBorder::Layout()
{
    if (!Handle() || !panel_ || !panel_->Handle() || !horizontalBar_ || !verticalBar_ || !previousButton_ ||
        !nextButton_)
        return;
    const RECT client = ClientRect();
    BorderLayoutInput input;
    input.clientWidth = client.right;
    input.clientHeight = client.bottom;
    input.metrics.cyHScroll = GetSystemMetrics(SM_CYHSCROLL);
    input.metrics.cyVScroll = GetSystemMetrics(SM_CYVSCROLL);
    input.metrics.cxVScroll = GetSystemMetrics(SM_CXVSCROLL);
    input.metrics.cxHScroll = GetSystemMetrics(SM_CXHSCROLL);
    input.documentHeight = panel_->DocumentHeight();
    input.documentWidth = panel_->DocumentWidth();
    // Which edge carries the bars and buttons depends on both the side and whether the panels are
    // stacked.
    input.leftArrangement = UsesLeftArrangement(side_, host_.IsStacked());
    const BorderLayout layout = LayOutPanelBorder(input);
    bothBarsShown_ = layout.bothBarsShown;
    const ChildPlacement& corner = layout.cornerSquare;
    cornerSquare_ = RECT{corner.x, corner.y, corner.x + corner.width, corner.y + corner.height};

    // The panel is hidden or shown only when its visibility must change, so repeated layouts do
    // not flicker it.
    const bool shown = PanelShownAfterComparison(side_, host_.ComparisonError());
    if (!shown && PanelVisible()) {
        // A hidden window must not keep the keyboard: the file name is what
        // the user fixes next.
        if (PanelHasFocus() && host_.FileNameField(side_))
            SetFocus(host_.FileNameField(side_));
        panel_->Show(SW_HIDE);
    } else if (shown && !PanelVisible()) {
        panel_->Show(SW_SHOW);
    }

    // The whole border is repainted, because the focus rectangle and the corner square move with
    // the layout.
    Invalidate();
    // Five is the number of children placed below.
    HDWP batch = BeginDeferWindowPos(5);
    Place(batch, panel_->Handle(), layout.panel);
    Place(batch, verticalBar_, layout.verticalBar);
    Place(batch, horizontalBar_, layout.horizontalBar);
    Place(batch, previousButton_->Handle(), layout.previousButton);
    Place(batch, nextButton_->Handle(), layout.nextButton);
    if (batch)
        EndDeferWindowPos(batch);
}

void CFilePanelBorder::UpdateChangeButtons()
{
    if (!panel_)
        return;
    // With testOnly set, MoveToBlock only reports whether the move would happen. Each button is
    // therefore enabled or disabled without scrolling the panel.
    if (HWND next = HandleOf(nextButton_))
        EnableWindow(next, panel_->MoveToBlock(+1, true, true));
    if (HWND previous = HandleOf(previousButton_))
        EnableWindow(previous, panel_->MoveToBlock(-1, true, true));
}

void CFilePanelBorder::DropFiles(const std::vector<std::string>& names)
{
    // The scan stops at the second name that is not a folder. Example: [folder, a.txt, b.txt,
    // c.txt] puts a.txt on this side and b.txt on the other; c.txt is ignored.
    std::vector<std::string> files;
    for (const std::string& name : names) {
        if (IsFolderName(name))
            continue;
        files.push_back(name);
        if (files.size() == 2)
            break;
    }
    // A single file leaves the other side's field as it was.
    if (files.size() > 1) {
        if (HWND otherField = host_.FileNameField(1 - side_))
            SetWindowTextA(otherField, files[1].c_str());
    }
    if (!files.empty()) {
        if (HWND field = host_.FileNameField(side_))
            SetWindowTextA(field, files[0].c_str());
        // Compare reads both fields, so both are filled before it runs.
        host_.Compare();
    }
}

void CFilePanelBorder::OnPaint()
{
    // WM_ERASEBKGND does no erasing, so every path below fills the update area itself.
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(Handle(), &paint);
    if (PanelVisible()) {
        FillRect(dc, &paint.rcPaint, GetSysColorBrush(COLOR_WINDOW));
        if (PanelHasFocus()) {
            RECT around;
            GetWindowRect(panel_->Handle(), &around);
            // The panel's screen rectangle is mapped into the border's client coordinates and
            // grown by one pixel, so the dotted frame lies just outside the panel.
            MapWindowPoints(nullptr, Handle(), reinterpret_cast<POINT*>(&around), 2);
            InflateRect(&around, 1, 1);
            DrawFocusRect(dc, &around);
        }
        if (bothBarsShown_)
            FillRect(dc, &cornerSquare_, GetSysColorBrush(COLOR_BTNFACE));
    } else {
        const RECT client = ClientRect();
        FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
        // If the font cannot be created, the text is drawn in the device context's current font,
        // and nothing is selected back or deleted.
        HFONT font = CreateFontFromDescription(dc, host_.Settings().GetString(StringSlot::UnchangedFont).c_str(), 100);
        HGDIOBJ oldFont = font ? SelectObject(dc, font) : nullptr;
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        SetBkMode(dc, TRANSPARENT);
        TextOutA(dc, 2, 2, kFileNotFound, static_cast<int>(sizeof kFileNotFound - 1));
        if (font) {
            SelectObject(dc, oldFont);
            DeleteObject(font);
        }
    }
    EndPaint(Handle(), &paint);
}

void CFilePanelBorder::OnCommand(int id)
{
    if (!panel_)
        return;
    // Commands are matched to the buttons by their control IDs.
    if (previousButton_ && id == GetDlgCtrlID(previousButton_->Handle())) {
        SetFocus(panel_->Handle());
        panel_->MoveToBlock(-1, true, false);
    } else if (nextButton_ && id == GetDlgCtrlID(nextButton_->Handle())) {
        panel_->MoveToBlock(+1, true, false);
    }
}

void CFilePanelBorder::OnScroll(HWND bar, int code, int thumb)
{
    // Scroll messages from any window other than the two attached bars are ignored.
    if (!panel_ || !bar || (bar != verticalBar_ && bar != horizontalBar_))
        return;
    if (code == SB_THUMBTRACK || code == SB_THUMBPOSITION) {
        // The message carries only 16 bits of the thumb; long files need the
        // control's full position.
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_TRACKPOS;
        if (GetScrollInfo(bar, SB_CTL, &info))
            thumb = info.nTrackPos;
    }
    if (bar == verticalBar_)
        panel_->OnVerticalScroll(code, thumb);
    else
        panel_->OnHorizontalScroll(code, thumb);
}

void CFilePanelBorder::OnMouseActivate()
{
    // A hidden panel must not take the keyboard.
    if (PanelVisible())
        SetFocus(panel_->Handle());
}

LRESULT CFilePanelBorder::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    // Returning 1 from WM_ERASEBKGND stops the system erasing first, since OnPaint covers the
    // whole update area.
    case WM_PAINT: OnPaint(); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_VSCROLL:
    // Scroll messages still reach the default procedure after the panel has handled them.
    case WM_HSCROLL: OnScroll(reinterpret_cast<HWND>(lParam), LOWORD(wParam), HIWORD(wParam)); break;
    case WM_COMMAND:
        // Only control notifications (lParam holds the control) are handled here; menu and
        // accelerator commands go to the default procedure.
        if (lParam) {
            OnCommand(LOWORD(wParam));
            return 0;
        }
        break;
    case WM_RBUTTONDOWN:
        if (panel_) {
            // The coordinates are cast through short so that negative client positions keep their
            // sign; the menu takes screen coordinates.
            POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
            ClientToScreen(Handle(), &point);
            panel_->ShowContextMenu(point);
        }
        return 0;
    // MA_NOACTIVATE leaves the top-level window's activation alone but still delivers the click;
    // the keyboard goes to the panel only when it is visible.
    case WM_MOUSEACTIVATE: OnMouseActivate(); return MA_NOACTIVATE;
    case WM_SIZE:
        // Minimising skips the layout, so the children keep their last places.
        if ((wParam == SIZE_RESTORED || wParam == SIZE_MAXIMIZED) && panel_)
            Layout();
        break;
    case WM_SYSCOLORCHANGE: Layout(); break;
    // The drop target is revoked while the window handle still exists.
    case WM_DESTROY: dropTarget_->Revoke(); break;
    default: break;
    }
    return Window::WindowProc(message, wParam, lParam);
}
