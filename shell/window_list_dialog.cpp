/*
 * Collects the comparison and merge frame windows and runs the modal Windows dialog over them.
 * OnInitDialog adds windows_ to the list box in order, so a list box index is also an index into
 * windows_; CloseSelected keeps the two aligned by deleting from both at the same index. Selection
 * changes enable or disable OK and Close, while OK and double clicks switch to the selected
 * windows. DoModal then gives the focus to the last window switched to, once the dialog is gone.
 */
#include "shell/window_list_dialog.h"

#include <algorithm>
#include <string>

#include "foundation/ui_text.h"
#include "framework/app_base.h"
#include "framework/document.h"
#include "framework/document_template.h"
#include "framework/frame_window.h"
#include "framework/view.h"
#include "resources/resource_ids.h"
#include "shell/common/document_kinds.h"
#include "shell/common/help_tables.h"

namespace {

// Room on the right of the widest entry.
constexpr int kExtentMargin = 8;

bool IsMdiChild(HWND hwnd)
{
    // WS_EX_MDICHILD marks a window created inside an MDI client, which must be activated through
    // its parent rather than as a top-level window.
    return (GetWindowLongPtrA(hwnd, GWL_EXSTYLE) & WS_EX_MDICHILD) != 0;
}

}  // namespace

std::vector<HWND> CollectComparisonWindows()
{
    std::vector<HWND> windows;
    AppBase* app = AppBase::Current();
    if (!app)
        return windows;
    for (const auto& docTemplate : app->Templates()) {
        if (docTemplate->KindName() == kFolderComparisonKind)
            continue;
        for (Document* document : docTemplate->Documents()) {
            for (View* view : document->Views()) {
                FrameWindow* frame = view->ParentFrame();
                HWND hwnd = frame ? frame->Handle() : nullptr;
                // Several views can share one frame, so a handle already collected is not added
                // again; the linear search keeps first-seen order.
                if (hwnd && std::find(windows.begin(), windows.end(), hwnd) == windows.end())
                    windows.push_back(hwnd);
            }
        }
    }
    return windows;
}

CWindowList::CWindowList(HWND parent, std::vector<HWND> windows)
    : CLumaroModalDialog(IDD_WINDOW_LIST, parent), windows_(std::move(windows))
{}

INT_PTR CWindowList::DoModal()
{
    switchedTo_ = nullptr;
    INT_PTR result = CLumaroModalDialog::DoModal();
    // The modal run hands the focus back to where it was before; the window
    // the user switched to must keep it instead.
    if (result == IDOK && switchedTo_ && IsWindow(switchedTo_))
        SetFocus(switchedTo_);
    return result;
}

bool CWindowList::OnInitDialog()
{
    Dialog::OnInitDialog();
    HWND list = Item(IDC_WINDOW_LIST_BOX);
    for (HWND window : windows_)
        SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(WindowText(window).c_str()));
    UpdateHorizontalExtent();
    UpdateButtons();
    return true;
}

std::vector<int> CWindowList::SelectedIndices() const
{
    HWND list = Item(IDC_WINDOW_LIST_BOX);
    LRESULT count = SendMessageA(list, LB_GETSELCOUNT, 0, 0);
    if (count <= 0)
        return {};
    // The buffer is sized from LB_GETSELCOUNT; resizing to the count LB_GETSELITEMS reports drops
    // unfilled entries, and a negative (error) result empties the vector.
    std::vector<int> selected(static_cast<size_t>(count));
    LRESULT got =
        SendMessageA(list, LB_GETSELITEMS, static_cast<WPARAM>(count), reinterpret_cast<LPARAM>(selected.data()));
    selected.resize(static_cast<size_t>(std::max<LRESULT>(got, 0)));
    // Ascending order lets callers walk the indices from the back.
    std::sort(selected.begin(), selected.end());
    return selected;
}

void CWindowList::UpdateButtons()
{
    bool any = !SelectedIndices().empty();
    EnableWindow(Item(IDOK), any);
    EnableWindow(Item(IDC_WINDOW_LIST_CLOSE), any);
}

