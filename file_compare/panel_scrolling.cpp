/*
 * Does the scroll bar and wheel arithmetic for a file panel and returns decisions (ScrollMove,
 * LinkedScroll, WheelScroll) for the caller to apply to the window and the other panel. Positions
 * are pixel offsets limited to 0 through document extent − client extent. Vertical bar values are
 * positions divided by a power-of-two unit so a tall document fits the bar's range, and thumb
 * values are multiplied back. A scroll code first becomes a target, then MoveTo sets the distance,
 * full repaint and linking. The caller passes back the wheel accumulator between calls, and long
 * wheel moves are split into bounded steps.
 */
#include "file_compare/panel_scrolling.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace panel_scrolling {
namespace {

int32_t Saturate(int64_t value)
{
    constexpr int64_t lowest = std::numeric_limits<int32_t>::min();
    constexpr int64_t highest = std::numeric_limits<int32_t>::max();
    // Clamps to the int32 range instead of wrapping; every narrowing from a 64-bit intermediate
    // goes through here.
    return static_cast<int32_t>(std::min(highest, std::max(lowest, value)));
}

// Arrows and pages along one axis; false for the other codes.
bool SteppedTarget(ScrollCode code, int64_t position, int32_t documentExtent, int32_t clientExtent, int32_t* target)
{
    switch (code) {
    // The position is 64-bit, so position ± step cannot overflow before LimitPosition clamps it.
    case ScrollCode::LineUp: *target = LimitPosition(position - kArrowStep, documentExtent, clientExtent); return true;
    case ScrollCode::LineDown:
        *target = LimitPosition(position + kArrowStep, documentExtent, clientExtent);
        return true;
    case ScrollCode::PageUp:
        *target = LimitPosition(position - clientExtent, documentExtent, clientExtent);
        return true;
    case ScrollCode::PageDown:
        *target = LimitPosition(position + clientExtent, documentExtent, clientExtent);
        return true;
    default: return false;
    }
}

// The requested position of a vertical code; false for codes without a move.
bool VerticalTarget(ScrollCode code, int32_t thumb, const PanelGeometry& g, int32_t unit, int32_t* target)
{
    if (SteppedTarget(code, g.verticalPosition, g.documentHeight, g.clientHeight, target))
        return true;
    switch (code) {
    case ScrollCode::ThumbPosition:
    // Vertical thumb values are in bar units and are multiplied back to pixels; the horizontal
    // thumb is already in pixels.
    case ScrollCode::ThumbTrack: *target = ThumbToPosition(thumb, unit); return true;
    case ScrollCode::Top: *target = 0; return true;
    // Bottom is the largest allowed position, not the document height.
    case ScrollCode::Bottom: *target = ScrollLimit(g.documentHeight, g.clientHeight); return true;
    default: return false;
    }
}

bool HorizontalTarget(ScrollCode code, int32_t thumb, const PanelGeometry& g, int32_t* target)
{
    if (SteppedTarget(code, g.horizontalPosition, g.documentWidth, g.clientWidth, target))
        return true;
    switch (code) {
    case ScrollCode::ThumbPosition:
    case ScrollCode::ThumbTrack: *target = thumb; return true;
    default: return false;
    }
}

// The common tail of both bars once the target is known.
ScrollMove MoveTo(ScrollCode code, int32_t oldPosition, int32_t newPosition, bool delayedLink)
{
    ScrollMove move;
    move.newPosition = newPosition;
    // Nothing moved, so distance and repaint flags stay at their defaults.
    if (newPosition == oldPosition) {
        // Releasing the thumb where it was still brings the other panel along.
        move.linkOtherPanel = code == ScrollCode::ThumbPosition;
        return move;
    }
    const int64_t distance = static_cast<int64_t>(oldPosition) - newPosition;
    move.moved = true;
    move.distance = Saturate(distance);
    // Distances beyond kMaxScrollWindowDistance repaint the whole client area instead of scrolling
    // the existing pixels.
    move.repaintAll = std::llabs(distance) > kMaxScrollWindowDistance;
    if (code == ScrollCode::ThumbTrack) {
        // The bar already shows the thumb where it is dragged.
        move.linkOtherPanel = !delayedLink;
        // With delayedLink a drag moves only this panel and redraws the linking lines. The other
        // panel follows on ThumbPosition, which links even when the position did not change.
        move.redrawLinkingLinesOnly = delayedLink;
    } else {
        // Arrows, pages, Top and Bottom do not move the thumb by themselves, so the bar must be
        // set.
        move.setBarPosition = true;
        move.linkOtherPanel = true;
    }
    return move;
}

}  // namespace

