/*
 * Draws and drives the tab strip docked at the bottom of the main frame, one tab per frame window
 * registered through AddWindow. AddWindow, RemoveWindow, ActivateWindow and WindowTitleChanged
 * each rebuild captions and text widths through RecalcTabs, pass them to the tab_layout
 * arithmetic, adjust scrollOffset_ and invalidate the bar and the edge of a maximised file
 * comparison view. Painting draws in client coordinates, with tabs shifted left by scrollOffset_,
 * into an off-screen bitmap. Resting the pointer on a visible scroll button starts a timer-driven
 * auto-scroll that stops when the pointer leaves it or the strip reaches its end. Left clicks
 * activate a window; right clicks open its system menu.
 */
#include "shell/tab_panel_control_bar.h"

#include <algorithm>

#include "foundation/gdi_fonts.h"
#include "foundation/ui_text.h"
#include "framework/document.h"
#include "framework/document_template.h"
#include "framework/frame_window.h"
#include "framework/mdi_child_frame.h"
#include "framework/mdi_frame.h"
#include "framework/view.h"
#include "resources/resource_ids.h"
#include "shell/common/document_kinds.h"
#include "shell/tab_layout.h"

namespace {

// Identifier of the auto-scroll timer, checked in WindowProc; the timer fires every 20
// milliseconds.
constexpr UINT_PTR kAutoScrollTimer = 1;
constexpr UINT kAutoScrollInterval = 20;
// Where a tab's picture and text start, relative to its left edge.
constexpr int kImageInset = 4;
constexpr int kTextInset = 24;

int TextWidth(HDC dc, HFONT font, const std::string& text)
{
    // A null font falls back to the stock system font, so measuring still gives a number before
    // the fonts exist.
    HGDIOBJ old = SelectObject(dc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(SYSTEM_FONT));
    SIZE size{};
    // Measured as wide text through UiText, the same way PaintTab draws it with DrawTextW, so the
    // widths match the drawn text.
    const std::wstring wide = UiText(text);
    GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
    SelectObject(dc, old);
    return size.cx;
}

int TextHeight(HDC dc, HFONT font)
{
    HGDIOBJ old = SelectObject(dc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(SYSTEM_FONT));
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    SelectObject(dc, old);
    return metrics.tmHeight;
}

bool IsFileComparisonFrame(const FrameWindow* frame, bool& hasDocument)
{
    // hasDocument is set even when the result is false; PaintTab draws a picture only for frames
    // with a document.
    Document* document = frame->ActiveDocument();
    hasDocument = document != nullptr;
    return document && document->Template() && document->Template()->KindName() == kFileComparisonKind;
}

void Line(HDC dc, int x1, int y1, int x2, int y2)
{
    MoveToEx(dc, x1, y1, nullptr);
    LineTo(dc, x2, y2);
}

}  // namespace

CTabPanelControlBar::CTabPanelControlBar() : ControlBar(kBarId, BarSide::Bottom) {}

CTabPanelControlBar::~CTabPanelControlBar()
{
    DestroyFontsAndImages();
}

bool CTabPanelControlBar::RegisterWindowClass()
{
    HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSA existing{};
    // The class is registered once per process; a later Create finds it and reuses it.
    if (GetClassInfoA(instance, kClassName, &existing))
        return true;
    WNDCLASSA windowClass{};
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    // No background brush: every pixel is painted by the bar.
    windowClass.lpszClassName = kClassName;
    return RegisterClassA(&windowClass) != 0;
}

bool CTabPanelControlBar::Create(FrameWindow& mainFrame)
{
    // Stored before anything can fail, since later layout requests go to this frame.
    mainFrame_ = &mainFrame;
    if (!RegisterWindowClass())
        return false;
    // Fonts come before the window so that barHeight_ is known for the first layout.
    CreateFontsAndImages();
    // Created with zero size; the frame sizes the bar through CalcFixedLayout. As in Win32, the
    // child's id is passed in the menu argument.
    if (!Window::Create(0, kClassName, "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, 0, 0, 0, mainFrame.Handle(),
                        reinterpret_cast<HMENU>(static_cast<UINT_PTR>(Id()))))
        return false;
    const auto& bars = mainFrame.ControlBars();
    // A second Create does not register the bar with the frame twice.
    if (std::find(bars.begin(), bars.end(), this) == bars.end())
        mainFrame.AddControlBar(this);
    RecalcTabs();
    return true;
}

