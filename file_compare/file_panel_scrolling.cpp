/*
 * Keeps one panel's view, scroll bars and its partner panel in step. Each handler builds a
 * PanelGeometry snapshot and lets panel_scrolling decide the move. It then updates
 * verticalPosition_ or horizontalPosition_, shifts the pixels with ScrollContents, sets the bar
 * positions and calls LinkOtherPanel. Positions are in pixels, but the vertical bar works in thumb
 * units through verticalUnit_, which UpdateScrollBars sets. LinkOtherPanel drives the other
 * panel's ScrollToLinked, which does not link back, so one panel's scroll never bounces between
 * the two.
 */
#include <cstdlib>
#include <vector>

#include "engine/diff_results.h"
#include "file_compare/file_panel.h"
#include "file_compare/file_panel_border.h"
#include "file_compare/file_panel_host.h"
#include "file_compare/line_linking.h"
#include "file_compare/panel_scrolling.h"
#include "options/settings_slots.h"

// Scroll bars, the scroll bar codes, the wheel and linking. Where the panel
// goes is decided by panel_scrolling and line_linking; this file moves the
// contents and the bars accordingly.

using namespace panel_scrolling;

namespace {

PanelGeometry GeometryOf(const CFilePanel& panel)
{
    PanelGeometry geometry;
    geometry.documentHeight = panel.DocumentHeight();
    geometry.documentWidth = panel.DocumentWidth();
    geometry.verticalPosition = panel.VerticalPosition();
    geometry.horizontalPosition = panel.HorizontalPosition();
    geometry.clientWidth = panel.ClientWidth();
    geometry.clientHeight = panel.ClientHeight();
    return geometry;
}

// Paged bars get a range, page size and position in one call. nPage is unsigned, so a negative
// page is sent as 0. Other bars get a range without redraw and then a position with redraw, so
// they are drawn once.
void ApplyScrollBar(HWND bar, const ScrollBarSettings& settings, bool paged)
{
    if (!bar)
        return;
    if (paged) {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        info.nMin = settings.minimum;
        info.nMax = settings.maximum;
        info.nPage = static_cast<UINT>(settings.page > 0 ? settings.page : 0);
        info.nPos = settings.position;
        SetScrollInfo(bar, SB_CTL, &info, TRUE);
    } else {
        SetScrollRange(bar, SB_CTL, settings.minimum, settings.maximum, FALSE);
        SetScrollPos(bar, SB_CTL, settings.position, TRUE);
    }
}

// Redrawing a bar costs more than repainting a strip of text, and the wheel
// and linking set positions many times per gesture: the bar is redrawn once,
// with the next paint, and only when its position changed.
void SetBarPosition(HWND bar, int position)
{
    if (!bar || GetScrollPos(bar, SB_CTL) == position)
        return;
    SetScrollPos(bar, SB_CTL, position, FALSE);
    InvalidateRect(bar, nullptr, FALSE);
}

}  // namespace

// After a size or content change this recomputes the document extent. If the document end has
// moved above the view, the position is pulled back. For example, going from 900 to 700 scrolls
// the contents down by 200.
void CFilePanel::UpdateScrollBars()
{
    const bool hasResults = host_.Results() != nullptr;
    if (hasResults) {
        documentHeight_ = panel_scrolling::DocumentHeight(LineCount(), lineHeight_);
        documentWidth_ = panel_scrolling::DocumentWidth(true);
        const int position = KeepDocumentEndInView(documentHeight_, verticalPosition_, clientHeight_);
        if (position != verticalPosition_) {
            const int distance = verticalPosition_ - position;
            verticalPosition_ = position;
            ScrollContents(0, distance);
        }
    } else {
        documentHeight_ = 0;
        documentWidth_ = 0;
    }

    // Whether bars take a page size depends on the system version GetVersion reports.
    const bool paged = HasPagedScrollBars(GetVersion());
    const ScrollBarLayout bars =
        paged ? PagedScrollBars(hasResults, GeometryOf(*this)) : UnpagedScrollBars(hasResults, GeometryOf(*this));
    // Stored for SetVerticalBarPosition and for turning thumb values back into positions.
    verticalUnit_ = bars.verticalUnit;
    if (CFilePanelBorder* border = host_.Border(side_)) {
        ApplyScrollBar(border->HorizontalBar(), bars.horizontal, paged);
        ApplyScrollBar(border->VerticalBar(), bars.vertical, paged);
    }
}

// The code may come from the bar or from OnKeyDown. With DelayedLink the move can ask only for the
// linking lines to be redrawn instead of moving the other panel.
void CFilePanel::OnVerticalScroll(int code, int thumb)
{
    if (!host_.Results())
        return;
    const ScrollMove move = VerticalScroll(static_cast<ScrollCode>(code), thumb, GeometryOf(*this), verticalUnit_,
                                           OptionOn(static_cast<int>(IntegerSlot::DelayedLink)));
    if (move.moved) {
        verticalPosition_ = move.newPosition;
        ScrollContents(0, move.distance);
    }
    if (move.setBarPosition)
        SetVerticalBarPosition();
    if (move.redrawLinkingLinesOnly)
        host_.RedrawLinkingLines();
    if (move.linkOtherPanel)
        LinkOtherPanel();
}

