/*
 * Builds the folder comparison window's view and keeps it on screen. It creates the row list, two
 * folder edit fields with a browse and a history button each, and a tooltip. It then lays them out
 * and paints the face around them, the overview strip beside the list and, when panel titles are
 * set, those titles where the fields stand. Document update hints drive it: new folders start a
 * Refresh, changed options re-read the show rules and rebuild the strip and the layout, and
 * changed titles hide or show the fields. The strip bitmap is rebuilt whenever the list's shown
 * rows or size change. Layout runs again when the strip appears or disappears, because the layout
 * depends on whether there is one.
 */
#include "folder_compare/folder_comparison_view.h"

#include <windowsx.h>

#include <algorithm>
#include <vector>

#include "folder_compare/folder_comparison_doc.h"
#include "folder_compare/folder_comparison_frame.h"
#include "folder_compare/folder_comparison_request.h"
#include "folder_compare/folder_end_message.h"
#include "folder_compare/folder_list_box.h"
#include "folder_compare/folder_overview_bands.h"
#include "folder_compare/folder_printout.h"
#include "folder_compare/folder_status_bar.h"
#include "foundation/gdi_fonts.h"
#include "foundation/ui_text.h"
#include "options/settings_store.h"
#include "options/slot_table.h"
#include "resources/resource_ids.h"
#include "shell/common/application_services.h"
#include "shell/common/browse_button.h"
#include "shell/common/button_tool_tip.h"
#include "shell/common/context_help.h"
#include "shell/common/context_help_mode.h"
#include "shell/common/help_tables.h"
#include "shell/common/history_fields.h"