// ---------------------------------------------------------------------------
// Fonts, pictures and the tab layout.

void CTabPanelControlBar::CreateFontsAndImages()
{
    // Old handles are released first, because OnSettingChange calls this again on a live bar.
    DestroyFontsAndImages();
    normalFont_ = CreateMenuFont();
    boldFont_ = CreateBoldMenuFont();
    images_ = ImageList_LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDB_TAB_IMAGES), TAB_IMAGE_SIZE, 0,
                                   TAB_IMAGE_TRANSPARENT_COLOUR, IMAGE_BITMAP, LR_CREATEDIBSECTION);
    HDC dc = GetDC(nullptr);
    // The bar height comes from the bold font's height, measured on the screen's device context.
    barHeight_ = TabBarHeight(TextHeight(dc, boldFont_));
    ReleaseDC(nullptr, dc);
}

void CTabPanelControlBar::DestroyFontsAndImages()
{
    if (normalFont_)
        DeleteObject(normalFont_);
    if (boldFont_)
        DeleteObject(boldFont_);
    if (images_)
        ImageList_Destroy(images_);
    // Reset to null so that a later call, such as the one in the destructor, does not delete the
    // same handles twice.
    normalFont_ = boldFont_ = nullptr;
    images_ = nullptr;
}

int CTabPanelControlBar::ActiveIndex() const
{
    auto found = std::find(frames_.begin(), frames_.end(), activeFrame_);
    // -1 when there is no active frame or it is not in the list.
    return found == frames_.end() ? -1 : static_cast<int>(found - frames_.begin());
}

void CTabPanelControlBar::RecalcTabs()
{
    // The active index is found first so that the active caption is measured in the bold font, the
    // one PaintTab draws it with.
    int activeIndex = ActiveIndex();
    captions_.clear();
    std::vector<int> textWidths;
    HDC dc = GetDC(nullptr);
    for (size_t i = 0; i < frames_.size(); ++i) {
        captions_.push_back(TabCaption(WindowText(frames_[i]->Handle())));
        HFONT font = static_cast<int>(i) == activeIndex ? boldFont_ : normalFont_;
        textWidths.push_back(TextWidth(dc, font, captions_.back()));
    }
    ReleaseDC(nullptr, dc);

    // Only the layout is rebuilt here; scrollOffset_ is left for the caller to adjust.
    layout_ = LayoutTabStrip(textWidths, activeIndex, barHeight_);
}

int CTabPanelControlBar::ClientWidth() const
{
    RECT client = ClientRect();
    return client.right - client.left;
}

int CTabPanelControlBar::ButtonWidth() const
{
    // The scroll buttons are as wide as the system's horizontal scroll bar arrow.
    return GetSystemMetrics(SM_CXHSCROLL);
}

bool CTabPanelControlBar::CanScrollLeft() const
{
    return CanScrollStripLeft(scrollOffset_);
}

bool CTabPanelControlBar::CanScrollRight() const
{
    return CanScrollStripRight(scrollOffset_, ClientWidth(), layout_.totalWidth);
}

void CTabPanelControlBar::ScrollActiveIntoView()
{
    scrollOffset_ = ScrollOffsetToShowActive(layout_, ActiveIndex(), scrollOffset_, ClientWidth(), ButtonWidth());
}

void CTabPanelControlBar::ShrinkOffsetToFit()
{
    scrollOffset_ = ScrollOffsetAfterResize(scrollOffset_, ClientWidth(), layout_.totalWidth);
}

void CTabPanelControlBar::AfterChange()
{
    Invalidate();
    InvalidateActiveFileViewEdge();
}

