/*
 * Builds and drives the file comparison window. WM_CREATE reaches OnCreate, which loads the title
 * font, the lines window, a shared button image list and a tooltip. CreateSide then builds each
 * side's name and line-number fields, browse and history buttons, and a border that holds the
 * scroll bars, the panel and the previous/next buttons. Compare reads both name fields, expands
 * relative names and hands them to the document. The document's hints come back through OnUpdate,
 * which resets the merge selection, panels, lines window and layout. Focus is remembered when the
 * frame deactivates and given back by OnSetFocus.
 */
#include "file_compare/file_comparison_view.h"

#include "engine/diff_results.h"
#include "engine/jobs/file_comparison_doc.h"
#include "file_compare/file_panel.h"
#include "file_compare/file_panel_border.h"
#include "file_compare/file_printout.h"
#include "file_compare/lines_window.h"
#include "foundation/full_path_name.h"
#include "foundation/gdi_fonts.h"
#include "framework/app_base.h"
#include "options/settings_store.h"
#include "options/slot_table.h"
#include "resources/resource_ids.h"
#include "shell/common/application_services.h"
#include "shell/common/browse_button.h"
#include "shell/common/button_tool_tip.h"
#include "shell/common/change_button.h"
#include "shell/common/context_help.h"
#include "shell/common/context_help_mode.h"
#include "shell/common/help_ids.h"
#include "shell/common/history_fields.h"

namespace {

// First-side control ids; CreateSide adds the side (0 or 1), so each second-side control takes the
// next id, and WindowProc tests both id and id + 1.
constexpr int kBrowseButtonId = 1041;
constexpr int kHistoryButtonId = 1099;
constexpr int kFileNameFieldId = 1108;
constexpr int kLineNumberFieldId = 1110;
constexpr int kVerticalBarId = 12;
constexpr int kHorizontalBarId = 10;
// Indexed by side instead of adding the side, so the two sides' ids need not follow each other in
// order.
constexpr int kPreviousButtonIds[2] = {1000, 1001};
constexpr int kNextButtonIds[2] = {1003, 1002};
// Images of the change-button list: next, previous, then their greyed forms,
// then the browse and history buttons' images.
constexpr int kNextImage = 0;
constexpr int kPreviousImage = 1;
constexpr int kBrowseImage = 4;
constexpr int kHistoryImage = 5;
// Pixels of this colour in the loaded bitmap become the image list's transparent mask.
constexpr COLORREF kImageMaskColour = RGB(0xC0, 0xC0, 0xC0);

// Creates an empty edit child with a zero rectangle; its size and place come from layout later.
// rightMargin reserves that many pixels inside the field's right edge.
HWND CreateField(HWND parent, int id, HFONT font, int rightMargin)
{
    // Clip-siblings: the browse and history buttons lie over the field's right end.
    HWND field = CreateWindowExA(
        WS_EX_CLIENTEDGE, "EDIT", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS | ES_AUTOHSCROLL, 0, 0, 0, 0,
        parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr), nullptr);
    // FALSE: no repaint now, since the field is still zero-sized.
    SendMessageA(field, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    // Left margin of 1 pixel; CreateSide passes 33 for name fields, so typed text stops short of
    // the buttons, and 1 for line-number fields.
    SendMessageA(field, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELONG(1, rightMargin));
    return field;
}

// Zero-sized like the fields; CreateSide makes the bars children of the side's border, not of the
// view, with direction SBS_VERT or SBS_HORZ.
HWND CreateScrollBar(HWND parent, int id, DWORD direction)
{
    return CreateWindowExA(0, "SCROLLBAR", "", WS_CHILD | WS_VISIBLE | direction, 0, 0, 0, 0, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr), nullptr);
}

// ORs extra styles into a window's existing style; a null handle, such as a missing parent from
// GetParent, is skipped.
void AddStyle(HWND window, LONG style)
{
    if (window)
        SetWindowLongA(window, GWL_STYLE, GetWindowLongA(window, GWL_STYLE) | style);
}

}  // namespace

CFileComparisonView::CFileComparisonView() = default;