void CWindowList::UpdateHorizontalExtent()
{
    HWND list = Item(IDC_WINDOW_LIST_BOX);
    HDC dc = GetDC(list);
    HGDIOBJ oldFont = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(list, WM_GETFONT, 0, 0)));
    int widest = 0;
    LRESULT count = SendMessageA(list, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        LRESULT length = SendMessageA(list, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0);
        if (length < 0)
            continue;
        // One extra character for the terminating null that LB_GETTEXT writes.
        std::string text(static_cast<size_t>(length) + 1, '\0');
        SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text.data()));
        SIZE size{};
        const std::wstring wide = UiText(text.c_str(), static_cast<size_t>(length));
        GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
        widest = std::max<int>(widest, size.cx);
    }
    SelectObject(dc, oldFont);
    ReleaseDC(list, dc);
    // Lets the list box scroll sideways far enough to show the widest title plus the margin; with
    // no entries the extent is the margin alone.
    SendMessageA(list, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(widest + kExtentMargin), 0);
}

void CWindowList::CloseSelected()
{
    HWND list = Item(IDC_WINDOW_LIST_BOX);
    std::vector<int> selected = SelectedIndices();
    // Going from the highest index down keeps the lower indices valid while entries are erased
    // from windows_ and the list box.
    for (auto it = selected.rbegin(); it != selected.rend(); ++it) {
        size_t index = static_cast<size_t>(*it);
        if (index >= windows_.size())
            continue;
        if (IsWindow(windows_[index]))
            PostMessageA(windows_[index], WM_CLOSE, 0, 0);
        windows_.erase(windows_.begin() + static_cast<std::ptrdiff_t>(index));
        SendMessageA(list, LB_DELETESTRING, static_cast<WPARAM>(index), 0);
    }
    UpdateButtons();
    UpdateHorizontalExtent();
}

void CWindowList::SwitchToSelected()
{
    std::vector<int> selected = SelectedIndices();
    AppBase* app = AppBase::Current();
    // The chosen windows are disabled while the dialog runs.
    if (app)
        app->EnableAllWindows(true);
    // Walking backwards activates the first selected window last, so it ends on top and is the one
    // left in switchedTo_.
    for (auto it = selected.rbegin(); it != selected.rend(); ++it) {
        size_t index = static_cast<size_t>(*it);
        HWND window = index < windows_.size() ? windows_[index] : nullptr;
        // A window may have closed itself since the list was filled.
        if (!window || !IsWindow(window))
            continue;
        if (IsMdiChild(window)) {
            // A child is activated by its MDI client; its top-level frame
            // comes forward instead.
            SendMessageA(GetParent(window), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(window), 0);
            BringWindowToTop(window);
            SetForegroundWindow(GetAncestor(window, GA_ROOT));
        } else {
            BringWindowToTop(window);
            SetForegroundWindow(window);
        }
        SetFocus(window);
        switchedTo_ = window;
    }
    // Puts the disabled state back for the rest of the modal run, then re-enables the dialog
    // itself so that it keeps taking input.
    if (app)
        app->EnableAllWindows(false);
    EnableWindow(Handle(), TRUE);
}

void CWindowList::OnOK()
{
    SwitchToSelected();
    EndDialog(IDOK);
}

const ContextHelpTable* CWindowList::HelpTable() const
{
    return &help_tables::kWindowsDialog;
}

bool CWindowList::OnCommand(WORD id, WORD code, HWND control)
{
    switch (id) {
    case IDC_WINDOW_LIST_CLOSE:
        if (code == BN_CLICKED)
            CloseSelected();
        // Every notification from the Close button counts as handled, but only a click closes
        // anything.
        return true;
    case IDC_WINDOW_LIST_BOX:
        if (code == LBN_SELCHANGE)
            UpdateButtons();
        else if (code == LBN_DBLCLK)
            SwitchToSelected();
        return true;
    default: return CLumaroModalDialog::OnCommand(id, code, control);
    }
}