int32_t DocumentHeight(int32_t lineCount, int32_t lineHeight)
{
    // The +1 gives an empty document height 1; 100 lines at 16 give 1601. Saturate keeps huge line
    // counts in range.
    return Saturate(static_cast<int64_t>(lineCount) * lineHeight + 1);
}

int32_t DocumentWidth(bool hasResults)
{
    return hasResults ? kDocumentWidth : 0;
}

int32_t ScrollLimit(int32_t documentExtent, int32_t clientExtent)
{
    // Never negative: a document shorter than the client gives 0.
    return Saturate(std::max<int64_t>(0, static_cast<int64_t>(documentExtent) - clientExtent));
}

int32_t LimitPosition(int64_t position, int32_t documentExtent, int32_t clientExtent)
{
    const int64_t limited = std::min<int64_t>(position, static_cast<int64_t>(documentExtent) - clientExtent);
    // The max comes last, so a document smaller than the client gives 0.
    return Saturate(std::max<int64_t>(0, limited));
}

int32_t VerticalScrollUnit(int32_t extent)
{
    int32_t unit = 1;
    // Doubles until extent / unit is at most kMaxScrollBarUnits, so the unit is a power of two and
    // is 1 for extents already in range.
    while (extent / unit > kMaxScrollBarUnits)
        unit *= 2;
    return unit;
}

int32_t ThumbToPosition(int32_t thumb, int32_t unit)
{
    return Saturate(static_cast<int64_t>(thumb) * unit);
}

int32_t PositionToThumb(int32_t position, int32_t unit)
{
    // A unit of 0 passes the position through rather than dividing by zero.
    return unit > 0 ? position / unit : position;
}

int32_t KeepDocumentEndInView(int32_t documentHeight, int32_t verticalPosition, int32_t clientHeight)
{
    // Also when the whole document now fits: otherwise its first lines would
    // stay hidden above a scroll bar that has nothing left to scroll.
    return std::min(verticalPosition, ScrollLimit(documentHeight, clientHeight));
}

bool HasPagedScrollBars(uint32_t platformVersion)
{
    // Only the low byte is compared, and it must exceed 3; the higher bytes are ignored.
    return (platformVersion & 0xFF) > 3;
}

ScrollBarLayout PagedScrollBars(bool hasResults, const PanelGeometry& g)
{
    ScrollBarLayout bars;
    if (!hasResults)
        return bars;
    bars.horizontal.maximum = kDocumentWidth;
    bars.horizontal.page = g.clientWidth;
    bars.horizontal.position = g.horizontalPosition;
    const int32_t unit = VerticalScrollUnit(g.documentHeight);
    bars.verticalUnit = unit;
    // The paged range is 0 to maximum inclusive, hence −1. With unit 1, document 1601 and client
    // 200, the maximum is 1600 and the page 200.
    bars.vertical.maximum = g.documentHeight / unit - 1;
    bars.vertical.page = g.clientHeight / unit;
    bars.vertical.position = g.verticalPosition / unit;
    return bars;
}

ScrollBarLayout UnpagedScrollBars(bool hasResults, const PanelGeometry& g)
{
    ScrollBarLayout bars;
    if (!hasResults)
        return bars;
    // Without a page size the maximum is the scroll limit itself.
    bars.horizontal.maximum = ScrollLimit(kDocumentWidth, g.clientWidth);
    bars.horizontal.position = g.horizontalPosition;
    const int32_t extent = ScrollLimit(g.documentHeight, g.clientHeight);
    const int32_t unit = VerticalScrollUnit(extent);
    bars.verticalUnit = unit;
    // Here the unit comes from the scroll limit rather than from the document height, so it can
    // differ from the paged bar's unit for the same document.
    bars.vertical.maximum = extent / unit;
    bars.vertical.position = g.verticalPosition / unit;
    return bars;
}

ScrollMove VerticalScroll(ScrollCode code, int32_t thumb, const PanelGeometry& geometry, int32_t verticalUnit,
                          bool delayedLink)
{
    int32_t target = 0;
    // Codes without a move return the current position with `moved` false.
    if (!VerticalTarget(code, thumb, geometry, verticalUnit, &target)) {
        ScrollMove none;
        none.newPosition = geometry.verticalPosition;
        return none;
    }
    ScrollMove move = MoveTo(code, geometry.verticalPosition, target, delayedLink);
    // The bar value is derived from the limited position, in thumb units.
    move.barPosition = PositionToThumb(move.newPosition, verticalUnit);
    return move;
}