namespace {

// Images of the change-button strip that the browse and history buttons show.
constexpr int kBrowseImage = 4;
constexpr int kHistoryImage = 5;
// The colour treated as transparent when the button images are loaded into the image list.
constexpr COLORREF kImageMaskColour = RGB(0xC0, 0xC0, 0xC0);

// Indexed by side, 0 for the first folder and 1 for the second; the IDs come back in WM_COMMAND,
// and OnCommand maps them to Browse or ShowHistoryMenu for that side.
const int kFieldIds[2] = {IDC_FOLDER_FIRST_FIELD, IDC_FOLDER_SECOND_FIELD};
const int kBrowseIds[2] = {IDC_FOLDER_FIRST_BROWSE, IDC_FOLDER_SECOND_BROWSE};
const int kHistoryIds[2] = {IDC_FOLDER_FIRST_HISTORY, IDC_FOLDER_SECOND_HISTORY};

// Moves and sizes a child to a FolderViewRect without changing its z-order or activation; a null
// window is skipped.
void Place(HWND window, const FolderViewRect& rect)
{
    if (window)
        SetWindowPos(window, nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

CFolderComparisonView::CFolderComparisonView() = default;

// Jobs are cancelled before the list, the request and the retest object are released. The buttons
// go before the image list they were given in CreateFieldAndButtons is destroyed.
CFolderComparisonView::~CFolderComparisonView()
{
    CancelJobs();
    list_.reset();
    ReleaseRequest();
    ReleaseRetest();
    for (int side = 0; side < 2; ++side) {
        browseButtons_[side].reset();
        historyButtons_[side].reset();
    }
    if (strip_)
        DeleteObject(strip_);
    if (font_)
        DeleteObject(font_);
    if (buttonImages_)
        ImageList_Destroy(buttonImages_);
}

// Null when the view has no document, or when its document is not a folder comparison; callers
// test for that.
CFolderComparisonDoc* CFolderComparisonView::GetFolderDocument() const
{
    return dynamic_cast<CFolderComparisonDoc*>(GetDocument());
}

CSettingsStore& CFolderComparisonView::Settings() const
{
    return ApplicationServices::Current()->Settings();
}

// Null unless the parent frame is a folder comparison frame, in which case SetStatusText does
// nothing.
CFolderStatusBar* CFolderComparisonView::StatusBar() const
{
    auto* frame = dynamic_cast<CFolderComparisonFrame*>(ParentFrame());
    return frame ? &frame->FolderStatusBar() : nullptr;
}

void CFolderComparisonView::SetStatusText(const std::string& text)
{
    if (CFolderStatusBar* bar = StatusBar())
        bar->SetMessageText(text);
}

// Its result becomes the WM_CREATE result: -1 ends window creation, 0 lets it go on.
int CFolderComparisonView::OnCreate()
{
    // The help cursor's clicks on the fields and buttons show their pop-ups.
    SetChildHelpTable(Handle(), &help_tables::kFolderComparisonView);
    HDC dc = GetDC(Handle());
    // The font comes from the description saved in the settings. If none can be made, font_ stays
    // null and every user falls back to the stock GUI font.
    font_ = CreateFontFromDescription(dc, Settings().GetString(StringSlot::EditFieldFont).c_str(), 100);
    ReleaseDC(Handle(), dc);
    // Images are 10 pixels wide. The list can grow by 5, and pixels of kImageMaskColour are masked
    // out.
    buttonImages_ =
        ImageList_LoadBitmap(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDB_CHANGE_BUTTONS), 10, 5, kImageMaskColour);
    // One tooltip window, owned by the view, serves all four buttons; their tips are added in
    // CreateFieldAndButtons.
    toolTip_ = CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                               CW_USEDEFAULT, CW_USEDEFAULT, Handle(), nullptr, GetModuleHandleA(nullptr), nullptr);
    list_ = std::make_unique<CFolderListBox>();
    // The list starts with no size; Layout gives it its place once the client size is known.
    if (!list_->Create(Handle(), RECT{0, 0, 0, 0}))
        return -1;
    list_->SetSink(this);
    HFONT font = font_ ? font_ : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    SendMessageA(list_->Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    list_->SetShowTimestamps(Settings().GetInteger(IntegerSlot::ShowFileTimestamps) != 0);
    for (int side = 0; side < 2; ++side)
        CreateFieldAndButtons(side);
    // A new window starts on the folders last compared; the document's own
    // folders, when it has any, replace them with the first update.
    for (int side = 0; side < 2; ++side)
        SetFieldFromHistory(fields_[side], Settings(), FolderHistoryList(side));
    return 0;
}

void CFolderComparisonView::CreateFieldAndButtons(int side)
{
    HWND view = Handle();
    // Buttons first and fields clipping their siblings: the buttons lie over
    // the fields' right ends.
    browseButtons_[side] = std::make_unique<CBrowseButton>();
    browseButtons_[side]->Create(view, kBrowseIds[side], RECT{0, 0, 0, 0});
    browseButtons_[side]->SetImage(buttonImages_, 10, 7, kBrowseImage, false);
    historyButtons_[side] = std::make_unique<CBrowseButton>();
    historyButtons_[side]->Create(view, kHistoryIds[side], RECT{0, 0, 0, 0});
    historyButtons_[side]->SetImage(buttonImages_, 10, 7, kHistoryImage, true);
    fields_[side] = CreateWindowExA(
        WS_EX_CLIENTEDGE, "EDIT", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS | ES_AUTOHSCROLL, 0, 0, 0, 0,
        view, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFieldIds[side])), GetModuleHandleA(nullptr), nullptr);
    HFONT font = font_ ? font_ : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    SendMessageA(fields_[side], WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    // The right margin keeps the typed text clear of the two buttons that overlap the field's
    // right end.
    SendMessageA(fields_[side], EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN,
                 MAKELONG(kFolderFieldLeftMargin, kFolderFieldRightMargin));
    // Attached only once the field exists, because the drop target works on the field's window.
    fieldTargets_[side].Attach(fields_[side]);
    AddButtonToolTip(toolTip_, view, browseButtons_[side]->Handle(), IDS_BROWSE_FOR_FOLDER);
    AddButtonToolTip(toolTip_, view, historyButtons_[side]->Handle(), IDS_DISPLAY_HISTORY);
}

// Runs before the child windows are destroyed, so the fields still hold the text SaveHistories
// records. Both busy flags are cleared so that Busy reports false afterwards.
void CFolderComparisonView::OnDestroy()
{
    SetChildHelpTable(Handle(), nullptr);
    SaveHistories();
    CancelJobs();
    if (list_)
        list_->Clear();
    ReleaseRequest();
    comparing_ = retesting_ = false;
}

void CFolderComparisonView::Layout()
{
    // WM_SIZE can come before the list exists, or after creating it failed; nothing is placed
    // then.
    if (!list_ || !list_->Handle())
        return;
    const RECT client = ClientRect();
    const bool withStrip = strip_ != nullptr;
    // The layout depends on the client size, on whether a strip is present and on the system edge
    // width. It is kept in layout_ because PaintTitles draws into the field rectangles.
    layout_ = LayOutFolderView(client.right, client.bottom, withStrip, GetSystemMetrics(SM_CXEDGE));
    Place(list_->Handle(), layout_.list);
    for (int side = 0; side < 2; ++side) {
        Place(fields_[side], layout_.fields[side]);
        Place(browseButtons_[side]->Handle(), layout_.browseButtons[side]);
        Place(historyButtons_[side]->Handle(), layout_.historyButtons[side]);
    }
    // Erasing is swallowed in WindowProc; OnPaint fills the uncovered face itself.
    Invalidate(true);
}

void CFolderComparisonView::RebuildStrip()
{
    // Remembered so that Layout reruns only when the strip appears or disappears, since
    // LayOutFolderView reserves room for it.
    const bool hadStrip = strip_ != nullptr;
    if (strip_) {
        DeleteObject(strip_);
        strip_ = nullptr;
    }
    stripRect_ = RECT{};
    const int count = list_ ? list_->GetShownCount() : 0;
    // A strip needs the setting switched on, a comparison request and at least one shown row;
    // otherwise strip_ stays null and stripRect_ empty.
    if (Settings().GetInteger(IntegerSlot::ShowOverviewStrips) && request_ && count > 0) {
        RECT listClient{};
        GetClientRect(list_->Handle(), &listClient);
        const int arrow = GetSystemMetrics(SM_CYVSCROLL);
        const bool allFit = count <= list_->GetRowsPerPage();
        // When not all rows fit, the list shows a scroll bar and the strip is cut by both arrow
        // heights to match the track. Example: a 400-pixel client with 17-pixel arrows and more
        // rows than a page gives OverviewStripHeight 366 to work from.
        const int height = OverviewStripHeight(listClient.bottom - (allFit ? 0 : 2 * arrow), count);
        if (height > 0) {
            std::vector<bool> differs;
            differs.reserve(static_cast<size_t>(count));
            // One entry per shown row, in display order, telling whether that row differs;
            // OverviewBands turns the runs into pixel bands of the given height.
            for (FolderListFileNode* row = list_->Model().GetFirstShown(); row;
                 row = FolderListFileNode::From(row->GetNextShown()))
                differs.push_back(RowDiffers(*row->GetPair()));
            HDC screen = GetDC(Handle());
            strip_ = CreateCompatibleBitmap(screen, kFolderStripWidth, height);
            HDC dc = CreateCompatibleDC(screen);
            HGDIOBJ old = SelectObject(dc, strip_);
            RECT all{0, 0, kFolderStripWidth, height};
            FillRect(dc, &all, GetSysColorBrush(COLOR_BTNFACE));
            // The mark colour is read from the settings as a COLORREF.
            HBRUSH mark = CreateSolidBrush(static_cast<COLORREF>(Settings().GetInteger(IntegerSlot::OverviewFgnd)));
            for (const OverviewBand& band : OverviewBands(differs, height)) {
                RECT rect{0, band.top, kFolderStripWidth, band.bottom};
                FillRect(dc, &rect, mark);
            }
            DeleteObject(mark);
            SelectObject(dc, old);
            DeleteDC(dc);
            ReleaseDC(Handle(), screen);
            // Beside the scroll bar's track when not all rows fit.
            RECT listWindow{};
            GetWindowRect(list_->Handle(), &listWindow);
            // The list's window rectangle is mapped into view coordinates; the strip starts a gap
            // to the right of it.
            MapWindowPoints(nullptr, Handle(), reinterpret_cast<POINT*>(&listWindow), 2);
            POINT clientTop{0, 0};
            // The list's client origin gives the top below its border. Without a scroll bar the
            // strip starts there; with one it starts an arrow height lower, beside the track.
            ClientToScreen(list_->Handle(), &clientTop);
            ScreenToClient(Handle(), &clientTop);
            const int left = listWindow.right + kFolderStripGap;
            const int top = clientTop.y + (allFit ? 0 : arrow);
            stripRect_ = RECT{left, top, left + kFolderStripWidth, top + height};
        }
    }
    // When the strip stayed or stayed away, only a repaint without erase is needed.
    if (hadStrip != (strip_ != nullptr))
        Layout();
    else if (Handle())
        InvalidateRect(Handle(), nullptr, FALSE);
}

// A click inside the strip scrolls the list. Its offset from the strip's top, against the strip
// height, rows shown and rows per page, gives the new top row through StripClickTopIndex.
void CFolderComparisonView::OnStripClick(POINT point)
{
    if (!strip_ || !PtInRect(&stripRect_, point))
        return;
    const int height = stripRect_.bottom - stripRect_.top;
    list_->SetTopIndex(
        StripClickTopIndex(list_->GetShownCount(), point.y - stripRect_.top, height, list_->GetRowsPerPage()));
}

void CFolderComparisonView::OnPaint()
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(Handle(), &paint);
    // The children clip themselves out: what is left is the face around them.
    FillRect(dc, &paint.rcPaint, GetSysColorBrush(COLOR_BTNFACE));
    if (strip_) {
        HDC source = CreateCompatibleDC(dc);
        HGDIOBJ old = SelectObject(source, strip_);
        // The bitmap was built at the strip's final size, so it is copied one to one.
        BitBlt(dc, stripRect_.left, stripRect_.top, kFolderStripWidth, stripRect_.bottom - stripRect_.top, source, 0, 0,
               SRCCOPY);
        SelectObject(source, old);
        DeleteDC(source);
    }
    // Drawn last, over the face, where the hidden fields would be.
    PaintTitles(dc);
    EndPaint(Handle(), &paint);
}

