/*
 * Creates the folder list window, dispatches its messages, tracks its size and keeps the vertical
 * scroll bar in step with the model's shown count and top index. Row changes go to the model first
 * and then to the controller. The controller decides scrolling and calls back through the surface
 * functions here (ScrollContents, InvalidateFrom, UpdateScrollBar, RedrawRow, LayoutChanged). A
 * row batch defers scroll bar updates and marks them stale until the batch ends.
 */
#include "folder_compare/folder_list_box.h"

#include <windowsx.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "folder_compare/folder_list_text.h"
#include "resources/resource_ids.h"
#include "shell/common/application_services.h"

// Creation, the message dispatch, size and the scroll bar,
// and the operations the view calls. Painting and input live in
// folder_list_box_painting.cpp and folder_list_box_input.cpp.

constexpr char CFolderListBox::kClassName[];

// The controller gets the model and this window as its surface; model_ is declared before
// controller_, so the model already exists when the controller is built.
CFolderListBox::CFolderListBox() : controller_(model_, *this) {}

CFolderListBox::~CFolderListBox()
{
    if (idleRegistered_) {
        if (ApplicationServices* services = ApplicationServices::Current())
            services->UnregisterIdleHandler(this);
    }
    // The rows go before the window, so that nothing draws a deleted row.
    model_.Clear();
}

bool CFolderListBox::RegisterWindowClass()
{
    HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSA existing{};
    // A class already registered in this module is reused, so a second Create does not fail here.
    if (GetClassInfoA(instance, kClassName, &existing))
        return true;
    WNDCLASSA windowClass{};
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = kClassName;
    return RegisterClassA(&windowClass) != 0;
}

bool CFolderListBox::Create(HWND parent, const RECT& rect)
{
    if (!RegisterWindowClass())
        return false;
    images_.Load();
    return Window::Create(WS_EX_CLIENTEDGE, kClassName, "",
                          WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | WS_CLIPSIBLINGS, rect.left, rect.top,
                          rect.right - rect.left, rect.bottom - rect.top, parent,
                          reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_FOLDER_LIST)));
}

LRESULT CFolderListBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE: {
        // The default handling runs first; OnSize then sets the rows per page and the scroll bar
        // from the new client rectangle.
        const LRESULT result = DefaultProc(message, wParam, lParam);
        RECT client = ClientRect();
        OnSize(client.right, client.bottom);
        return result;
    }
    case WM_DESTROY:
        // A drag still under way is ended, committing its selection and unregistering the idle
        // handler, before the window goes.
        if (capturing_)
            EndCapture();
        break;
    case WM_SIZE: OnSize(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)); return 0;
    case WM_ERASEBKGND: return 1;  // the paint fills every pixel
    case WM_PAINT: OnPaint(); return 0;
    case WM_SETFONT:
        font_ = reinterpret_cast<HFONT>(wParam);
        if (LOWORD(lParam))
            Invalidate();
        return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(font_);
    // What the list shows, for screen readers and tests: the rows as text,
    // their number and the top row's index, as a list box tells them.
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(FolderListText(model_).size());
    case WM_GETTEXT: {
        const std::string text = FolderListText(model_);
        // With no buffer or a zero size nothing is copied. Otherwise the text is cut to wParam
        // minus one characters and ended with a null; e.g. wParam 5 and a 12-character text copy 4
        // and return 4.
        if (wParam == 0 || !lParam)
            return 0;
        const size_t copied = std::min(text.size(), static_cast<size_t>(wParam) - 1);
        std::memcpy(reinterpret_cast<char*>(lParam), text.data(), copied);
        reinterpret_cast<char*>(lParam)[copied] = '\0';
        return static_cast<LRESULT>(copied);
    }
    case LB_GETCOUNT: return model_.GetShownCount();
    case LB_GETTOPINDEX: return model_.GetTopIndex();
    case WM_VSCROLL: OnVerticalScroll(LOWORD(wParam)); return 0;
    case WM_MOUSEWHEEL: controller_.OnWheel(GET_WHEEL_DELTA_WPARAM(wParam)); return 0;
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_KEYDOWN: OnKeyDown(wParam); return 0;
    case WM_CHAR: OnChar(wParam); return 0;
    case WM_MOUSEACTIVATE:
        if (LOWORD(lParam) == HTCLIENT && GetFocus() != Handle())
            SetFocus(Handle());
        return MA_ACTIVATE;
    case WM_LBUTTONDOWN: OnLeftButtonDown(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), false); return 0;
    case WM_LBUTTONDBLCLK: OnLeftButtonDown(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), true); return 0;
    case WM_MOUSEMOVE: OnMouseMove(); return 0;
    case WM_LBUTTONUP: OnLeftButtonUp(); return 0;
    case WM_RBUTTONDOWN:
        if (GetFocus() != Handle())
            SetFocus(Handle());
        break;
    case WM_CAPTURECHANGED:
        // A capture moving to another window ends the drag; the WM_CAPTURECHANGED caused by this
        // window's own EndCapture finds capturing_ already cleared.
        if (capturing_ && reinterpret_cast<HWND>(lParam) != Handle())
            EndCapture();
        return 0;
    case WM_CONTEXTMENU: OnContextMenu(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}); return 0;
    case WM_SETFOCUS:
        focused_ = true;
        RedrawFocusRow();
        return 0;
    case WM_KILLFOCUS:
        focused_ = false;
        RedrawFocusRow();
        return 0;
    default: break;
    }
    return Window::WindowProc(message, wParam, lParam);
}

