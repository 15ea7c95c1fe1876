/*
 * Shows a modal print preview: a 32-pixel bar of push buttons over a gray area where one or two
 * printer pages are drawn. Run registers the window class, disables the application's other
 * windows and pumps messages itself until closed_ is set. Keys, button commands, scroll and mouse
 * messages change firstPage_, pagesShown_, zoom_ or the scroll offsets, then call UpdateControls,
 * which clamps the offsets, refreshes the buttons and scroll bars and invalidates the window.
 * Paint asks LayoutPreviewPages where each page goes and plays each page from an enhanced metafile
 * that PagePicture records once through the view's print code and caches by page number.
 */
#include "framework/print_preview_window.h"

#include <algorithm>
#include <string>

#include "framework/app_base.h"
#include "framework/view.h"

namespace {

// RegisterPreviewClass looks this name up before registering it, so it is registered at most once
// per module.
constexpr char kClassName[] = "Lumaro::PrintPreviewClass";
// Height in pixels of the button bar; PageArea, LayoutButtons and Paint all subtract or fill it.
constexpr int kBarHeight = 32;
constexpr int kButtonWidth = 84;
constexpr int kButtonHeight = 24;
// Pixels moved by one arrow key, scroll arrow or wheel notch.
constexpr int kScrollLine = 40;

struct ButtonText {
    int id;
    const char* text;
};
// Array order is the left-to-right order of the buttons, and each control's id is its Button
// value, which WM_COMMAND hands to OnButton; the letters after & are the ones OnMnemonic maps back
// to buttons.
constexpr ButtonText kButtons[] = {
    {PrintPreviewWindow::kPrintButton, "&Print..."},     {PrintPreviewWindow::kNextButton, "&Next Page"},
    {PrintPreviewWindow::kPreviousButton, "Pre&v Page"}, {PrintPreviewWindow::kPagesButton, "&Two Page"},
    {PrintPreviewWindow::kZoomInButton, "Zoom &In"},     {PrintPreviewWindow::kZoomOutButton, "Zoom &Out"},
    {PrintPreviewWindow::kCloseButton, "&Close"},
};

// A second call finds the class through GetClassInfoA and returns, so Run can call this for every
// preview.
void RegisterPreviewClass()
{
    HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSA existing;
    if (GetClassInfoA(instance, kClassName, &existing))
        return;
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kClassName;
    RegisterClassA(&windowClass);
}

}  // namespace

// Converts the printer's printable area from pixels to 0.01 mm: 4800 pixels across at 600 dpi
// gives MulDiv(4800, 2540, 600) = 20320. The dpi is kept at least 1 so a zero or failed query
// never divides by zero.
PrintPreviewWindow::PrintPreviewWindow(View& view, PrintInfo& info) : view_(view), info_(info)
{
    HDC printer = info_.printerDC;
    const int dpiX = std::max(GetDeviceCaps(printer, LOGPIXELSX), 1);
    const int dpiY = std::max(GetDeviceCaps(printer, LOGPIXELSY), 1);
    pageWidthHimetric_ = MulDiv(GetDeviceCaps(printer, HORZRES), 2540, dpiX);
    pageHeightHimetric_ = MulDiv(GetDeviceCaps(printer, VERTRES), 2540, dpiY);
    // Pages are numbered from 1, so a minPage below 1 starts the preview at page 1.
    firstPage_ = std::max(info_.minPage, 1);
}

PrintPreviewWindow::~PrintPreviewWindow()
{
    for (auto& page : pictures_)
        DeleteEnhMetaFile(page.second);
    if (barFont_)
        DeleteObject(barFont_);
}