RECT CTabPanelControlBar::ActiveTabScreenRect() const
{
    RECT tab = TabRect(ActiveIndex());
    // With no active tab the all-zero rect is returned unmapped; otherwise both corners are
    // converted to screen coordinates.
    if (tab.right > tab.left && Handle())
        MapWindowPoints(Handle(), nullptr, reinterpret_cast<POINT*>(&tab), 2);
    return tab;
}

// A maximised file comparison view draws a border that joins the bar; its
// last two rows follow the tabs.
void CTabPanelControlBar::InvalidateActiveFileViewEdge() const
{
    // Only an MDI frame has an active child; with any other frame there is nothing to invalidate.
    auto* mdiFrame = dynamic_cast<MdiFrame*>(mainFrame_);
    MdiChildFrame* child = mdiFrame ? mdiFrame->ActiveChild() : nullptr;
    if (!child || !child->Handle() || !IsZoomed(child->Handle()))
        return;
    View* view = child->ActiveView();
    bool hasDocument = false;
    if (!view || !view->Handle() || !IsFileComparisonFrame(child, hasDocument))
        return;
    RECT edge = view->ClientRect();
    // Only the last two rows are invalidated; max keeps the top inside a view less than two pixels
    // high.
    edge.top = std::max(edge.top, edge.bottom - 2);
    InvalidateRect(view->Handle(), &edge, FALSE);
}

// ---------------------------------------------------------------------------
// Operations called by the document frames.

void CTabPanelControlBar::AddWindow(FrameWindow* frame)
{
    // Null and already-listed frames are ignored.
    if (!frame || std::find(frames_.begin(), frames_.end(), frame) != frames_.end())
        return;
    bool wasEmpty = frames_.empty();
    // The first frame added becomes active when none is; later additions leave the active frame
    // alone.
    if (!activeFrame_)
        activeFrame_ = frame;
    frames_.push_back(frame);
    RecalcTabs();
    // With its first tab the bar goes from zero height to barHeight_ (see CalcFixedLayout), so the
    // main frame has to lay out again.
    if (wasEmpty && mainFrame_)
        mainFrame_->RecalcLayout();
    AfterChange();
}

void CTabPanelControlBar::RemoveWindow(FrameWindow* frame)
{
    auto found = std::find(frames_.begin(), frames_.end(), frame);
    // The active pointer is cleared even for a frame that is not listed, so it never points at a
    // closed frame.
    if (activeFrame_ == frame)
        activeFrame_ = nullptr;
    if (found == frames_.end())
        return;
    frames_.erase(found);
    RecalcTabs();
    // Fewer tabs make the strip narrower, so the offset may have to move back to close a gap at
    // the right.
    ShrinkOffsetToFit();
    if (frames_.empty()) {
        // With no tabs left the offset starts again at 0, and the bar shrinks to zero height
        // through the layout pass.
        scrollOffset_ = 0;
        if (mainFrame_)
            mainFrame_->RecalcLayout();
    }
    AfterChange();
}

void CTabPanelControlBar::ActivateWindow(FrameWindow* frame)
{
    activeFrame_ = frame;
    RecalcTabs();
    // Scrolling comes after RecalcTabs, because the new active tab is measured in bold and may be
    // wider.
    ScrollActiveIntoView();
    AfterChange();
}

void CTabPanelControlBar::WindowTitleChanged(FrameWindow* frame)
{
    RecalcTabs();
    if (frame && frame == activeFrame_)
        ScrollActiveIntoView();
    AfterChange();
}

SIZE CTabPanelControlBar::CalcFixedLayout(bool stretch, bool horizontal)
{
    RECT window{};
    if (Handle())
        GetWindowRect(Handle(), &window);
    SIZE size{};
    // A bar stretched horizontally asks for 32767 pixels; otherwise it keeps its current width.
    size.cx = stretch && horizontal ? 32767 : window.right - window.left;
    // An empty strip asks for no height, so the bar takes no room.
    if (frames_.empty())
        size.cy = 0;
    else
        size.cy = stretch && !horizontal ? 32767 : barHeight_;
    return size;
}