CFileComparisonView::~CFileComparisonView()
{
    // Children first: they call back into this object while they go.
    for (int side = 0; side < 2; ++side) {
        panels_[side].reset();
        previousButtons_[side].reset();
        nextButtons_[side].reset();
        borders_[side].reset();
        browseButtons_[side].reset();
        historyButtons_[side].reset();
    }
    linesWindow_.reset();
    // Released after every child, because the name and line-number fields were given this font.
    if (titleFont_)
        DeleteObject(titleFont_);
    // Destroyed only after the buttons that draw from this list have been reset.
    if (changeButtonImages_)
        ImageList_Destroy(changeButtonImages_);
}

// Null when the view has no document or the document is of another type; the callers in these
// files check for null.
CFileComparisonDoc* CFileComparisonView::GetComparisonDocument() const
{
    return dynamic_cast<CFileComparisonDoc*>(GetDocument());
}

// Settings belong to the current application's services, not to the document; Settings below
// returns the read-only form that FilePanelHost asks for.
CSettingsStore& CFileComparisonView::WritableSettings() const
{
    return ApplicationServices::Current()->Settings();
}

const CSettingsStore& CFileComparisonView::Settings() const
{
    return WritableSettings();
}

const DiffResults* CFileComparisonView::Results() const
{
    CFileComparisonDoc* document = GetComparisonDocument();
    return document ? document->GetResults() : nullptr;
}

int CFileComparisonView::ComparisonError() const
{
    CFileComparisonDoc* document = GetComparisonDocument();
    // 0 when there is no document.
    return document ? document->GetLastError() : 0;
}

void CFileComparisonView::RegisterIdleHandler(IdleHandler* handler)
{
    ApplicationServices::Current()->RegisterIdleHandler(handler);
}

void CFileComparisonView::UnregisterIdleHandler(IdleHandler* handler)
{
    // Unlike RegisterIdleHandler, this checks that an application is still current before
    // unregistering.
    if (ApplicationServices* app = ApplicationServices::Current())
        app->UnregisterIdleHandler(handler);
}

int CFileComparisonView::ShowMessage(const std::string& text, UINT style)
{
    return AppMessageBox(text, style);
}

void CFileComparisonView::RedrawLinkingLines()
{
    if (linesWindow_ && linesWindow_->Handle()) {
        // Invalidates without erasing; UpdateWindow then paints the lines at once instead of
        // waiting for a queued WM_PAINT.
        InvalidateRect(linesWindow_->Handle(), nullptr, FALSE);
        UpdateWindow(linesWindow_->Handle());
    }
}

// Returns -1, which fails window creation, only when the lines window cannot be created; otherwise
// 0.
int CFileComparisonView::OnCreate()
{
    // The name-field font is described in the settings; if building it fails, the stock GUI font
    // is used instead.
    titleFontDescription_ = WritableSettings().GetString(StringSlot::EditFieldFont).c_str();
    HDC dc = GetDC(Handle());
    titleFont_ = CreateFontFromDescription(dc, titleFontDescription_.c_str(), 100);
    ReleaseDC(Handle(), dc);
    if (!titleFont_)
        titleFont_ = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    // Clipping siblings and children keeps the parent and the view from painting over the child
    // windows laid across them.
    AddStyle(GetParent(Handle()), WS_CLIPSIBLINGS | WS_CLIPCHILDREN);
    AddStyle(Handle(), WS_CLIPSIBLINGS | WS_CLIPCHILDREN);

    linesWindow_ = std::make_unique<CLinesWin>(*this);
    if (!linesWindow_->Create(Handle()))
        return -1;
    // One image list, 10 pixels per image and growing by 5, shared by the change, browse and
    // history buttons of both sides.
    changeButtonImages_ =
        ImageList_LoadBitmap(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDB_CHANGE_BUTTONS), 10, 5, kImageMaskColour);
    // A single tooltip window; CreateSide registers each side's browse and history buttons with
    // it.
    toolTip_ = CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                               CW_USEDEFAULT, CW_USEDEFAULT, Handle(), nullptr, GetModuleHandleA(nullptr), nullptr);
    for (int side = 0; side < 2; ++side)
        CreateSide(side);
    FillFieldsFromHistory();
    // Runs after both sides exist, so the first name field has a handle to take the focus.
    SetFocus(fileNameFields_[0]);
    return 0;
}

