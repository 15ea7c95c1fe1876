/*
 * Places the view's children from a separate layout calculation and paints the parts of the view
 * that no child covers. Layout collects the client size, maximised state, orientation, split
 * percentage and field height into one input and moves the fields, buttons and borders in a single
 * deferred batch. It then measures a placed border to work out the overlays: the linking-lines
 * window, the grip rectangle and the strip rectangles, which it keeps for painting and hit
 * testing. The mouse handlers change splitPercentage_ and call Relayout, while OnSize repaints
 * only the rectangles that moved. OnPaint fills the background first, so everything drawn after it
 * lies on top.
 */
#include <algorithm>

#include "engine/jobs/file_comparison_doc.h"
#include "file_compare/file_comparison_view.h"
#include "file_compare/file_panel.h"
#include "file_compare/file_panel_border.h"
#include "file_compare/lines_window.h"
#include "foundation/ui_text.h"
#include "framework/app_base.h"
#include "options/settings_store.h"
#include "resources/resource_ids.h"
#include "shell/common/application_services.h"
#include "shell/common/browse_button.h"

// Where the view's children go, the splitter grip, and what the view paints
// itself: its background, the maximised edges, the grip, the strips and the
// panel titles.

namespace {

// Two rectangles differ when any of their four edges differs; OnSize uses this to find which of
// its noted rectangles moved.
bool operator!=(const RECT& a, const RECT& b)
{
    return a.left != b.left || a.top != b.top || a.right != b.right || a.bottom != b.bottom;
}

// Turns a placement given by origin and size into a RECT with exclusive right and bottom edges;
// for example, x 10 and width 5 give left 10 and right 15.
RECT ToRect(const ChildPlacement& placement)
{
    return RECT{placement.x, placement.y, placement.x + placement.width, placement.y + placement.height};
}

// The child's screen rectangle is mapped into its parent's client coordinates; the count of 2
// treats the RECT as its two corner POINTs.
RECT ChildRectInParent(HWND child)
{
    RECT rect;
    GetWindowRect(child, &rect);
    MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// Creates a pen for each segment and deletes it again, restoring the DC's previous pen; LineTo
// leaves out the end point.
void Line(HDC dc, COLORREF colour, int x0, int y0, int x1, int y1)
{
    HPEN pen = CreatePen(PS_SOLID, 1, colour);
    HGDIOBJ old = SelectObject(dc, pen);
    MoveToEx(dc, x0, y0, nullptr);
    LineTo(dc, x1, y1);
    SelectObject(dc, old);
    DeleteObject(pen);
}

// Draws the left and top edges in one colour and the right and bottom edges in the other. The last
// segment runs to left - 1 because LineTo leaves out its end point, so the bottom-left corner
// pixel is still drawn.
void FrameRect3d(HDC dc, const RECT& rect, COLORREF topLeft, COLORREF bottomRight)
{
    Line(dc, topLeft, rect.left, rect.bottom - 1, rect.left, rect.top);
    Line(dc, topLeft, rect.left, rect.top, rect.right - 1, rect.top);
    Line(dc, bottomRight, rect.right - 1, rect.top, rect.right - 1, rect.bottom - 1);
    Line(dc, bottomRight, rect.right - 1, rect.bottom - 1, rect.left - 1, rect.bottom - 1);
}

}  // namespace

// The frame is the view's parent window; when there is no parent, the frame counts as not
// maximised.
bool CFileComparisonView::FrameMaximised() const
{
    HWND frame = GetParent(Handle());
    return frame && IsZoomed(frame);
}

// Gathers everything the layout calculation needs. The field height is read from the first
// file-name field's current window rectangle.
ViewLayoutInput CFileComparisonView::LayoutInput() const
{
    RECT client = ClientRect();
    RECT field;
    GetWindowRect(fileNameFields_[0], &field);
    ViewLayoutInput input;
    input.clientWidth = client.right;
    input.clientHeight = client.bottom;
    input.frameMaximised = FrameMaximised();
    input.stacked = stacked_ != 0;
    input.splitPercentage = splitPercentage_;
    input.fileNameFieldHeight = field.bottom - field.top;
    // A field that has no height yet (zero or negative) is laid out as 22 pixels high.
    if (input.fileNameFieldHeight <= 0)
        input.fileNameFieldHeight = 22;
    return input;
}

void CFileComparisonView::Layout()
{
    // Without both borders and the lines window there is nothing to place, so Layout does nothing.
    if (!borders_[0] || !borders_[1] || !linesWindow_)
        return;
    const ViewLayoutInput input = LayoutInput();
    const ViewChildrenLayout children = LayOutViewChildren(input);

    // The batch starts sized for the moves below. If a DeferWindowPos call returns null, batch
    // becomes null: the lambda then skips every later move, and EndDeferWindowPos is not called.
    HDWP batch = BeginDeferWindowPos(12);
    // Moved children paint themselves afresh rather than keep copied bits
    // (see the borders' layout).
    auto move = [&batch](HWND window, const ChildPlacement& to, bool keepOrder) {
        // Children that are not yet created are skipped, and negative sizes from a tiny client are
        // clamped to zero.
        if (batch && window)
            batch = DeferWindowPos(batch, window, nullptr, to.x, to.y, std::max(0, to.width), std::max(0, to.height),
                                   SWP_NOACTIVATE | SWP_NOCOPYBITS | (keepOrder ? SWP_NOZORDER : 0));
    };
    // On each side, only the border is moved without SWP_NOZORDER. With a null insert-after window
    // it is raised to the top of the z-order.
    for (int side = 0; side < 2; ++side) {
        move(lineNumberFields_[side], children.lineNumberField[side], true);
        move(fileNameFields_[side], children.fileNameField[side], true);
        move(browseButtons_[side]->Handle(), children.browseButton[side], true);
        move(historyButtons_[side]->Handle(), children.historyButton[side], true);
        move(borders_[side]->Handle(), children.border[side], false);
    }
    if (batch)
        EndDeferWindowPos(batch);
    // The buttons lie inside the fields' right ends: keep them above.
    for (int side = 0; side < 2; ++side) {
        // This runs after the batch has ended, because the batch raised the borders above the
        // buttons.
        SetWindowPos(browseButtons_[side]->Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        SetWindowPos(historyButtons_[side]->Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }

    // These facts are measured only after the batch, so the border already has its new size.
    PlacedBorderFacts facts;
    RECT window;
    GetWindowRect(borders_[0]->Handle(), &window);
    RECT client = borders_[0]->ClientRect();
    // This is the width of one edge of the border. For example, a window 200 pixels high with a
    // client 196 high gives 2.
    facts.edgeWidth = ((window.bottom - window.top) - client.bottom) / 2;
    for (int side = 0; side < 2; ++side)
        facts.bothBarsShown[side] = borders_[side]->BothBarsShown();
    facts.cyHScroll = GetSystemMetrics(SM_CYHSCROLL);
    facts.cyVScroll = GetSystemMetrics(SM_CYVSCROLL);
    const ViewOverlayLayout overlays = LayOutViewOverlays(input, children, facts);
    const ChildPlacement& lines = overlays.linkingLines;
    // The lines window is placed on its own, outside the batch, because its position depends on
    // the border that was just measured.
    SetWindowPos(linesWindow_->Handle(), nullptr, lines.x, lines.y, std::max(0, lines.width), std::max(0, lines.height),
                 SWP_NOZORDER | SWP_NOACTIVATE);
    // The grip and strip rectangles are kept for GripRect, DrawGrip, the strips' hit testing and
    // painting.
    grip_ = overlays.splitterGrip;
    for (int side = 0; side < 2; ++side)
        stripPlacements_[side] = overlays.overviewStrip[side];
    BuildOverviewStrips();
}

// After the split changed: the children move and resize, and the pictures
// the system carries along with a moved window are not to be trusted.
void CFileComparisonView::Relayout()
{
    Layout();
    // RDW_UPDATENOW paints the view and all its children before returning, so each drag step shows
    // at once.
    RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void CFileComparisonView::BuildOverviewStrips()
{
    // Strips are built only once the first panel exists. That panel's line height serves both
    // strips, and the colour comes from the OverviewFgnd setting.
    if (!panels_[0])
        return;
    overviewStrips_.Build(Handle(), Results(), stripPlacements_, panels_[0]->LineHeight(),
                          static_cast<COLORREF>(Settings().GetInteger(IntegerSlot::OverviewFgnd)));
}

RECT CFileComparisonView::GripRect() const
{
    return ToRect(grip_);
}

void CFileComparisonView::OnSize(UINT sizeType)
{
    // Only restore and maximise are handled, and only after the borders exist.
    if (sizeType != SIZE_RESTORED && sizeType != SIZE_MAXIMIZED)
        return;
    if (!borders_[0])
        return;
    // The strips are noted only when they are shown, so both lists always have the same length and
    // order.
    bool showStrips = Settings().GetInteger(IntegerSlot::ShowOverviewStrips) != 0;
    std::vector<RECT> before;
    // The rectangles are collected in a fixed order: the file-name fields, the grip, then the two
    // strips. This lets the before and after entries pair up by index.
    auto noteRects = [&](std::vector<RECT>& rects) {
        rects.clear();
        for (HWND field : fileNameFields_)
            rects.push_back(ChildRectInParent(field));
        rects.push_back(GripRect());
        if (showStrips)
            for (int side = 0; side < 2; ++side)
                rects.push_back(overviewStrips_.StripRect(side));
    };
    noteRects(before);
    Layout();
    // When the frame is maximised, the edges run along the whole client, so everything is
    // invalidated. It is invalidated without erasing, because OnPaint fills the background itself.
    if (FrameMaximised()) {
        Invalidate(false);
    } else {
        std::vector<RECT> after;
        noteRects(after);
        bool invalidated = false;
        // For each rectangle that moved, the union of its old and new place is repainted, so the
        // old spot is cleared. For example, a 6-pixel grip moving from x 100 to 120 repaints x 100
        // to 126.
        for (size_t i = 0; i < before.size() && i < after.size(); ++i) {
            if (before[i] != after[i]) {
                RECT both;
                UnionRect(&both, &before[i], &after[i]);
                InvalidateRect(Handle(), &both, FALSE);
                invalidated = true;
            }
        }
        if (invalidated)
            UpdateWindow(Handle());
    }
    // After the layout, LinkOtherPanel is called on the side whose file-name field, line-number
    // field or panel window has the focus. When none of them has the focus, activeSide_ is used.
    HWND focus = GetFocus();
    int side = activeSide_;
    for (int s = 0; s < 2; ++s)
        if (focus && (focus == fileNameFields_[s] || focus == lineNumberFields_[s] ||
                      (panels_[s] && focus == panels_[s]->Handle())))
            side = s;
    if (panels_[side])
        panels_[side]->LinkOtherPanel();
}

bool CFileComparisonView::OnSetCursor()
{
    POINT point;
    GetCursorPos(&point);
    ScreenToClient(Handle(), &point);
    RECT grip = GripRect();
    CFileComparisonDoc* document = GetComparisonDocument();
    // A view with no document counts as having a complete comparison, so it never shows the wait
    // cursor.
    ViewCursor cursor =
        CursorOverView(PtInRect(&grip, point) != FALSE, stacked_ != 0, !document || document->IsComparisonComplete());
    LPCSTR shape = nullptr;
    switch (cursor) {
    case ViewCursor::SizeWestEast: shape = IDC_SIZEWE; break;
    case ViewCursor::SizeNorthSouth: shape = IDC_SIZENS; break;
    case ViewCursor::Wait: shape = IDC_WAIT; break;
    // Returning false leaves the cursor unset here; shape is null only for this case.
    case ViewCursor::Default: return false;
    }
    SetCursor(LoadCursorA(nullptr, shape));
    return true;
}

void CFileComparisonView::OnLeftButtonDown(POINT point)
{
    RECT grip = GripRect();
    if (PtInRect(&grip, point)) {
        // Capturing the mouse keeps move messages coming to the view until the button is released,
        // even outside it.
        SetCapture(Handle());
        dragStart_ = point;
        draggingSplitter_ = true;
        return;
    }
    // A press outside the grip can only be a click on an overview strip. That click moves the hit
    // side's panel to the line it names.
    if (!Results())
        return;
    if (auto click = overviewStrips_.HitTest(point, Results())) {
        CFilePanel* panel = panels_[click->side].get();
        panel->GoToLine(static_cast<int>(click->line));
    }
}

void CFileComparisonView::OnMouseMove(POINT point)
{
    if (!draggingSplitter_)
        return;
    RECT client = ClientRect();
    // The new percentage depends on the point, the client size, the orientation and the current
    // percentage.
    double percentage =
        SplitPercentageForDrag(point.x, point.y, client.right, client.bottom, stacked_ != 0, splitPercentage_);
    // The view is relaid and repainted only when the percentage actually changed.
    if (percentage != splitPercentage_) {
        splitPercentage_ = percentage;
        Relayout();
    }
}

void CFileComparisonView::OnLeftButtonUp()
{
    if (!draggingSplitter_)
        return;
    ReleaseCapture();
    draggingSplitter_ = false;
}

void CFileComparisonView::OnLeftButtonDoubleClick(POINT point)
{
    RECT grip = GripRect();
    // A double-click outside the grip is handled as a plain press, so strip clicks still work.
    if (!PtInRect(&grip, point)) {
        OnLeftButtonDown(point);
        return;
    }
    // ResetSplitPercentage reports whether it changed the value; the view is relaid only then.
    if (ResetSplitPercentage(splitPercentage_))
        Relayout();
}

void CFileComparisonView::OnPaint()
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(Handle(), &paint);
    RECT client = ClientRect();
    bool maximised = FrameMaximised();
    RECT fill = paint.rcPaint;
    // When maximised, the top two rows and bottom two rows are left for PaintMaximisedEdges. For
    // example, an update area 0 to 300 in a 300-pixel client is filled from 2 to 298.
    if (maximised) {
        fill.top = std::max(fill.top, 2L);
        fill.bottom = std::min(fill.bottom, client.bottom - 2);
    }
    // An update area that lies wholly in the edge rows gets no fill.
    if (fill.bottom > fill.top)
        FillRect(dc, &fill, GetSysColorBrush(COLOR_BTNFACE));
    if (maximised)
        PaintMaximisedEdges(dc, client);
    // The grip, strips and titles are drawn whatever the update area is; BeginPaint's clipping
    // keeps them inside it.
    DrawGrip(dc);
    if (Settings().GetInteger(IntegerSlot::ShowOverviewStrips) != 0)
        overviewStrips_.Draw(dc);
    PaintPanelTitles(dc);
    EndPaint(Handle(), &paint);
}

// A separator along the top and a bevel along the bottom that opens where
// the tab panel's selected tab joins the window.
void CFileComparisonView::PaintMaximisedEdges(HDC dc, const RECT& client)
{
    const int w = client.right;
    const int h = client.bottom;
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const COLORREF highlight = GetSysColor(COLOR_BTNHIGHLIGHT);
    // The top separator is a shadow row at y 0 and a highlight row at y 1.
    Line(dc, shadow, 0, 0, w, 0);
    Line(dc, highlight, 0, 1, w, 1);

    int tabLeft = 0;
    int tabRight = 0;
    ApplicationServices* app = ApplicationServices::Current();
    // The active tab's screen rectangle is converted to client coordinates. It is used only when
    // it has width; otherwise both ends stay 0.
    if (app) {
        RECT tab = app->ActiveTabScreenRect();
        POINT corners[2] = {{tab.left, tab.top}, {tab.right, tab.bottom}};
        ScreenToClient(Handle(), &corners[0]);
        ScreenToClient(Handle(), &corners[1]);
        if (tab.right > tab.left) {
            tabLeft = corners[0].x;
            tabRight = corners[1].x;
        }
    }
    // Take a tab at client x 40 to 120 in a 500-wide view, which gives t0 40, t1 120 and l 118.
    // Row h-2 is then shadow from 0 to 38, face from 39 to 117 and shadow from 118 on. Row h-1 is
    // highlight to 39, face from 40 to 117, shadow at 118 and highlight from 119.
    const int t0 = std::max(0, tabLeft);
    const int t1 = std::min(w, tabRight);
    const int l = t1 - 2;
    Line(dc, shadow, 0, h - 2, t0 - 1, h - 2);
    Line(dc, shadow, l, h - 1, l, h - 2);
    Line(dc, shadow, l, h - 2, w, h - 2);
    Line(dc, face, t0 - 1, h - 2, l, h - 2);
    Line(dc, face, t0, h - 1, l, h - 1);
    Line(dc, highlight, 0, h - 1, t0, h - 1);
    Line(dc, highlight, t1 - 1, h - 1, w, h - 1);
}

void CFileComparisonView::DrawGrip(HDC dc)
{
    // CreateMappedBitmap replaces the bitmap's black, grey, light grey and white with the current
    // system colours, so the grip follows the colour scheme.
    COLORMAP map[] = {{RGB(0, 0, 0), GetSysColor(COLOR_BTNTEXT)},
                      {RGB(0x80, 0x80, 0x80), GetSysColor(COLOR_BTNSHADOW)},
                      {RGB(0xC0, 0xC0, 0xC0), GetSysColor(COLOR_BTNFACE)},
                      {RGB(0xFF, 0xFF, 0xFF), GetSysColor(COLOR_BTNHIGHLIGHT)}};
    HBITMAP mapped = CreateMappedBitmap(GetModuleHandleA(nullptr), IDB_GRIP_STRIP, 0, map, 4);
    if (!mapped)
        return;
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(memory, mapped);
    // The bitmap holds two grip images 11 pixels apart: the first is for side-by-side panels and
    // the second for stacked ones.
    const int image = stacked_ ? 1 : 0;
    BitBlt(dc, grip_.x, grip_.y, grip_.width, grip_.height, memory, image * 11, 0, SRCCOPY);
    SelectObject(memory, old);
    DeleteDC(memory);
    DeleteObject(mapped);
}

void CFileComparisonView::PaintPanelTitles(HDC dc)
{
    CFileComparisonDoc* document = GetComparisonDocument();
    // Titles are painted only when the document has a non-empty title for the first panel.
    if (!document || document->GetPanelTitle(0).IsEmpty())
        return;
    HGDIOBJ oldFont = SelectObject(dc, titleFont_);
    int oldMode = SetBkMode(dc, TRANSPARENT);
    COLORREF oldColour = SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    for (int side = 0; side < 2; ++side) {
        RECT field = ChildRectInParent(fileNameFields_[side]);
        // A file-name field with no width is skipped.
        if (field.right <= field.left)
            continue;
        // Each title is drawn over its field's rectangle in a sunken frame, with the text inset 2
        // pixels sideways and 1 pixel vertically.
        FrameRect3d(dc, field, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
        RECT text{field.left + 2, field.top + 1, field.right - 2, field.bottom - 1};
        const std::wstring title = UiText(std::string(document->GetPanelTitle(side).c_str()));
        DrawTextW(dc, title.c_str(), static_cast<int>(title.size()), &text, DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER);
    }
    // The DC's colour, background mode and font are restored in reverse order.
    SetTextColor(dc, oldColour);
    SetBkMode(dc, oldMode);
    SelectObject(dc, oldFont);
}