RECT CTabPanelControlBar::TabRect(int index) const
{
    RECT rect{};
    // An index out of range gives an all-zero rect; callers test right > left.
    if (index < 0 || index >= TabCount())
        return rect;
    const TabGeometry& tab = layout_.tabs[static_cast<size_t>(index)];
    // From strip to client coordinates: a tab at strip x 200 with offset 150 is drawn at 50. The
    // top stays 0, so inactive tabs end 3 pixels higher.
    rect.left = tab.left - scrollOffset_;
    rect.right = rect.left + tab.width;
    rect.bottom = tab.height;
    return rect;
}

std::string CTabPanelControlBar::TabText(int index) const
{
    if (index < 0 || index >= static_cast<int>(captions_.size()))
        return std::string();
    return captions_[static_cast<size_t>(index)];
}

// ---------------------------------------------------------------------------
// Hit tests. A scroll button shows only while its direction can scroll; it
// covers the tabs beneath it.

RECT CTabPanelControlBar::ButtonRect(ScrollButton button) const
{
    RECT client = ClientRect();
    RECT rect = client;
    // The left button takes the leftmost ButtonWidth pixels and the right one the rightmost, both
    // clipped to the client area.
    if (button == kLeftButton)
        rect.right = std::min<LONG>(client.right, client.left + ButtonWidth());
    else
        rect.left = std::max<LONG>(client.left, client.right - ButtonWidth());
    return rect;
}

CTabPanelControlBar::ScrollButton CTabPanelControlBar::VisibleButtonAt(POINT point) const
{
    RECT left = ButtonRect(kLeftButton);
    RECT right = ButtonRect(kRightButton);
    // A hidden button is never hit; the left one is tested first when the two overlap in a narrow
    // bar.
    if (CanScrollLeft() && PtInRect(&left, point))
        return kLeftButton;
    if (CanScrollRight() && PtInRect(&right, point))
        return kRightButton;
    return kNoButton;
}

int CTabPanelControlBar::TabAt(POINT point) const
{
    // Buttons lie over the tabs, so a point on a visible button belongs to no tab.
    if (VisibleButtonAt(point) != kNoButton)
        return -1;
    for (int i = 0; i < TabCount(); ++i) {
        RECT rect = TabRect(i);
        if (PtInRect(&rect, point))
            return i;
    }
    return -1;
}

// ---------------------------------------------------------------------------
// Painting, into a memory bitmap of the area to repaint.

