#pragma once
#include <cstdint>
#include <vector>

#include "file_compare/panel_text_layout.h"

namespace panel_input {

// A place in a panel's text: line index and source column.
struct TextPosition {
    int32_t line = 0;
    int32_t column = 0;
};
bool operator==(const TextPosition& a, const TextPosition& b);
bool operator!=(const TextPosition& a, const TextPosition& b);
bool operator<(const TextPosition& a, const TextPosition& b);

// The text selection: from the anchor to the caret, either way round.
struct PanelSelection {
    int32_t anchorLine = 0;
    int32_t anchorColumn = 0;
    int32_t caretLine = 0;
    int32_t caretColumn = 0;

    TextPosition Anchor() const { return {anchorLine, anchorColumn}; }
    TextPosition Caret() const { return {caretLine, caretColumn}; }
    TextPosition Start() const;
    TextPosition End() const;
    bool IsEmpty() const { return Anchor() == Caret(); }
};
bool operator==(const PanelSelection& a, const PanelSelection& b);
bool operator!=(const PanelSelection& a, const PanelSelection& b);

// The selection together with the column kept while the caret moves up and down.
struct CaretState {
    PanelSelection selection;
    int32_t desiredColumn = 0;
};

// Text from one position to a later (or the same) one.
struct TextSpan {
    TextPosition from;
    TextPosition to;
};
bool operator==(const TextSpan& a, const TextSpan& b);

struct PixelRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};
bool operator==(const PixelRect& a, const PixelRect& b);

// The panel's scroll state and client size, all in pixels.
struct PanelGeometry {
    int32_t lineHeight = 16;
    int32_t verticalPosition = 0;
    int32_t horizontalPosition = 0;
    int32_t clientWidth = 0;
    int32_t clientHeight = 0;
    int32_t documentHeight = 0;
    bool showLineNumbers = false;
    int32_t lineNumberWidth = 32;  // the number column, when shown (LineNumberColumnWidth)
};

constexpr int32_t kLineNumberWidth = 32;
constexpr int32_t kTextIndent = 3;

// Client x of the text origin before horizontal scrolling.
int32_t TextLeft(bool showLineNumbers, int32_t lineNumberWidth = kLineNumberWidth);
int32_t TextLeft(const PanelGeometry& geometry);

// Where the old and new selections differ: the text between the first two and
// between the last two of their four ends in sorted order. Empty when nothing
// changed at all; a span may be empty (its line still gets a caret-wide strip).
std::vector<TextSpan> ChangedSelectionSpans(const PanelSelection& before, const PanelSelection& after);

// The client rectangles to repaint for a span, one per line: from the start
// column's x to 2 pixels past the end column's x, so a caret standing there
// is covered too.
std::vector<PixelRect> SpanRepaintRects(const TextSpan& span, const PanelGeometry& geometry, PanelTextLayout& layout);

// Every rectangle to repaint when the selection changes from `before` to `after`.
std::vector<PixelRect> SelectionRepaintRects(const PanelSelection& before, const PanelSelection& after,
                                             const PanelGeometry& geometry, PanelTextLayout& layout);

// Client position of the 2-pixel caret; `caretTextWidth` is the width of the
// caret line's display text up to the caret. Without lines it stands at (3, 0).
struct ClientPoint {
    int32_t x = 0;
    int32_t y = 0;
};
ClientPoint CaretClientPosition(const PanelGeometry& geometry, bool hasLines, int32_t caretLine,
                                int32_t caretTextWidth);

// How far the contents must scroll to show the caret (and, unless caretOnly,
// the anchor as far as one client area allows). The new positions are
// position - dy and position - dx.
struct ScrollDelta {
    int32_t dx = 0;
    int32_t dy = 0;
    bool IsNone() const { return dx == 0 && dy == 0; }
};
ScrollDelta SelectionVisibleScroll(const PanelSelection& selection, bool caretOnly, const PanelGeometry& geometry,
                                   PanelTextLayout& layout);

// Hit-testing a client point. The line under y, limited to the document.
int32_t HitTestLine(const PanelGeometry& geometry, int32_t y);
// The x of the point on the text plane, measured from the text origin; at or
// below 0 the column is 0 without measuring.
int32_t HitTestTextX(const PanelGeometry& geometry, int32_t x);
// The caret moves to the hit; the anchor stays when extending, else follows.
// The desired column becomes the hit column.
CaretState CaretAfterHit(const CaretState& state, TextPosition hit, bool extend);

}  // namespace panel_input