ScrollMove HorizontalScroll(ScrollCode code, int32_t thumb, const PanelGeometry& geometry, bool delayedLink,
                            bool enableMerging)
{
    int32_t target = 0;
    if (!HorizontalTarget(code, thumb, geometry, &target)) {
        ScrollMove none;
        none.newPosition = geometry.horizontalPosition;
        return none;
    }
    ScrollMove move = MoveTo(code, geometry.horizontalPosition, target, delayedLink);
    move.barPosition = move.newPosition;
    // The merge box column is marked only when merging is enabled and the position actually
    // changed.
    move.invalidateMergeBoxColumn = enableMerging && move.moved;
    return move;
}

PixelRect MergeBoxColumn(int32_t clientWidth, int32_t clientHeight)
{
    return PixelRect{clientWidth - kMergeBoxColumnWidth, 0, clientWidth, clientHeight};
}

LinkedScroll ScrollToLinked(int32_t horizontalPosition, int32_t centreY, const PanelGeometry& g, int32_t verticalUnit,
                            bool linkVertically, bool linkHorizontally, bool enableMerging)
{
    LinkedScroll scroll;
    // Starts from the current positions, so an unlinked axis keeps its own.
    scroll.verticalPosition = g.verticalPosition;
    scroll.horizontalPosition = g.horizontalPosition;
    if (linkVertically) {
        scroll.verticalPosition =
            LimitPosition(static_cast<int64_t>(centreY) - g.clientHeight / 2, g.documentHeight, g.clientHeight);
    }
    if (linkHorizontally)
        scroll.horizontalPosition = horizontalPosition;
    // Old minus new, the same sign convention as MoveTo.
    const int64_t dx = static_cast<int64_t>(g.horizontalPosition) - scroll.horizontalPosition;
    const int64_t dy = static_cast<int64_t>(g.verticalPosition) - scroll.verticalPosition;
    scroll.verticalBarPosition = PositionToThumb(scroll.verticalPosition, verticalUnit);
    scroll.horizontalBarPosition = scroll.horizontalPosition;
    // The bar positions are filled in even when nothing moves.
    if (dx == 0 && dy == 0)
        return scroll;
    scroll.moved = true;
    scroll.horizontalDistance = Saturate(dx);
    scroll.verticalDistance = Saturate(dy);
    // A linked jump can be as long as a thumb move, and the platform's
    // scrolling takes 16-bit distances just the same.
    scroll.repaintAll = std::llabs(dx) > kMaxScrollWindowDistance || std::llabs(dy) > kMaxScrollWindowDistance;
    // Only a horizontal change touches the merge box column.
    scroll.invalidateMergeBoxColumn = enableMerging && dx != 0;
    return scroll;
}

WheelScroll AccumulateWheel(int32_t accumulator, int32_t wheelDelta, const PanelGeometry& g)
{
    // A 64-bit sum so accumulator plus delta cannot overflow.
    const int64_t total = static_cast<int64_t>(accumulator) + wheelDelta;
    WheelScroll wheel;
    wheel.targetPosition = g.verticalPosition;
    // Less than one pixel's worth is kept for the next call, and the position stays.
    if (std::llabs(total) < kWheelDeltaPerPixel) {
        wheel.accumulator = static_cast<int32_t>(total);
        return wheel;
    }
    wheel.targetPosition =
        LimitPosition(g.verticalPosition - total / kWheelDeltaPerPixel, g.documentHeight, g.clientHeight);
    wheel.moved = wheel.targetPosition != g.verticalPosition;
    // C++ remainders keep the sign, so a part notch keeps its direction.
    wheel.accumulator = static_cast<int32_t>(total % kWheelDeltaPerPixel);
    return wheel;
}

int32_t WheelStep(int32_t remaining)
{
    // Distances inside the limit are taken whole; larger ones are capped at the limit with their
    // sign.
    if (remaining > -kWheelStepLimit && remaining < kWheelStepLimit)
        return remaining;
    return remaining > 0 ? kWheelStepLimit : -kWheelStepLimit;
}

std::vector<int32_t> WheelSteps(int32_t position, int32_t target)
{
    std::vector<int32_t> steps;
    while (position != target) {
        // Each step is position − target, capped, so subtracting it moves toward the target. With
        // limit L, a distance of 2.5L gives steps L, L and 0.5L, and equal inputs give no steps.
        const int32_t step = WheelStep(Saturate(static_cast<int64_t>(position) - target));
        steps.push_back(step);
        position -= step;
    }
    return steps;
}

}  // namespace panel_scrolling