void CTabPanelControlBar::OnPaint()
{
    PAINTSTRUCT paint{};
    HDC windowDc = BeginPaint(Handle(), &paint);
    RECT area = paint.rcPaint;
    int width = area.right - area.left;
    int height = area.bottom - area.top;
    // Nothing to repaint; the paint cycle must still be ended.
    if (width <= 0 || height <= 0) {
        EndPaint(Handle(), &paint);
        return;
    }
    HDC dc = CreateCompatibleDC(windowDc);
    HBITMAP bitmap = CreateCompatibleBitmap(windowDc, width, height);
    HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
    // Draw in client coordinates.
    SetViewportOrgEx(dc, -area.left, -area.top, nullptr);

    FillRect(dc, &area, GetSysColorBrush(COLOR_BTNFACE));
    SetBkMode(dc, TRANSPARENT);
    int activeIndex = ActiveIndex();
    for (int i = 0; i < TabCount(); ++i) {
        // Tab lefts only grow, so the first tab that starts past the repaint area ends the loop.
        // Tabs further left are still drawn, clipped by the bitmap.
        if (layout_.tabs[static_cast<size_t>(i)].left - scrollOffset_ > area.right)
            break;
        PaintTab(dc, i, activeIndex);
    }
    // Buttons are drawn after the tabs so that they cover them.
    if (CanScrollLeft())
        PaintScrollButton(dc, kLeftButton);
    if (CanScrollRight())
        PaintScrollButton(dc, kRightButton);

    // The origin goes back to 0 before copying, so that 0,0 in BitBlt is the bitmap's corner.
    SetViewportOrgEx(dc, 0, 0, nullptr);
    BitBlt(windowDc, area.left, area.top, width, height, dc, 0, 0, SRCCOPY);
    SelectObject(dc, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(dc);
    EndPaint(Handle(), &paint);
}

// Inactive tabs hang from a shadow line along the top of the bar; the active
// one is taller and open at the top, so it joins the window above.
void CTabPanelControlBar::PaintTab(HDC dc, int index, int activeIndex) const
{
    RECT rect = TabRect(index);
    bool active = index == activeIndex;
    // The tabs next to the active one leave out the edge that touches it, so the active tab's own
    // edge is not drawn over.
    bool rightOfActive = activeIndex >= 0 && index == activeIndex + 1;
    bool leftOfActive = activeIndex >= 0 && index + 1 == activeIndex;
    int bottom = rect.bottom - 1;

    HPEN highlight = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNHIGHLIGHT));
    HPEN shadow = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
    HGDIOBJ oldPen = SelectObject(dc, shadow);

    int left = rect.left;
    if (index == 0) {
        // Separator between the scroll area's start and the first tab.
        Line(dc, left, 0, left, barHeight_);
        SelectObject(dc, highlight);
        Line(dc, left + 1, 0, left + 1, barHeight_);
        left += 2;
    }
    if (!active) {
        SelectObject(dc, shadow);
        Line(dc, left, 0, rect.right, 0);
    }
    if (!rightOfActive) {
        SelectObject(dc, highlight);
        // The active tab's left edge starts at row 0 because it is open at the top; inactive tabs
        // start below the shadow line.
        Line(dc, left, active ? 0 : 1, left, bottom);
    }
    SelectObject(dc, shadow);
    Line(dc, left + 1, bottom, rect.right - 1, bottom);
    if (!leftOfActive)
        Line(dc, rect.right - 1, active ? 0 : 1, rect.right - 1, bottom + 1);
    SelectObject(dc, oldPen);
    DeleteObject(highlight);
    DeleteObject(shadow);

    FrameWindow* frame = frames_[static_cast<size_t>(index)];
    bool hasDocument = false;
    bool fileComparison = IsFileComparisonFrame(frame, hasDocument);
    // Frames without a document get no picture; the others get the file comparison picture or the
    // other-window picture.
    if (hasDocument && images_) {
        ImageList_Draw(images_, fileComparison ? TAB_IMAGE_FILE_COMPARISON : TAB_IMAGE_OTHER_WINDOW, dc,
                       rect.left + kImageInset, active ? 3 : 2, ILD_TRANSPARENT);
    }

    HGDIOBJ oldFont = SelectObject(dc, active ? boldFont_ : normalFont_);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    RECT textRect = rect;
    // The text is centred in the part of the tab right of the picture, from 24 pixels in.
    textRect.left += kTextInset;
    const std::string& caption = captions_[static_cast<size_t>(index)];
    const std::wstring wideCaption = UiText(caption);
    DrawTextW(dc, wideCaption.c_str(), static_cast<int>(wideCaption.size()), &textRect,
              DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_NOPREFIX);
    SelectObject(dc, oldFont);
}

void CTabPanelControlBar::PaintScrollButton(HDC dc, ScrollButton button) const
{
    RECT rect = ButtonRect(button);
    FillRect(dc, &rect, GetSysColorBrush(COLOR_BTNFACE));
    // Only the button being auto-scrolled gets a raised edge.
    if (button == hotButton_)
        DrawEdge(dc, &rect, BDR_RAISEDINNER, BF_RECT);

    // A small triangle pointing outwards.
    int centreX = (rect.left + rect.right) / 2;
    int centreY = (rect.top + rect.bottom) / 2;
    int direction = button == kLeftButton ? -1 : 1;
    // For the left button the direction is -1, so the tip is at centreX - 2 and the 8 pixel high
    // base at centreX + 2.
    POINT triangle[3] = {
        {centreX + 2 * direction, centreY},
        {centreX - 2 * direction, centreY - 4},
        {centreX - 2 * direction, centreY + 4},
    };
    // System colour brushes are shared and are not deleted; only the pen made here is.
    HBRUSH brush = GetSysColorBrush(COLOR_WINDOWTEXT);
    HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_WINDOWTEXT));
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    Polygon(dc, triangle, 3);
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(pen);
}