// The border must exist before its children (the scroll bars, the panel and the previous/next
// buttons), and all of them must exist before Attach hands them to the border.
void CFileComparisonView::CreateSide(int side)
{
    HWND view = Handle();
    // The browse and history buttons are children of the view, not of the border, so their clicks
    // reach this view's WindowProc.
    browseButtons_[side] = std::make_unique<CBrowseButton>();
    browseButtons_[side]->Create(view, kBrowseButtonId + side, RECT{0, 0, 0, 0});
    browseButtons_[side]->SetImage(changeButtonImages_, 10, 7, kBrowseImage, false);
    historyButtons_[side] = std::make_unique<CBrowseButton>();
    historyButtons_[side]->Create(view, kHistoryButtonId + side, RECT{0, 0, 0, 0});
    historyButtons_[side]->SetImage(changeButtonImages_, 10, 7, kHistoryImage, true);
    fileNameFields_[side] = CreateField(view, kFileNameFieldId + side, titleFont_, 33);
    fileNameTargets_[side].Attach(fileNameFields_[side]);
    // The line-number field keeps a 1-pixel right margin because no button lies over it.
    lineNumberFields_[side] = CreateField(view, kLineNumberFieldId + side, titleFont_, 1);

    borders_[side] = std::make_unique<CFilePanelBorder>(*this, side);
    borders_[side]->Create(view);
    HWND border = borders_[side]->Handle();
    verticalBars_[side] = CreateScrollBar(border, kVerticalBarId + side, SBS_VERT);
    horizontalBars_[side] = CreateScrollBar(border, kHorizontalBarId + side, SBS_HORZ);
    panels_[side] = std::make_unique<CFilePanel>(*this, side);
    panels_[side]->Create(border);
    previousButtons_[side] = std::make_unique<CNewFFRWButton>(IDS_PREVIOUS_CHANGE);
    previousButtons_[side]->Create(border, kPreviousButtonIds[side], RECT{0, 0, 0, 0});
    previousButtons_[side]->SetImages(changeButtonImages_, kPreviousImage, kPreviousImage);
    nextButtons_[side] = std::make_unique<CNewFFRWButton>(IDS_NEXT_CHANGE);
    nextButtons_[side]->Create(border, kNextButtonIds[side], RECT{0, 0, 0, 0});
    nextButtons_[side]->SetImages(changeButtonImages_, kNextImage, kNextImage);
    borders_[side]->Attach(side, panels_[side].get(), horizontalBars_[side], verticalBars_[side],
                           previousButtons_[side].get(), nextButtons_[side].get());

    // Only the browse and history buttons get tooltips here; the previous/next buttons take their
    // string ids in their constructors.
    AddButtonToolTip(toolTip_, view, browseButtons_[side]->Handle(), IDS_BROWSE_FOR_FILE);
    AddButtonToolTip(toolTip_, view, historyButtons_[side]->Handle(), IDS_DISPLAY_HISTORY);
}

// The fields show the placeholder until a name is typed, dropped or chosen;
// their histories are offered by the history buttons.
void CFileComparisonView::FillFieldsFromHistory()
{
    for (HWND field : fileNameFields_)
        SetWindowTextA(field, kFilePlaceholder);
}

void CFileComparisonView::SetFilePaths(const std::string& first, const std::string& second)
{
    SetWindowTextA(fileNameFields_[0], first.c_str());
    SetWindowTextA(fileNameFields_[1], second.c_str());
}

void CFileComparisonView::Compare()
{
    CFileComparisonDoc* document = GetComparisonDocument();
    if (!document)
        return;
    // A name typed relative to the working folder is compared, shown and
    // remembered as the full path it means now.
    std::string paths[2];
    for (int side = 0; side < 2; ++side) {
        paths[side] = WindowText(fileNameFields_[side]);
        if (paths[side] != kFilePlaceholder) {
            std::string full = FullPathName(paths[side]);
            if (full != paths[side]) {
                paths[side] = full;
                SetWindowTextA(fileNameFields_[side], full.c_str());
            }
        }
    }
    document->StartComparison(paths[0].c_str(), paths[1].c_str(), false, false, false);
    if (!document->IsComparisonComplete())
        SetCursor(LoadCursorA(nullptr, IDC_WAIT));
}