// Titles another program gave the folders stand where the fields were.
void CFolderComparisonView::PaintTitles(HDC dc)
{
    CFolderComparisonDoc* document = GetFolderDocument();
    // Titles count as present only when the first one is not empty; OnUpdate hides the fields on
    // the same test.
    if (!document || document->GetPanelTitle(0).empty())
        return;
    HGDIOBJ oldFont = SelectObject(dc, font_ ? font_ : GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    for (int side = 0; side < 2; ++side) {
        const FolderViewRect& field = layout_.fields[side];
        RECT box{field.left, field.top, field.right, field.bottom};
        HBRUSH shadow = GetSysColorBrush(COLOR_BTNSHADOW);
        HBRUSH light = GetSysColorBrush(COLOR_BTNHIGHLIGHT);
        // A one-pixel frame, dark on the top and left and light on the bottom and right, stands in
        // for the edit field's sunken edge.
        RECT edge{box.left, box.top, box.right, box.top + 1};
        FillRect(dc, &edge, shadow);
        edge = RECT{box.left, box.top, box.left + 1, box.bottom};
        FillRect(dc, &edge, shadow);
        edge = RECT{box.left, box.bottom - 1, box.right, box.bottom};
        FillRect(dc, &edge, light);
        edge = RECT{box.right - 1, box.top, box.right, box.bottom};
        FillRect(dc, &edge, light);
        RECT text = box;
        // The text is inset by 3 pixels at the sides and 1 at the top and bottom, centred
        // vertically and cut with an ellipsis when too long.
        InflateRect(&text, -3, -1);
        std::wstring title = UiText(document->GetPanelTitle(side));
        DrawTextW(dc, title.c_str(), static_cast<int>(title.size()), &text,
                  DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    }
    SelectObject(dc, oldFont);
}

void CFolderComparisonView::OnInitialUpdate()
{
    // The document's folders replace the ones OnCreate took from the history, but an empty folder
    // leaves its field as it is.
    if (CFolderComparisonDoc* document = GetFolderDocument()) {
        for (int side = 0; side < 2; ++side) {
            if (!document->GetFolder(side).empty())
                SetWindowTextA(fields_[side], document->GetFolder(side).c_str());
        }
    }
    UpdateRulesFromSettings();
    Layout();
}

void CFolderComparisonView::OnUpdate(View*, long hint)
{
    CFolderComparisonDoc* document = GetFolderDocument();
    if (!document || !list_)
        return;
    switch (hint) {
    // A refresh is needed only when a comparison has run and the comparison options now differ
    // from the ones it used; the display settings below are applied either way.
    case CFolderComparisonDoc::HintOptionsChanged:
        // Options of the comparison itself make the rows stale.
        if (compared_ && ReadFolderComparisonOptions(Settings()) != comparedOptions_)
            Refresh();
        [[fallthrough]];
    case 0: {
        list_->SetShowTimestamps(Settings().GetInteger(IntegerSlot::ShowFileTimestamps) != 0);
        const FolderRowRules& rules = document->Rules();
        const bool showUnchanged = Settings().GetInteger(IntegerSlot::ShowUnchangedFiles) != 0;
        const bool showInsertedRemoved = Settings().GetInteger(IntegerSlot::ShowInsertedRemoved) != 0;
        // Rules are re-read and re-applied only when one of the two show settings no longer
        // matches them, which keeps the list's rows as they are on other updates.
        if (showUnchanged != rules.showUnchangedFiles || showInsertedRemoved != rules.showInsertedRemoved) {
            UpdateRulesFromSettings();
            ApplyRules();
        }
        RebuildStrip();
        Layout();
        InvalidateRect(list_->Handle(), nullptr, FALSE);
        break;
    }
    case CFolderComparisonDoc::HintNewFolders:
        for (int side = 0; side < 2; ++side) {
            if (!document->GetFolder(side).empty())
                SetWindowTextA(fields_[side], document->GetFolder(side).c_str());
        }
        // The fields have just been filled, and Refresh compares the folders the fields hold.
        Refresh();
        break;
    case CFolderComparisonDoc::HintTitlesChanged: {
        // While titles are present the fields and buttons are hidden and PaintTitles draws in
        // their place; clearing the titles shows them again.
        const int show = document->GetPanelTitle(0).empty() ? SW_SHOW : SW_HIDE;
        for (int side = 0; side < 2; ++side) {
            ShowWindow(fields_[side], show);
            ShowWindow(browseButtons_[side]->Handle(), show);
            ShowWindow(historyButtons_[side]->Handle(), show);
        }
        Invalidate(true);
        break;
    }
    default: break;
    }
}

void CFolderComparisonView::OnActivateFrame(bool active)
{
    // Only deactivation matters: the child of the view that has the focus is remembered, for
    // OnSetFocus to give back.
    if (active)
        return;
    HWND focus = GetFocus();
    if (focus && IsChild(Handle(), focus))
        focusBeforeDeactivation_ = focus;
}

void CFolderComparisonView::OnSetFocus()
{
    HWND target = focusBeforeDeactivation_;
    // The remembered window is used only if it still exists, is still a child of the view and is
    // visible; hidden fields, for example, fall back to the list.
    if (!target || !IsWindow(target) || !IsChild(Handle(), target) || !IsWindowVisible(target))
        target = list_ ? list_->Handle() : nullptr;
    if (target)
        SetFocus(target);
}

void CFolderComparisonView::OnListLayoutChanged(FolderListFileNode*)
{
    RebuildStrip();
}

// The row is ignored: every selected shown row is compared, as for the menu command.
void CFolderComparisonView::OnOpenRequest(FolderListFileNode*)
{
    OnCommand(ID_FOLDER_COMPARE_SELECTED);
}

void CFolderComparisonView::OnOpenSelected()
{
    OnCommand(ID_FOLDER_COMPARE_SELECTED);
}

LRESULT CFolderComparisonView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        // Default creation runs first; if it fails, OnCreate is never reached.
        if (DefaultProc(message, wParam, lParam) == -1)
            return -1;
        return OnCreate();
    case WM_DESTROY: OnDestroy(); break;
    case WM_SIZE:
        // Layout comes first because RebuildStrip reads the list's new size and position.
        Layout();
        RebuildStrip();
        return 0;
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: OnPaint(); return 0;
    case WM_SETFOCUS: OnSetFocus(); return 0;
    case WM_CONTEXTMENU:
        // The fields and buttons offer "What's This?"; the list has a menu
        // of its own.
        if (DialogContextMenuHelp(reinterpret_cast<HWND>(wParam), POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)},
                                  help_tables::kFolderComparisonView))
            return 0;
        break;
    case WM_LBUTTONDOWN:
        // The coordinates are taken as signed shorts, so positions left of or above the client
        // come out negative rather than large.
        OnStripClick(POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
        return 0;
    case WM_SETCURSOR:
        // Work goes on in the background: the list says so with its cursor.
        if (Busy() && list_ && reinterpret_cast<HWND>(wParam) == list_->Handle() && LOWORD(lParam) == HTCLIENT) {
            SetCursor(LoadCursorA(nullptr, IDC_APPSTARTING));
            return TRUE;
        }
        break;
    case WM_DRAWITEM: {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        // The browse and history buttons are owner-drawn, and each one draws itself; other items
        // go on to the default handler.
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
        // Focus moves by a kill-focus on the old field, then a set-focus on the new one. The field
        // losing focus is noted here so OnFieldFocus can tell a move from one field to the other.
        if (lParam && HIWORD(wParam) == EN_KILLFOCUS) {
            fieldLosingFocus_ = reinterpret_cast<HWND>(lParam);
            return 0;
        }
        if (lParam && HIWORD(wParam) == EN_SETFOCUS) {
            OnFieldFocus(reinterpret_cast<HWND>(lParam));
            return 0;
        }
        // Only control notifications carry a window in lParam; menu and accelerator commands fall
        // through to View::WindowProc.
        if (lParam && HIWORD(wParam) == BN_CLICKED) {
            OnCommand(LOWORD(wParam));
            return 0;
        }
        break;
    default: break;
    }
    return View::WindowProc(message, wParam, lParam);
}