// ---------------------------------------------------------------------------
// Auto-scroll while the pointer rests on a scroll button.

void CTabPanelControlBar::OnMouseMove(POINT point)
{
    // Once auto-scroll runs, further moves are ignored; each timer step checks where the pointer
    // is.
    if (autoScrolling_)
        return;
    ScrollButton button = VisibleButtonAt(point);
    if (button == kNoButton)
        return;
    hotButton_ = button;
    // The counter restarts, so every auto-scroll begins with 1 pixel steps.
    speed_.Restart();
    autoScrolling_ = true;
    SetTimer(Handle(), kAutoScrollTimer, kAutoScrollInterval, nullptr);
    RECT rect = ButtonRect(button);
    InvalidateRect(Handle(), &rect, FALSE);
    // The first step is taken at once instead of waiting for the first timer tick.
    OnAutoScrollStep();
}

void CTabPanelControlBar::OnAutoScrollStep()
{
    // A negative key state means the key is down.
    bool control = GetKeyState(VK_CONTROL) < 0;
    bool shift = GetKeyState(VK_SHIFT) < 0;
    int step = speed_.NextStep(control, shift);

    POINT cursor{};
    GetCursorPos(&cursor);
    ScreenToClient(Handle(), &cursor);
    RECT client = ClientRect();
    // The states from before the step are kept so that a button that appears or disappears is
    // repainted.
    bool canLeftBefore = CanScrollLeft();
    bool canRightBefore = CanScrollRight();

    int delta = 0;
    // The pointer outside the bar, off both buttons, or at the end of the strip leaves delta at 0,
    // which stops auto-scroll.
    if (PtInRect(&client, cursor)) {
        ScrollButton over = VisibleButtonAt(cursor);
        if (over == kLeftButton)
            delta = -StripScrollLeftAmount(step, scrollOffset_);
        else if (over == kRightButton)
            delta = StripScrollRightAmount(step, scrollOffset_, ClientWidth(), layout_.totalWidth);
    }
    if (delta != 0)
        ScrollStripBy(delta);
    else
        StopAutoScroll();

    if (CanScrollLeft() != canLeftBefore) {
        RECT rect = ButtonRect(kLeftButton);
        InvalidateRect(Handle(), &rect, FALSE);
    }
    if (CanScrollRight() != canRightBefore) {
        RECT rect = ButtonRect(kRightButton);
        InvalidateRect(Handle(), &rect, FALSE);
    }
}

void CTabPanelControlBar::StopAutoScroll()
{
    // The timer is killed only if auto-scroll set it.
    if (autoScrolling_)
        KillTimer(Handle(), kAutoScrollTimer);
    autoScrolling_ = false;
    ScrollButton wasHot = hotButton_;
    hotButton_ = kNoButton;
    // The button that was hot is repainted without its raised edge.
    if (wasHot != kNoButton) {
        RECT rect = ButtonRect(wasHot);
        InvalidateRect(Handle(), &rect, FALSE);
    }
}

// A positive delta moves the strip to the left (more of its right end shows).
void CTabPanelControlBar::ScrollStripBy(int delta)
{
    RECT area = ClientRect();
    // The scrolled area leaves out the visible buttons, so they stay where they are while the
    // pixels between them move by -delta.
    if (CanScrollLeft())
        area.left = ButtonRect(kLeftButton).right;
    if (CanScrollRight())
        area.right = ButtonRect(kRightButton).left;
    scrollOffset_ += delta;
    // Nothing is scrolled when the buttons cover the whole bar, but the offset has still changed.
    if (area.right > area.left)
        ScrollWindowEx(Handle(), -delta, 0, &area, &area, nullptr, nullptr, SW_INVALIDATE);
    // The uncovered strip is painted now, so each timer step shows before the next.
    UpdateWindow(Handle());
}