void CFilePanel::OnHorizontalScroll(int code, int thumb)
{
    if (!host_.Results())
        return;
    const ScrollMove move = HorizontalScroll(static_cast<ScrollCode>(code), thumb, GeometryOf(*this),
                                             OptionOn(static_cast<int>(IntegerSlot::DelayedLink)),
                                             OptionOn(static_cast<int>(IntegerSlot::EnableMerging)));
    // The merge box column is marked before the contents shift sideways.
    if (move.invalidateMergeBoxColumn)
        InvalidateMergeBoxColumn();
    if (move.moved) {
        horizontalPosition_ = move.newPosition;
        ScrollContents(move.distance, 0);
    }
    if (move.setBarPosition)
        SetHorizontalBarPosition();
    if (move.redrawLinkingLinesOnly)
        host_.RedrawLinkingLines();
    if (move.linkOtherPanel)
        LinkOtherPanel();
}

// A shift larger than kMaxScrollWindowDistance in either direction repaints the whole client area.
// The caret is then placed again, because it does not travel with the pixels as it does with
// ScrollWindow.
void CFilePanel::ScrollContents(int dx, int dy)
{
    if (!Handle())
        return;
    if (std::abs(dx) > kMaxScrollWindowDistance || std::abs(dy) > kMaxScrollWindowDistance) {
        InvalidateRect(Handle(), nullptr, TRUE);
        PlaceCaret();
    } else if (dx != 0 || dy != 0) {
        ScrollWindow(Handle(), dx, dy, nullptr, nullptr);
        // The boxes stay at the right edge while the text moves sideways;
        // the column may have been carried along with the update region.
        if (dx != 0 && OptionOn(static_cast<int>(IntegerSlot::EnableMerging)))
            InvalidateMergeBoxColumn();
    }
    // Paints the strip the scroll exposed now, not at the next paint.
    UpdateWindow(Handle());
}

// The bar holds thumb units; PositionToThumb converts the pixel position.
void CFilePanel::SetVerticalBarPosition()
{
    if (CFilePanelBorder* border = host_.Border(side_))
        SetBarPosition(border->VerticalBar(), PositionToThumb(verticalPosition_, verticalUnit_));
}

void CFilePanel::SetHorizontalBarPosition()
{
    if (CFilePanelBorder* border = host_.Border(side_))
        SetBarPosition(border->HorizontalBar(), horizontalPosition_);
}

void CFilePanel::InvalidateMergeBoxColumn()
{
    if (!Handle())
        return;
    const PixelRect column = MergeBoxColumn(clientWidth_, clientHeight_);
    const RECT rect{column.left, column.top, column.right, column.bottom};
    InvalidateRect(Handle(), &rect, TRUE);
}

// Called on the other panel, with centreY as the target row. LinkVertically and LinkHorizontally
// decide which axes follow. It sets both bars but does not call LinkOtherPanel, which is what
// stops the two panels driving each other.
void CFilePanel::ScrollToLinked(int horizontalPosition, int centreY)
{
    if (!host_.Results())
        return;
    const LinkedScroll scroll =
        panel_scrolling::ScrollToLinked(horizontalPosition, centreY, GeometryOf(*this), verticalUnit_,
                                        OptionOn(static_cast<int>(IntegerSlot::LinkVertically)),
                                        OptionOn(static_cast<int>(IntegerSlot::LinkHorizontally)),
                                        OptionOn(static_cast<int>(IntegerSlot::EnableMerging)));
    if (!scroll.moved)
        return;
    if (scroll.invalidateMergeBoxColumn)
        InvalidateMergeBoxColumn();
    verticalPosition_ = scroll.verticalPosition;
    horizontalPosition_ = scroll.horizontalPosition;
    ScrollContents(scroll.horizontalDistance, scroll.verticalDistance);
    SetVerticalBarPosition();
    SetHorizontalBarPosition();
}

void CFilePanel::LinkOtherPanel()
{
    const DiffResults* results = host_.Results();
    CFilePanel* other = host_.Panel(1 - side_);
    if (!results || !other)
        return;
    PanelLinkInput input;
    input.blocks = BlockListView{results->GetBlocks(), results->GetBlockCount()};
    input.side = side_;
    input.verticalPosition = verticalPosition_;
    input.clientHeight = clientHeight_;
    input.lineHeight = lineHeight_;
    input.thisLineCount = LineCount();
    input.otherLineCount = other->LineCount();
    const PanelLinkTarget target = LinkOtherPanelTarget(input);
    // The other panel's caret follows quietly, without scrolling, before its view is moved.
    other->PlaceCaretQuietly(target.caretLine);
    other->ScrollToLinked(horizontalPosition_, target.planeRow);
    host_.RedrawLinkingLines();
    // The change buttons on both borders depend on where both panels now are.
    for (int side = 0; side < 2; ++side)
        if (CFilePanelBorder* border = host_.Border(side))
            border->UpdateChangeButtons();
}

void CFilePanel::OnMouseWheel(int delta)
{
    if (!host_.Results())
        return;
    // The accumulator carries the part of a wheel delta too small to move across messages. When
    // moved is false only the remainder is kept.
    const WheelScroll wheel = AccumulateWheel(wheelAccumulator_, delta, GeometryOf(*this));
    wheelAccumulator_ = wheel.accumulator;
    if (!wheel.moved)
        return;
    // Small steps, the other panel following each, so both glide together.
    for (int32_t step : WheelSteps(verticalPosition_, wheel.targetPosition)) {
        verticalPosition_ -= step;
        ScrollContents(0, step);
        LinkOtherPanel();
    }
    // The bar is set once after all steps, not per step.
    SetVerticalBarPosition();
}
