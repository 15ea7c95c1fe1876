/*
 * Selection and caret arithmetic for a panel. It orders text positions, works out which text a
 * selection change touches and turns that text into per-line repaint rectangles. It also places
 * the caret, computes how far to scroll to bring the caret (and the anchor) into view, and
 * hit-tests client points. All pixel widths come from a PanelTextLayout, so tab expansion and font
 * measuring stay behind that interface. Scroll offsets and client size come from PanelGeometry.
 * SelectionRepaintRects feeds ChangedSelectionSpans into SpanRepaintRects.
 */
#include "file_compare/panel_selection.h"

#include <algorithm>

namespace panel_input {

bool operator==(const TextPosition& a, const TextPosition& b)
{
    return a.line == b.line && a.column == b.column;
}
bool operator!=(const TextPosition& a, const TextPosition& b)
{
    return !(a == b);
}
bool operator<(const TextPosition& a, const TextPosition& b)
{
    // Orders by line first, then column, so (2, 9) < (3, 0).
    return a.line < b.line || (a.line == b.line && a.column < b.column);
}

TextPosition PanelSelection::Start() const
{
    // std::min and std::max use the operator< above, so Start and End are the earlier and later
    // ends in text order, whichever of anchor and caret comes first.
    return std::min(Anchor(), Caret());
}
TextPosition PanelSelection::End() const
{
    return std::max(Anchor(), Caret());
}

bool operator==(const PanelSelection& a, const PanelSelection& b)
{
    return a.Anchor() == b.Anchor() && a.Caret() == b.Caret();
}
bool operator!=(const PanelSelection& a, const PanelSelection& b)
{
    return !(a == b);
}

bool operator==(const TextSpan& a, const TextSpan& b)
{
    return a.from == b.from && a.to == b.to;
}

bool operator==(const PixelRect& a, const PixelRect& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

int32_t TextLeft(bool showLineNumbers, int32_t lineNumberWidth)
{
    return kTextIndent + (showLineNumbers ? lineNumberWidth : 0);
}

int32_t TextLeft(const PanelGeometry& geometry)
{
    return TextLeft(geometry.showLineNumbers, geometry.lineNumberWidth);
}

std::vector<TextSpan> ChangedSelectionSpans(const PanelSelection& before, const PanelSelection& after)
{
    if (before == after)
        return {};
    // Sorting the four ends yields the two ranges covered by exactly one selection. For example,
    // with the anchor at (1, 0) and the caret moving from (1, 5) to (1, 8), the sorted ends are
    // (1,0), (1,0), (1,5), (1,8): an empty span at (1, 0) and the span from (1, 5) to (1, 8).
    TextPosition ends[4] = {before.Anchor(), before.Caret(), after.Anchor(), after.Caret()};
    std::sort(ends, ends + 4);
    return {TextSpan{ends[0], ends[1]}, TextSpan{ends[2], ends[3]}};
}

std::vector<PixelRect> SpanRepaintRects(const TextSpan& span, const PanelGeometry& geometry, PanelTextLayout& layout)
{
    std::vector<PixelRect> rects;
    const int32_t h = geometry.lineHeight;
    if (h <= 0)
        return rects;
    // Lines outside the client area would only give rectangles the platform
    // clips away; skipping them spares measuring a whole file's lines.
    const int32_t firstShown = geometry.verticalPosition / h;
    const int32_t lastShown = (geometry.verticalPosition + geometry.clientHeight) / h;
    const int32_t first = std::max(span.from.line, firstShown);
    const int32_t last = std::min(span.to.line, lastShown);
    // Client x of the text origin after horizontal scrolling.
    const int32_t left = TextLeft(geometry) - geometry.horizontalPosition;
    for (int32_t line = first; line <= last; ++line) {
        const int32_t startColumn = line == span.from.line ? span.from.column : 0;
        // Lines after the span's first take column 0 as their start, and lines before its last run
        // to EndColumn, so the selection background up to the line end is repainted too.
        const int32_t endColumn = line == span.to.line ? span.to.column : layout.EndColumn(line);
        PixelRect rect;
        rect.left = left + layout.WidthTo(line, startColumn);
        rect.right = left + 2 + layout.WidthTo(line, endColumn);
        rect.top = h * line - geometry.verticalPosition;
        rect.bottom = h * (line + 1) - geometry.verticalPosition;
        rects.push_back(rect);
    }
    return rects;
}

std::vector<PixelRect> SelectionRepaintRects(const PanelSelection& before, const PanelSelection& after,
                                             const PanelGeometry& geometry, PanelTextLayout& layout)
{
    std::vector<PixelRect> rects;
    for (const TextSpan& span : ChangedSelectionSpans(before, after)) {
        const std::vector<PixelRect> spanRects = SpanRepaintRects(span, geometry, layout);
        rects.insert(rects.end(), spanRects.begin(), spanRects.end());
    }
    return rects;
}

ClientPoint CaretClientPosition(const PanelGeometry& geometry, bool hasLines, int32_t caretLine, int32_t caretTextWidth)
{
    if (!hasLines)
        return {kTextIndent, 0};
    ClientPoint point;
    // Past column 0 the caret starts one pixel left of the character edge. With TextLeft 3, width
    // 24 and no horizontal scroll, x = 26.
    point.x = TextLeft(geometry) + caretTextWidth - geometry.horizontalPosition - (caretTextWidth > 0 ? 1 : 0);
    point.y = geometry.lineHeight * caretLine - geometry.verticalPosition;
    return point;
}

ScrollDelta SelectionVisibleScroll(const PanelSelection& selection, bool caretOnly, const PanelGeometry& geometry,
                                   PanelTextLayout& layout)
{
    const int32_t h = geometry.lineHeight;
    const int32_t yC = h * selection.caretLine;
    // Column 0 is at x 0, so it needs no layout call.
    const int32_t xC = selection.caretColumn == 0 ? 0 : layout.WidthTo(selection.caretLine, selection.caretColumn);
    int32_t yA = yC;
    int32_t xA = xC;
    if (!caretOnly) {
        yA = h * selection.anchorLine;
        xA = selection.anchorColumn == 0 ? 0 : layout.WidthTo(selection.anchorLine, selection.anchorColumn);
    }
    // An anchor further away than one client area is not chased.
    yA = std::max(yC - geometry.clientHeight, std::min(yA, yC + geometry.clientHeight));
    xA = std::max(xC - geometry.clientWidth, std::min(xA, xC + geometry.clientWidth));

    ScrollDelta delta;
    const int32_t p = geometry.verticalPosition;
    // An end above the top wins: dy moves the upper end to the top. With p = 320 and yC = 160, dy
    // = 160 and the new position is 160.
    if (yC < p || yA < p) {
        delta.dy = p - std::min(yA, yC);
    } else {
        // bottom is the highest line top that still ends inside the client area. With p = 0,
        // client height 400 and h = 16, bottom = 384; yC = 480 gives dy = -96, so the new position
        // is 96.
        const int32_t bottom = p + geometry.clientHeight - h;
        if (yC >= bottom || yA >= bottom)
            delta.dy = bottom - std::max(yA, yC);
    }
    const int32_t q = geometry.horizontalPosition;
    if (xC < q || xA < q) {
        delta.dx = q - std::min(xA, xC);
    } else {
        // x values are measured from the text origin, so the usable width excludes the indent and
        // the line number column.
        const int32_t right = q + geometry.clientWidth - TextLeft(geometry);
        if (xC >= right || xA >= right)
            delta.dx = right - std::max(xA, xC);
    }
    return delta;
}

int32_t HitTestLine(const PanelGeometry& geometry, int32_t y)
{
    const int32_t plane = std::max(0, std::min(y + geometry.verticalPosition, geometry.documentHeight - 2));
    return geometry.lineHeight > 0 ? plane / geometry.lineHeight : 0;
}

int32_t HitTestTextX(const PanelGeometry& geometry, int32_t x)
{
    // Negative inside the indent or the line number column.
    return x - TextLeft(geometry) + geometry.horizontalPosition;
}

CaretState CaretAfterHit(const CaretState& state, TextPosition hit, bool extend)
{
    CaretState next = state;
    next.selection.caretLine = hit.line;
    next.selection.caretColumn = hit.column;
    if (!extend) {
        next.selection.anchorLine = hit.line;
        next.selection.anchorColumn = hit.column;
    }
    // The hit column becomes the target for later up and down moves.
    next.desiredColumn = hit.column;
    return next;
}

}  // namespace panel_input