// ---------------------------------------------------------------------------
// Clicks.

void CTabPanelControlBar::OnLeftClick(POINT point)
{
    int index = TabAt(point);
    if (index < 0)
        return;
    HWND frame = frames_[static_cast<size_t>(index)]->Handle();
    // An MDI child's parent is the MDI client window, which restores and activates it.
    HWND mdiClient = GetParent(frame);
    if (!mdiClient)
        return;
    // A minimised window is restored before it is activated.
    if (IsIconic(frame))
        SendMessageA(mdiClient, WM_MDIRESTORE, reinterpret_cast<WPARAM>(frame), 0);
    SendMessageA(mdiClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(frame), 0);
}

void CTabPanelControlBar::OnRightClick(POINT point)
{
    int index = TabAt(point);
    if (index < 0)
        return;
    HWND frame = frames_[static_cast<size_t>(index)]->Handle();
    HMENU systemMenu = GetSystemMenu(frame, FALSE);
    if (!systemMenu)
        return;
    POINT screen = point;
    ClientToScreen(Handle(), &screen);
    // With TPM_RETURNCMD the chosen command comes back here, not to the bar's window, and 0 means
    // the menu was cancelled.
    UINT command = static_cast<UINT>(
        TrackPopupMenuEx(systemMenu, TPM_RETURNCMD | TPM_RIGHTBUTTON, screen.x, screen.y, Handle(), nullptr));
    // The frame may have gone while the menu was open.
    if (command != 0 && IsWindow(frame))
        PostMessageA(frame, WM_SYSCOMMAND, command, 0);
}

void CTabPanelControlBar::OnSettingChange()
{
    // A system change can change the menu fonts and so the bar height, so fonts, tabs and the
    // offset are all rebuilt.
    CreateFontsAndImages();
    RecalcTabs();
    ShrinkOffsetToFit();
    Invalidate();
    if (mainFrame_ && mainFrame_->Handle()) {
        HWND main = mainFrame_->Handle();
        RECT client{};
        GetClientRect(main, &client);
        // A WM_SIZE is posted with the frame's current size and state, so that its layout picks up
        // the new bar height.
        WPARAM kind = IsZoomed(main) ? SIZE_MAXIMIZED : IsIconic(main) ? SIZE_MINIMIZED : SIZE_RESTORED;
        PostMessageA(main, WM_SIZE, kind, MAKELPARAM(client.right, client.bottom));
    }
}

LRESULT CTabPanelControlBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Coordinates are read as signed shorts so that negative values survive; they mean something
    // only for mouse messages.
    POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    switch (message) {
    // Erasing is skipped because OnPaint fills the whole repaint area itself, which avoids
    // flicker.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: OnPaint(); return 0;
    case WM_SIZE:
        // A wider bar can leave a gap at the strip's right end, so the offset shrinks to close it.
        ShrinkOffsetToFit();
        Invalidate();
        break;
    case WM_MOUSEMOVE: OnMouseMove(point); return 0;
    case WM_TIMER:
        // Other timers go on to the default handling.
        if (wParam == kAutoScrollTimer) {
            OnAutoScrollStep();
            return 0;
        }
        break;
    case WM_LBUTTONDOWN:
    // The class has CS_DBLCLKS, so the second click of a double click arrives as WM_LBUTTONDBLCLK
    // and is handled like a single click.
    case WM_LBUTTONDBLCLK: OnLeftClick(point); return 0;
    case WM_RBUTTONDOWN: OnRightClick(point); return 0;
    case WM_SETTINGCHANGE: OnSettingChange(); break;
    // The timer is stopped before the window goes away.
    case WM_DESTROY: StopAutoScroll(); break;
    default: break;
    }
    return DefaultProc(message, wParam, lParam);
}
