#pragma once
#include <array>
#include <cstdint>
#include <string>

// Painting arithmetic of a file panel: the line height, which lines and rows
// a paint covers, where the text and the line numbers go, and which display
// columns of a line are drawn and highlighted.
namespace panel_painting {

constexpr int32_t kInitialLineHeight = 16;  // until the fonts are first measured
constexpr int32_t kSmallestLineHeight = 15;
constexpr int32_t kMeasuringRectSize = 8192;  // square the measuring string is laid out in
constexpr int32_t kTextMargin = 3;            // left of the first column
constexpr int32_t kLineNumberWidth = 32;      // text starts this far right of the numbers
constexpr int32_t kUnselectedLineCut = 1024;  // display characters drawn of a plain line

// The string whose laid-out height is a style font's line height: every byte
// value from 0 to 255 in ascending order.
std::string MeasuringText();

// The tallest of the four style fonts' measured heights, at least 15, so
// that both panels of a window always share it.
int32_t LineHeightFromStyleHeights(const std::array<int32_t, 4>& measuredHeights);

// Lines first to last (inclusive) are painted; empty when last < first.
struct VisibleLines {
    int32_t first = 0;
    int32_t last = -1;
    bool IsEmpty() const { return last < first; }
};

VisibleLines VisibleLineRange(int32_t lineCount, int32_t lineHeight, int32_t verticalPosition, int32_t clientHeight);
// Client row of the first painted line's top: -(vertical position mod h).
int32_t FirstRowTop(const VisibleLines& lines, int32_t lineHeight, int32_t verticalPosition);
// Client x of display column 0: 3 - horizontal position.
int32_t TextOriginX(int32_t horizontalPosition);
// Where a line's text starts, right of its number when numbers are shown.
int32_t TextStartX(int32_t originX, bool showLineNumbers, int32_t lineNumberWidth = kLineNumberWidth);

// The number column: as wide as the widest line number of either file
// (measured in pixels, widest style font) and a gap, never narrower than
// kLineNumberWidth, so that numbers of 10,000 and more keep clear of the text.
constexpr int32_t kLineNumberGap = 6;
int32_t LineNumberColumnWidth(int32_t widestNumberWidth);
// The digits of the largest line number of files of these line counts.
int32_t LineNumberDigits(int32_t firstLineCount, int32_t secondLineCount);
// The number shown for a line: index + 1 in decimal, no padding.
std::string LineNumberText(int32_t lineIndex);

// Display characters drawn of a line that is not drawn in selection pieces.
int32_t UnselectedDrawLength(int32_t displayLength);

// Whether a line is drawn in pieces (before, selected, after) rather than cut
// at 1024 characters: inside the selection's lines while the panel has the
// focus, even when the selection is empty.
bool DrawsSelectionPieces(int32_t line, bool hasFocus, int32_t selectionStartLine, int32_t selectionEndLine);

struct ColumnRange {
    int32_t begin = 0;
    int32_t end = 0;
};

// The selected source columns of a line inside the selection's lines: from
// the start column on the start line (else 0) to the end column on the end
// line (else the line's end column).
ColumnRange SelectedSourceColumns(int32_t line, int32_t selectionStartLine, int32_t selectionStartColumn,
                                  int32_t selectionEndLine, int32_t selectionEndColumn, int32_t lineEndColumn);

// The display columns of the three pieces of a selected line; a piece with
// begin == end is not drawn. Columns are kept inside the displayed text.
struct SelectionPieces {
    ColumnRange before;
    ColumnRange selected;
    ColumnRange after;
};

SelectionPieces SplitSelectedLine(int32_t selectedBeginColumn, int32_t selectedEndColumn, int32_t displayLength);

}  // namespace panel_painting