void CFolderListBox::OnSize(int width, int height)
{
    // A new width moves where the halves go, so everything is repainted; a height change alone
    // asks the controller to clamp the top index.
    if (width != width_)
        Invalidate();
    width_ = width;
    const bool heightChanged = height != height_;
    height_ = height;
    controller_.SetRowsPerPage(GetRowsPerPage());
    if (heightChanged)
        controller_.ClampTop();
    UpdateScrollBar();
}

void CFolderListBox::EndRowBatch(bool updateScrollBar)
{
    batching_ = false;
    // The scroll bar is set only when a row went stale during the batch and the caller wants it
    // now; otherwise it waits for the next change.
    if (updateScrollBar && scrollBarStale_)
        UpdateScrollBar();
}

void CFolderListBox::UpdateScrollBar()
{
    if (!Handle())
        return;
    if (batching_) {
        scrollBarStale_ = true;
        return;
    }
    scrollBarStale_ = false;
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    // With no rows nMax is -1, below nMin. Example: 40 shown rows in a 300-pixel client give range
    // 0 to 39, page 18 (300 / 16), position at the top index.
    info.nMax = model_.GetShownCount() - 1;
    info.nPage = static_cast<UINT>(std::max(0, GetRowsPerPage()));
    info.nPos = std::max(0, model_.GetTopIndex());
    SetScrollInfo(Handle(), SB_VERT, &info, TRUE);
}

void CFolderListBox::OnVerticalScroll(int code)
{
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_TRACKPOS;
    // The 32-bit position: the message's own is cut to 16 bits.
    GetScrollInfo(Handle(), SB_VERT, &info);
    // Only codes from line up through bottom are passed on; SB_ENDSCROLL is dropped. The 32-bit
    // track position goes along with every code.
    if (code >= SB_LINEUP && code <= SB_BOTTOM)
        controller_.OnScrollBar(static_cast<FolderListController::ScrollCode>(code), info.nTrackPos);
}

void CFolderListBox::ScrollContents(int rows)
{
    if (!Handle())
        return;
    // Whatever waits to be painted is painted where it stands before it moves.
    UpdateWindow(Handle());
    // A move of more than a page repaints the whole client. A shorter one shifts the pixels,
    // upward for a positive count, and invalidates only the uncovered band; e.g. 3 rows move the
    // contents 48 pixels up.
    if (std::abs(rows) > GetRowsPerPage()) {
        Invalidate();
    } else {
        ScrollWindowEx(Handle(), 0, -rows * folder_list::kRowHeight, nullptr, nullptr, nullptr, nullptr, SW_INVALIDATE);
    }
    UpdateWindow(Handle());
}

void CFolderListBox::InvalidateFrom(int index)
{
    if (!Handle())
        return;
    const int top = model_.GetTopIndex();
    // Rows at or above the top row invalidate from the window's top, and a start below the client
    // area needs nothing. Example: index 12 with top 10 starts the band at y 32.
    const int y = index <= top ? 0 : (index - top) * folder_list::kRowHeight;
    if (y >= height_)
        return;
    RECT band{0, y, width_, height_};
    InvalidateRect(Handle(), &band, FALSE);
}

void CFolderListBox::LayoutChanged(FileNode* row)
{
    if (sink_)
        sink_->OnListLayoutChanged(row);
}

void CFolderListBox::Clear()
{
    // The drag is ended before the rows it points at are deleted.
    if (capturing_)
        EndCapture();
    model_.Clear();
    UpdateScrollBar();
    Invalidate();
}

CFolderListBox::FileNode* CFolderListBox::AddRow(const EntryPair& pair, const FolderRowRules& rules)
{
    // The count taken before the row is added lets the controller tell what the new row changed.
    const int before = model_.GetShownCount();
    FileNode* row = model_.AddRow(pair, rules);
    controller_.OnRowAdded(row, before);
    return row;
}

void CFolderListBox::ReapplyRules(const FolderRowRules& rules)
{
    model_.ReapplyRules(rules);
    controller_.FixPositions();
}

void CFolderListBox::RedrawRow(FileNode* row)
{
    const CListNode* node = model_.GetTopRow();
    // Walks from the top row down, one row past a full page so a partly shown last row counts, and
    // draws the row only if it is found there.
    for (int i = 0; node && i <= GetRowsPerPage(); ++i, node = node->GetNextShown()) {
        if (node == row) {
            RedrawRow(row, model_.GetTopIndex() + i);
            return;
        }
    }
}

void CFolderListBox::SetSelected(FileNode* row, bool selected)
{
    model_.SetSelected(row, selected);
    RedrawRow(row);
}

void CFolderListBox::SetShowTimestamps(bool show)
{
    if (show == showTimestamps_)
        return;
    showTimestamps_ = show;
    Invalidate();
}

folder_list::ListHit CFolderListBox::HitTest(int x, int y, bool clamp) const
{
    return folder_list::HitTest(model_, width_, x, y, clamp);
}

HFONT CFolderListBox::Font() const
{
    // With no font set, the stock GUI font is used.
    return font_ ? font_ : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}
