/*
 * Holds the arithmetic for painting a file panel, apart from any drawing calls. It covers the line
 * height from measured fonts, the lines a paint covers and where the first row starts, the x
 * positions of numbers and text, and how a selected line splits into drawn pieces. Callers feed
 * VisibleLineRange into FirstRowTop. For lines that DrawsSelectionPieces accepts,
 * SelectedSourceColumns feeds SplitSelectedLine.
 */
#include "file_compare/panel_painting.h"

#include <algorithm>

namespace panel_painting {

std::string MeasuringText()
{
    // The string is sized to 256 up front, so its length stays 256 even though it holds byte 0.
    std::string text(256, '\0');
    for (int value = 0; value < 256; ++value)
        text[value] = static_cast<char>(value);
    return text;
}

int32_t LineHeightFromStyleHeights(const std::array<int32_t, 4>& measuredHeights)
{
    int32_t height = 0;
    for (int32_t measured : measuredHeights)
        height = std::max(height, measured);
    // Heights below 15, including all-zero measurements, give 15.
    return std::max(height, kSmallestLineHeight);
}

VisibleLines VisibleLineRange(int32_t lineCount, int32_t lineHeight, int32_t verticalPosition, int32_t clientHeight)
{
    VisibleLines lines;
    if (lineCount <= 0 || lineHeight <= 0)
        return lines;
    // A position above the plane must not make the paint ask for line -1.
    lines.first = std::max(0, verticalPosition / lineHeight);
    const int64_t bottom = static_cast<int64_t>(verticalPosition) + clientHeight;
    // A 64-bit sum so position plus client height cannot overflow. Position 40, h 16 and client
    // 100 give first 2 and last min(lineCount − 1, 140 / 16 = 8), which includes the partly
    // visible bottom line.
    lines.last = static_cast<int32_t>(std::min<int64_t>(lineCount - 1, bottom / lineHeight));
    return lines;
}

int32_t FirstRowTop(const VisibleLines& lines, int32_t lineHeight, int32_t verticalPosition)
{
    // First 2, h 16 and position 40 give 32 − 40 = −8, so the first row starts partly above the
    // client area.
    return static_cast<int32_t>(static_cast<int64_t>(lines.first) * lineHeight - verticalPosition);
}

int32_t TextOriginX(int32_t horizontalPosition)
{
    return kTextMargin - horizontalPosition;
}

int32_t TextStartX(int32_t originX, bool showLineNumbers, int32_t lineNumberWidth)
{
    return showLineNumbers ? originX + lineNumberWidth : originX;
}

int32_t LineNumberColumnWidth(int32_t widestNumberWidth)
{
    // A widest number of 40 pixels gives 46; one of 20 gives the minimum of 32.
    return std::max(kLineNumberWidth, widestNumberWidth + kLineNumberGap);
}

int32_t LineNumberDigits(int32_t firstLineCount, int32_t secondLineCount)
{
    // The max with 1 gives one digit even for empty files; 10000 lines give last index 9999, shown
    // as "10000", so 5 digits.
    return static_cast<int32_t>(LineNumberText(std::max({firstLineCount, secondLineCount, 1}) - 1).size());
}

std::string LineNumberText(int32_t lineIndex)
{
    // Widened before adding 1, so the largest int32 index does not overflow.
    return std::to_string(static_cast<int64_t>(lineIndex) + 1);
}

int32_t UnselectedDrawLength(int32_t displayLength)
{
    // A negative length draws nothing.
    return std::max(0, std::min(displayLength, kUnselectedLineCut));
}

bool DrawsSelectionPieces(int32_t line, bool hasFocus, int32_t selectionStartLine, int32_t selectionEndLine)
{
    return hasFocus && line >= selectionStartLine && line <= selectionEndLine;
}

ColumnRange SelectedSourceColumns(int32_t line, int32_t selectionStartLine, int32_t selectionStartColumn,
                                  int32_t selectionEndLine, int32_t selectionEndColumn, int32_t lineEndColumn)
{
    ColumnRange range;
    // Lines strictly between the start and end lines are selected from column 0 to their end.
    range.begin = line == selectionStartLine ? selectionStartColumn : 0;
    range.end = line == selectionEndLine ? selectionEndColumn : lineEndColumn;
    return range;
}

SelectionPieces SplitSelectedLine(int32_t selectedBeginColumn, int32_t selectedEndColumn, int32_t displayLength)
{
    // Columns past the displayed text (a selection end inside a hidden line
    // end, say) would draw bytes that are not there.
    const int32_t length = std::max(0, displayLength);
    const int32_t begin = std::min(std::max(0, selectedBeginColumn), length);
    // End is kept no lower than begin, so a reversed pair gives an empty selected piece. Length
    // 10, begin 4 and end 15 give before 0–4, selected 4–10 and after 10–10, which is not drawn.
    const int32_t end = std::min(std::max(begin, selectedEndColumn), length);
    SelectionPieces pieces;
    pieces.before = ColumnRange{0, begin};
    pieces.selected = ColumnRange{begin, end};
    pieces.after = ColumnRange{end, length};
    return pieces;
}

}  // namespace panel_painting