void CFileComparisonView::OnInitialUpdate()
{
    // Layout runs first, so the children have sizes even when no comparison has finished.
    Layout();
    // A further view of a document that has compared already (Window > New
    // Window) starts as the first view did when the results arrived: names,
    // panels, borders, default merge selection, first change.
    CFileComparisonDoc* document = GetComparisonDocument();
    // An empty first path means nothing has been compared yet; an unfinished comparison is left to
    // the hints that OnUpdate receives.
    if (!document || document->GetPath(0).IsEmpty() || !document->IsComparisonComplete())
        return;
    SetFilePaths(document->GetPath(0).c_str(), document->GetPath(1).c_str());
    // Replays the completion hint, so this view takes exactly the steps that OnUpdate takes for a
    // finished comparison.
    OnUpdate(nullptr, CFileComparisonDoc::HintComparisonDone);
}

void CFileComparisonView::OnUpdate(View*, long hint)
{
    CFileComparisonDoc* document = GetComparisonDocument();
    // The panels are null until OnCreate has built the sides, so hints that arrive earlier are
    // ignored.
    if (!document || !panels_[0])
        return;
    if (hint == CFileComparisonDoc::HintTitlesChanged) {
        // Panel titles replace the name fields: with a first title set, the fields and their
        // buttons are hidden; with none, they are shown. Nothing else is updated for this hint.
        int show = document->GetPanelTitle(0).IsEmpty() ? SW_SHOW : SW_HIDE;
        for (int side = 0; side < 2; ++side) {
            ShowWindow(fileNameFields_[side], show);
            ShowWindow(browseButtons_[side]->Handle(), show);
            ShowWindow(historyButtons_[side]->Handle(), show);
        }
        Invalidate(true);
        return;
    }
    // Options that make other comparison flags mean other results: the
    // files are compared again, and the results arrive with hint 1.
    if (hint == CFileComparisonDoc::HintOptionsChanged)
        document->CompareAgainIfFlagsChanged();
    const DiffResults* results = document->GetResults();
    // For every other hint, present results reset the merge selection to the results' block count,
    // each block going right or left by the setting. Without results, the fields show waiting
    // texts, but only if the document updates at start.
    if (hint != CFileComparisonDoc::HintOptionsChanged) {
        if (results) {
            bool rightByDefault = Settings().GetInteger(IntegerSlot::SelectRightChangesDefault) != 0;
            ResetMergeSelection(mergeSelection_, results->GetBlockCount(), rightByDefault);
            SetFilePaths(document->GetPath(0).c_str(), document->GetPath(1).c_str());
        } else if (document->UpdatesAtStart()) {
            SetFilePaths("[comparing...]", "[please wait...]");
            SetFocus(panels_[0]->Handle());
        }
    }
    // ResetView receives false only for options-changed and true for started and done; the cursor
    // returns to the arrow only once the comparison is complete.
    if (hint == CFileComparisonDoc::HintComparisonStarted || hint == CFileComparisonDoc::HintComparisonDone ||
        hint == CFileComparisonDoc::HintOptionsChanged) {
        if (document->IsComparisonComplete())
            SetCursor(LoadCursorA(nullptr, IDC_ARROW));
        for (auto& panel : panels_)
            panel->ResetView(hint != CFileComparisonDoc::HintOptionsChanged);
        if (linesWindow_)
            linesWindow_->Invalidate(false);
    }
    if (hint == CFileComparisonDoc::HintComparisonDone) {
        for (auto& border : borders_)
            border->Layout();
        // The view layout follows the borders' layouts, since it places the borders after they
        // have sized their own children.
        Layout();
        // Steps the first panel one change forward from the position its reset left it at.
        panels_[0]->MoveToBlock(+1, false, false);
        // Each name, as it now stands in its field (a full path after Compare), is added to its
        // side's history.
        for (int side = 0; side < 2; ++side)
            AddFieldToHistory(fileNameFields_[side], WritableSettings(), FileHistoryList(side));
        if (focusPanelWhenCompared_ && results) {
            // Taken now from a field of this view, or when the view next gets
            // the focus: it never jumps out of another window.
            focusBeforeDeactivation_ = panels_[0]->Handle();
            HWND focus = GetFocus();
            if (focus && IsChild(Handle(), focus))
                SetFocus(panels_[0]->Handle());
        }
        // The request is used once and is cleared whether or not results arrived.
        focusPanelWhenCompared_ = false;
    }
    // Every hint except titles-changed, which returned above, ends by rebuilding the overview
    // strips and repainting the whole view.
    BuildOverviewStrips();
    Invalidate(true);
}