void PrintPreviewWindow::Run(HWND owner)
{
    RegisterPreviewClass();
    // Default size without an owner; with one, the preview takes the owner's rectangle.
    RECT rect{0, 0, 900, 700};
    if (owner)
        GetWindowRect(owner, &rect);
    AppBase* app = AppBase::Current();
    // The other windows are disabled so the preview behaves modally; they are enabled again after
    // the loop.
    if (app)
        app->EnableAllWindows(false);
    const std::string title = info_.documentName.empty() ? "Print Preview" : info_.documentName + " - Print Preview";
    if (Create(0, kClassName, title.c_str(), WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VSCROLL | WS_HSCROLL, rect.left,
               rect.top, rect.right - rect.left, rect.bottom - rect.top, owner, nullptr)) {
        CreateButtons();
        UpdateControls();
        ShowWindow(Handle(), IsZoomed(owner) ? SW_SHOWMAXIMIZED : SW_SHOW);
        UpdateWindow(Handle());
        MSG message;
        // A private loop, ended by closed_, which Close sets for a button, Escape or WM_CLOSE.
        while (!closed_) {
            const BOOL got = GetMessageA(&message, nullptr, 0, 0);
            if (got <= 0) {
                // GetMessageA returns 0 for WM_QUIT, which this loop has already removed from the
                // queue; posting it again lets the application's outer loop end as well. A
                // negative result is an error and only ends the preview.
                if (got == 0)
                    PostQuitMessage(static_cast<int>(message.wParam));  // for the loop outside
                break;
            }
            // Messages for the preview or any of its buttons count as ours, so the keys still work
            // while a button has the focus.
            const bool ours = Handle() && (message.hwnd == Handle() || IsChild(Handle(), message.hwnd));
            if (ours && message.message == WM_KEYDOWN) {
                // Each key down in the preview goes to OnKey and is neither translated nor
                // dispatched, so a focused button never sees it.
                OnKey(message.wParam);
                continue;
            }
            // Alt and a button's underlined letter press that button.
            if (ours && message.message == WM_SYSKEYDOWN && OnMnemonic(message.wParam))
                continue;
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        if (Handle())
            DestroyWindow(Handle());
    }
    // Enabled again only if the same application object is still current.
    if (app && AppBase::Current() == app)
        app->EnableAllWindows(true);
    // The owner may have been destroyed while the preview ran, hence the IsWindow check.
    if (owner && IsWindow(owner))
        SetActiveWindow(owner);
}

void PrintPreviewWindow::CreateButtons()
{
    NONCLIENTMETRICSA metrics{};
    metrics.cbSize = sizeof metrics;
    if (SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
        barFont_ = CreateFontIndirectA(&metrics.lfMessageFont);
    for (const ButtonText& button : kButtons) {
        // The control id is the Button value, which GetDlgItem and WM_COMMAND use to find it.
        HWND control = CreateWindowExA(0, "BUTTON", button.text, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 0, 0,
                                       kButtonWidth, kButtonHeight, Handle(),
                                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(button.id)), nullptr, nullptr);
        SendMessageA(control, WM_SETFONT,
                     reinterpret_cast<WPARAM>(barFont_ ? barFont_ : GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    }
    LayoutButtons();
}

void PrintPreviewWindow::LayoutButtons()
{
    // Buttons start 4 pixels in with 4 pixels between them, so button k sits at x = 4 + 88k and y
    // = (32 - 24) / 2 = 4.
    int x = 4;
    for (const ButtonText& button : kButtons) {
        MoveWindow(GetDlgItem(Handle(), button.id), x, (kBarHeight - kButtonHeight) / 2, kButtonWidth, kButtonHeight,
                   TRUE);
        x += kButtonWidth + 4;
    }
}

RECT PrintPreviewWindow::PageArea() const
{
    RECT client = ClientRect();
    // The min keeps the rectangle from inverting when the client area is shorter than the bar.
    client.top = std::min(client.top + kBarHeight, client.bottom);
    return client;
}

PreviewLayout PrintPreviewWindow::Layout() const
{
    const RECT area = PageArea();
    PreviewLayoutInput input;
    input.clientWidth = area.right - area.left;
    input.clientHeight = area.bottom - area.top;
    // Page sizes are kept at least 1 even when the printer query in the constructor produced 0.
    input.pageWidth = std::max(pageWidthHimetric_, 1);
    input.pageHeight = std::max(pageHeightHimetric_, 1);
    input.pagesShown = pagesShown_;
    input.zoom = zoom_;
    input.scrollX = scrollX_;
    input.scrollY = scrollY_;
    return LayoutPreviewPages(input);
}

void PrintPreviewWindow::UpdateControls()
{
    // A maxPage below 1 is treated as a one-page document here and in ShowPage, OnKey and Paint.
    const int last = std::max(info_.maxPage, 1);
    // Next is enabled while the last page shown comes before the last page: first 3 with two shown
    // and 5 pages gives 4 < 5.
    EnableWindow(GetDlgItem(Handle(), kNextButton), firstPage_ + pagesShown_ - 1 < last);
    EnableWindow(GetDlgItem(Handle(), kPreviousButton), firstPage_ > 1);
    // Two-page view is offered only unzoomed and when a second page exists.
    EnableWindow(GetDlgItem(Handle(), kPagesButton), zoom_ == 1 && last > 1);
    SetWindowTextA(GetDlgItem(Handle(), kPagesButton), pagesShown_ == 2 ? "&One Page" : "&Two Page");
    EnableWindow(GetDlgItem(Handle(), kZoomInButton), zoom_ < kMaximumPreviewZoom);
    EnableWindow(GetDlgItem(Handle(), kZoomOutButton), zoom_ > 1);

    const PreviewLayout layout = Layout();
    const RECT area = PageArea();
    const int bars[2] = {SB_HORZ, SB_VERT};
    const int extents[2] = {layout.contentWidth, layout.contentHeight};
    const int pages[2] = {area.right - area.left, area.bottom - area.top};
    int* positions[2] = {&scrollX_, &scrollY_};
    for (int i = 0; i < 2; ++i) {
        *positions[i] = std::clamp(*positions[i], 0, std::max(extents[i] - pages[i], 0));
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        // With more content than room, the range is 0..content - 1 with a page of the visible
        // size, so the thumb's end position equals the largest clamped offset; otherwise range and
        // page are zero, which hides the bar.
        info.nMax = extents[i] > pages[i] ? extents[i] - 1 : 0;
        info.nPage = extents[i] > pages[i] ? static_cast<UINT>(pages[i]) : 0;
        info.nPos = *positions[i];
        SetScrollInfo(Handle(), bars[i], &info, TRUE);
    }
    // No erase is asked for, since Paint covers the whole client area.
    InvalidateRect(Handle(), nullptr, FALSE);
}

void PrintPreviewWindow::ShowPage(int first)
{
    const int last = std::max(info_.maxPage, 1);
    // Clamped so the view never starts past the end: with 5 pages and two shown, first lies in
    // 1..4, so Next, Previous, Home and End can pass any number.
    firstPage_ = std::clamp(first, 1, std::max(last - pagesShown_ + 1, 1));
    // A new page starts at its top; the horizontal offset is kept.
    scrollY_ = 0;
    UpdateControls();
}

void PrintPreviewWindow::Close()
{
    closed_ = true;
    if (Handle())
        DestroyWindow(Handle());
}

void PrintPreviewWindow::OnButton(int id)
{
    switch (id) {
    case kPrintButton:
        // The preview only records the request; Run's caller reads it through PrintAsked after the
        // window closes.
        printAsked_ = true;
        Close();
        return;
    case kCloseButton: Close(); return;
    case kNextButton: ShowPage(firstPage_ + pagesShown_); return;
    case kPreviousButton: ShowPage(firstPage_ - pagesShown_); return;
    case kPagesButton:
        // ShowPage clamps firstPage_ again so that both pages of a two-page view exist.
        pagesShown_ = pagesShown_ == 2 ? 1 : 2;
        ShowPage(firstPage_);
        return;
    case kZoomInButton:
        zoom_ = std::min(zoom_ + 1, kMaximumPreviewZoom);
        pagesShown_ = 1;  // a zoomed page has the window to itself
        UpdateControls();
        return;
    case kZoomOutButton:
        // Zooming out leaves one page shown; two pages come back only through the Pages button at
        // zoom 1.
        zoom_ = std::max(zoom_ - 1, 1);
        UpdateControls();
        return;
    default: return;
    }
}

void PrintPreviewWindow::OnKey(WPARAM key)
{
    switch (key) {
    case VK_ESCAPE: Close(); return;
    case VK_NEXT: OnButton(kNextButton); return;
    case VK_PRIOR: OnButton(kPreviousButton); return;
    case VK_HOME: ShowPage(1); return;
    // ShowPage pulls this back so the final slot is still filled in two-page view.
    case VK_END: ShowPage(std::max(info_.maxPage, 1)); return;
    case VK_ADD:
    case VK_OEM_PLUS: OnButton(kZoomInButton); return;
    case VK_SUBTRACT:
    case VK_OEM_MINUS: OnButton(kZoomOutButton); return;
    // Arrow keys act like the scroll bars' line arrows, left and up being the LINEUP side.
    case VK_DOWN: OnScroll(SB_VERT, SB_LINEDOWN); return;
    case VK_UP: OnScroll(SB_VERT, SB_LINEUP); return;
    case VK_RIGHT: OnScroll(SB_HORZ, SB_LINEDOWN); return;
    case VK_LEFT: OnScroll(SB_HORZ, SB_LINEUP); return;
    default: return;
    }
}

bool PrintPreviewWindow::OnMnemonic(WPARAM key)
{
    // Letters match the underlined ones in kButtons; T and O both press the pages button because
    // its caption switches between Two Page and One Page.
    int button = 0;
    switch (key) {
    case 'P': button = kPrintButton; break;
    case 'N': button = kNextButton; break;
    case 'V': button = kPreviousButton; break;
    case 'T':
    case 'O': button = kPagesButton; break;
    case 'I': button = kZoomInButton; break;
    case 'U': button = kZoomOutButton; break;
    case 'C': button = kCloseButton; break;
    default: return false;
    }
    // The letter of a disabled button still counts as handled, so Run swallows the key instead of
    // dispatching it.
    if (IsWindowEnabled(GetDlgItem(Handle(), button)))
        OnButton(button);
    return true;
}

void PrintPreviewWindow::OnScroll(int bar, WORD request)
{
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(Handle(), bar, &info);
    int& position = bar == SB_VERT ? scrollY_ : scrollX_;
    switch (request) {
    // The offset may leave its range here; UpdateControls clamps it, so SB_BOTTOM's nMax ends at
    // content - visible.
    case SB_LINEUP: position -= kScrollLine; break;
    case SB_LINEDOWN: position += kScrollLine; break;
    case SB_PAGEUP: position -= static_cast<int>(info.nPage); break;
    case SB_PAGEDOWN: position += static_cast<int>(info.nPage); break;
    case SB_THUMBTRACK:
    // nTrackPos, filled by GetScrollInfo with SIF_ALL, is the thumb's position during the drag.
    case SB_THUMBPOSITION: position = info.nTrackPos; break;
    case SB_TOP: position = 0; break;
    case SB_BOTTOM: position = info.nMax; break;
    default: return;
    }
    UpdateControls();
}

HENHMETAFILE PrintPreviewWindow::PagePicture(int page)
{
    // Pages are recorded once; a failed recording is cached as null as well and is not tried
    // again.
    auto found = pictures_.find(page);
    if (found != pictures_.end())
        return found->second;
    // The frame is the page size in 0.01 mm and the reference device is the printer, so the view
    // draws in printer terms and PlayEnhMetaFile later scales the page into its sheet rectangle.
    RECT frame{0, 0, pageWidthHimetric_, pageHeightHimetric_};
    HDC picture = CreateEnhMetaFileA(info_.printerDC, nullptr, &frame, nullptr);
    HENHMETAFILE made = nullptr;
    if (picture) {
        // currentPage on the shared PrintInfo is set before OnPrepareDC and OnPrint, and stays at
        // this page afterwards.
        info_.currentPage = page;
        view_.OnPrepareDC(picture, &info_);
        view_.OnPrint(picture, info_);
        made = CloseEnhMetaFile(picture);
    }
    pictures_[page] = made;
    return made;
}

void PrintPreviewWindow::Paint(HDC dc)
{
    const RECT client = ClientRect();
    const int width = std::max<int>(client.right, 1);
    const int height = std::max<int>(client.bottom, 1);
    // Everything is drawn into an off-screen bitmap and copied in one BitBlt; with WM_ERASEBKGND
    // returning 1 this keeps the window from flickering.
    HDC memory = CreateCompatibleDC(dc);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, width, height);
    HGDIOBJ oldBitmap = SelectObject(memory, bitmap);

    RECT bar{0, 0, width, kBarHeight};
    FillRect(memory, &bar, GetSysColorBrush(COLOR_BTNFACE));
    const int last = std::max(info_.maxPage, 1);
    // With first 3, two shown and 7 pages this reads "Pages 3-4 of 7"; when only one page is shown
    // it reads "Page 3 of 7".
    const int shownLast = std::min(firstPage_ + pagesShown_ - 1, last);
    const std::string pages = shownLast > firstPage_
                                  ? "Pages " + std::to_string(firstPage_) + "-" + std::to_string(shownLast)
                                  : "Page " + std::to_string(firstPage_);
    const std::string status = pages + " of " + std::to_string(last);
    HGDIOBJ oldFont = SelectObject(memory, barFont_ ? barFont_ : GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(memory, TRANSPARENT);
    SetTextColor(memory, GetSysColor(COLOR_BTNTEXT));
    RECT statusRect{0, 0, width - 8, kBarHeight};
    DrawTextA(memory, status.c_str(), -1, &statusRect, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(memory, oldFont);

    const RECT area = PageArea();
    FillRect(memory, &area, GetSysColorBrush(COLOR_APPWORKSPACE));
    const PreviewLayout layout = Layout();
    for (size_t i = 0; i < layout.pages.size(); ++i) {
        const int page = firstPage_ + static_cast<int>(i);
        // Stops at the last page when the layout has more slots than pages remain.
        if (page > last)
            break;
        const PrintRect& place = layout.pages[i];
        // Layout rectangles are relative to the page area, so they are moved down by its top, the
        // bar's height.
        RECT sheet{place.left, place.top + area.top, place.right, place.bottom + area.top};
        // The shadow is filled first, 4 pixels down and right, and the sheet over it, leaving a
        // 4-pixel dark edge.
        RECT shadow{sheet.left + 4, sheet.top + 4, sheet.right + 4, sheet.bottom + 4};
        FillRect(memory, &shadow, GetSysColorBrush(COLOR_3DDKSHADOW));
        FillRect(memory, &sheet, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        // A page that could not be recorded stays a blank white sheet with its frame.
        if (HENHMETAFILE picture = PagePicture(page))
            PlayEnhMetaFile(memory, picture, &sheet);
        FrameRect(memory, &sheet, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    }
    BitBlt(dc, 0, 0, width, height, memory, 0, 0, SRCCOPY);
    SelectObject(memory, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(memory);
}

LRESULT PrintPreviewWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    // The low word is the control id, which is the Button value given in CreateButtons.
    case WM_COMMAND: OnButton(LOWORD(wParam)); return 0;
    // Routed through Close so closed_ is set and Run's loop ends.
    case WM_CLOSE: Close(); return 0;
    // A new size changes the layout, so scroll ranges and offsets are recomputed.
    case WM_SIZE: UpdateControls(); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(Handle(), &paint);
        Paint(dc);
        EndPaint(Handle(), &paint);
        return 0;
    }
    case WM_VSCROLL: OnScroll(SB_VERT, LOWORD(wParam)); return 0;
    case WM_HSCROLL: OnScroll(SB_HORZ, LOWORD(wParam)); return 0;
    // Each wheel message moves one 40-pixel line whatever the size of its delta; a positive delta
    // scrolls up.
    case WM_MOUSEWHEEL: OnScroll(SB_VERT, GET_WHEEL_DELTA_WPARAM(wParam) > 0 ? SB_LINEUP : SB_LINEDOWN); return 0;
    case WM_LBUTTONDOWN:
        // A click on the pages zooms in, and from the largest zoom back out.
        zoom_ = zoom_ < kMaximumPreviewZoom ? zoom_ + 1 : 1;
        if (zoom_ > 1)
            pagesShown_ = 1;
        UpdateControls();
        return 0;
    default: return Window::WindowProc(message, wParam, lParam);
    }
}