void CFileComparisonView::OnActivateFrame(bool active)
{
    // Acts only on deactivation: it stores which child of this view held the focus, for
    // OnSetFocus; a focus outside the view is not stored.
    if (active)
        return;
    HWND focus = GetFocus();
    if (focus && IsChild(Handle(), focus))
        focusBeforeDeactivation_ = focus;
}

void CFileComparisonView::OnSetFocus()
{
    HWND target = focusBeforeDeactivation_;
    // Falls back to the first name field when the stored window is destroyed, no longer inside the
    // view, or hidden, as the name fields are while panel titles are shown.
    if (!target || !IsWindow(target) || !IsChild(Handle(), target) || !IsWindowVisible(target))
        target = fileNameFields_[0];
    if (target)
        SetFocus(target);
}

LRESULT CFileComparisonView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        // The base class handles creation first; if it returns -1, creation fails before any child
        // is built.
        if (DefaultProc(message, wParam, lParam) == -1)
            return -1;
        return OnCreate();
    case WM_SIZE: OnSize(static_cast<UINT>(wParam)); return 0;
    // WM_SYSCOLORCHANGE reaches only top-level windows, so it is passed on to each border before
    // the view lays itself out again.
    case WM_SYSCOLORCHANGE:
        for (auto& border : borders_)
            if (border)
                SendMessageA(border->Handle(), WM_SYSCOLORCHANGE, 0, 0);
        Layout();
        return 0;
    // A nonzero result reports the background as erased, so nothing is painted here before
    // WM_PAINT.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: OnPaint(); return 0;
    case WM_SETCURSOR:
        // Handled here only when the cursor is over the view's own client area, not over a child,
        // and OnSetCursor has set a cursor; otherwise default handling applies.
        if (reinterpret_cast<HWND>(wParam) == Handle() && LOWORD(lParam) == HTCLIENT && OnSetCursor())
            return TRUE;
        break;
    case WM_LBUTTONDOWN:
        // Coordinates pass through short so that positions left of or above the client area, which
        // are negative while the mouse is captured, keep their sign.
        OnLeftButtonDown(POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
        return 0;
    case WM_LBUTTONDBLCLK:
        OnLeftButtonDoubleClick(POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
        return 0;
    case WM_MOUSEMOVE:
        OnMouseMove(POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
        return 0;
    case WM_LBUTTONUP: OnLeftButtonUp(); return 0;
    case WM_SETFOCUS: OnSetFocus(); return 0;
    case WM_HELP:
        // A message box's Help first; F1 while Shift+F1's help cursor rests
        // on a command tells of it; else the window's topic.
        if (!MessageBoxHelp(Handle()) && !ContextHelpModeHelp(Handle()))
            WindowHelp(Handle(), help_ids::ForDialog(IDR_FILE_COMPARISON));
        return TRUE;
    // The browse and history buttons are owner-drawn and paint themselves; any other item falls
    // through to View.
    case WM_DRAWITEM: {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        for (int side = 0; side < 2; ++side) {
            for (CBrowseButton* button : {browseButtons_[side].get(), historyButtons_[side].get()}) {
                if (button && button->Handle() == item->hwndItem) {
                    button->DrawItem(*item);
                    return TRUE;
                }
            }
        }
        break;
    }
    case WM_COMMAND:
        // A field that gains the focus selects its whole text, so that what
        // is typed replaces the placeholder or the old name. Posted: a click
        // into the field places its caret after this notification.
        if (lParam && HIWORD(wParam) == EN_SETFOCUS) {
            PostMessageA(reinterpret_cast<HWND>(lParam), EM_SETSEL, 0, -1);
            return 0;
        }
        // The buttons inside the fields.
        if (lParam && HIWORD(wParam) == BN_CLICKED) {
            // Only the four browse and history ids are handled here; any other button id goes on
            // to View.
            UINT id = LOWORD(wParam);
            if (id == kBrowseButtonId || id == kBrowseButtonId + 1 || id == kHistoryButtonId ||
                id == kHistoryButtonId + 1) {
                OnCommand(id);
                return 0;
            }
        }
        break;
    default: break;
    }
    return View::WindowProc(message, wParam, lParam);
}
