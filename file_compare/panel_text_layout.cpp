/*
 * Lays out a panel's lines through the expanded-line cache so that tabs and line ends count as
 * drawn. Every method that reads expanded_ first calls Prepare, because the cache holds one
 * current line at a time; a failed Prepare makes the line read as empty. Source columns map to
 * display columns and back through ExpandedLine, and widths come from PanelTextMeasure. A
 * fixed-pitch font is pure arithmetic, column times advance. A proportional font is measured only
 * over its first kMeasuredColumns display columns, and each later column adds the average width. x
 * results are clamped to 0..kMaxTextX.
 */
#include "file_compare/panel_text_layout.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/expanded_line.h"

namespace panel_input {

namespace {

// Clamps to 0..kMaxTextX: 300,000,000 columns at advance 8 give 2,400,000,000, which stores as
// 2,000,000,000.
int32_t TextX(int64_t x)
{
    return static_cast<int32_t>(std::min<int64_t>(std::max<int64_t>(x, 0), kMaxTextX));
}

// Clamps to the uint32_t range.
uint32_t ColumnCount(int64_t columns)
{
    return static_cast<uint32_t>(std::min<int64_t>(std::max<int64_t>(columns, 0), UINT32_MAX));
}

// Columns of `advance` pixels from column `origin` at text x `originX`: the
// nearest caret stop to x, ties to the earlier column.
uint32_t NearestUniformColumn(int64_t x, uint32_t origin, int64_t originX, int32_t advance)
{
    // An x left of originX counts as the origin column.
    const int64_t offset = std::max<int64_t>(x - originX, 0);
    const int64_t whole = offset / advance;
    const int64_t rest = offset % advance;
    // Rounds to the nearest stop, and a tie keeps the earlier one. With advance 8, offset 20 gives
    // column 2 and offset 21 gives column 3.
    return ColumnCount(origin + whole + (2 * rest > advance ? 1 : 0));
}

}  // namespace

uint32_t NearestDisplayColumn(int32_t textX, const std::vector<int32_t>& extents)
{
    if (extents.empty())
        return 0;
    // The distance is computed in 64 bits, so a large textX cannot overflow.
    auto distance = [textX](int32_t caretX) {
        return caretX > textX ? int64_t{caretX} - textX : int64_t{textX} - caretX;
    };
    uint32_t best = 0;
    // Column 0 stops at x 0 and column i at extents[i-1]. The walk returns at the first stop that
    // is no closer. With extents {5, 12, 20} and textX 9 the distances run 9, 4, 3, 11, giving
    // column 2.
    int64_t bestDistance = distance(0);
    const uint32_t count = static_cast<uint32_t>(extents.size());
    for (uint32_t i = 1; i < count; ++i) {
        const int64_t d = distance(extents[i - 1]);
        if (d >= bestDistance)
            return best;
        best = i;
        bestDistance = d;
    }
    // The last stop, after the final character, is column count.
    if (distance(extents[count - 1]) < bestDistance)
        best = count;
    return best;
}

bool TextRun::operator==(const TextRun& other) const
{
    return begin == other.begin && end == other.end && x == other.x && width == other.width && advance == other.advance;
}

ExpandedPanelLayout::ExpandedPanelLayout(const PanelLineSource& lines, ExpandedLine& expanded,
                                         PanelTextMeasure& measure)
    : lines_(lines), expanded_(expanded), measure_(measure)
{}

int32_t ExpandedPanelLayout::LineCount() const
{
    return lines_.LineCount();
}

bool ExpandedPanelLayout::Prepare(int32_t line)
{
    try {
        // Any std::exception from SetLine becomes false, and callers then answer 0.
        expanded_.SetLine(line, lines_.LineText(line), lines_.LineLength(line));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

int32_t ExpandedPanelLayout::EndColumn(int32_t line)
{
    if (!Prepare(line))
        return 0;
    return static_cast<int32_t>(expanded_.GetSourceDisplayLength());
}

int32_t ExpandedPanelLayout::DisplayX(int32_t line, uint32_t column)
{
    if (!Prepare(line))
        return 0;
    const FontPitch pitch = measure_.Pitch(line);
    // The advance is at least 1, so the multiplications and divisions below never use 0.
    const int64_t advance = std::max(pitch.advance, 1);
    if (pitch.fixed)
        return TextX(advance * column);
    // Only the first kMeasuredColumns display columns are measured. Column 5000 at advance 7 is
    // the measured width plus 904 * 7.
    const uint32_t measured = std::min(column, kMeasuredColumns);
    int64_t width = 0;
    if (measured > 0) {
        const std::string text = expanded_.DisplayText(0, measured);
        width = measure_.TextWidth(line, text.data(), static_cast<uint32_t>(text.size()));
    }
    return TextX(width + advance * (column - measured));
}

int32_t ExpandedPanelLayout::WidthTo(int32_t line, int32_t column)
{
    // Column 0 or less is width 0 without preparing the line.
    if (column <= 0 || !Prepare(line))
        return 0;
    // The source column is capped at the stored length, then mapped to its display column so tabs
    // count as drawn.
    const uint32_t source = std::min(static_cast<uint32_t>(column), lines_.LineLength(line));
    return DisplayX(line, expanded_.SourceToColumn(source));
}

int32_t ExpandedPanelLayout::ColumnAt(int32_t line, int32_t textX)
{
    if (textX <= 0 || !Prepare(line))
        return 0;
    const FontPitch pitch = measure_.Pitch(line);
    const int32_t advance = std::max(pitch.advance, 1);
    uint32_t column = 0;
    if (pitch.fixed) {
        column = NearestUniformColumn(textX, 0, 0, advance);
    } else {
        // Character extents of at most the first kMeasuredColumns display columns.
        const std::string head = expanded_.DisplayText(0, kMeasuredColumns);
        std::vector<int32_t> extents;
        // Empty text skips measuring, and a measuring failure answers column 0.
        if (!head.empty() && !measure_.CharacterExtents(line, head.data(), static_cast<uint32_t>(head.size()), extents))
            return 0;
        // Fewer characters than kMeasuredColumns means the whole line was measured, so every x
        // goes to NearestDisplayColumn. Otherwise an x past the measured head continues on the
        // uniform grid from where the head ends.
        const int32_t headEnd = head.size() < kMeasuredColumns ? INT32_MAX : DisplayX(line, kMeasuredColumns);
        column = textX < headEnd ? NearestDisplayColumn(textX, extents)
                                 : NearestUniformColumn(textX, kMeasuredColumns, headEnd, advance);
    }
    // The display column maps back to a source column, capped at the display length.
    const uint32_t source = expanded_.ColumnToSource(column);
    return static_cast<int32_t>(std::min(source, expanded_.GetSourceDisplayLength()));
}

uint32_t ExpandedPanelLayout::DisplayColumnWithin(int32_t line, uint32_t sourceColumn, uint32_t limit)
{
    if (!Prepare(line))
        return 0;
    // Comparing with the source column of `limit` avoids converting past `limit`.
    if (sourceColumn > expanded_.ColumnToSource(limit))
        return limit;
    return std::min(expanded_.SourceToColumn(sourceColumn), limit);
}

uint32_t ExpandedPanelLayout::ShownColumnLimit(int32_t line, int32_t textX)
{
    if (textX <= 0)
        return 0;
    const FontPitch pitch = measure_.Pitch(line);
    const int64_t advance = std::max(pitch.advance, 1);
    if (pitch.fixed)
        return ColumnCount((textX + advance - 1) / advance);
    // The measured columns are not told apart: all of them may show. Only a
    // line that goes on past them is measured.
    if (!Prepare(line) || expanded_.ColumnToSource(kMeasuredColumns) >= expanded_.GetSourceDisplayLength())
        return kMeasuredColumns;
    const int32_t headEnd = DisplayX(line, kMeasuredColumns);
    // An x inside the measured head still needs every measured column.
    if (textX <= headEnd)
        return kMeasuredColumns;
    // Ceiling division on the uniform grid from headEnd: textX = headEnd + 10 with advance 8 gives
    // kMeasuredColumns + 2.
    return ColumnCount(kMeasuredColumns + (textX - headEnd + advance - 1) / advance);
}

std::vector<TextRun> ExpandedPanelLayout::VisibleRuns(int32_t line, uint32_t begin, uint32_t end, int32_t left,
                                                      int32_t right)
{
    std::vector<TextRun> runs;
    // An empty range, an empty window or an unprepared line gives no runs.
    if (begin >= end || right <= left || !Prepare(line))
        return runs;
    const FontPitch pitch = measure_.Pitch(line);
    const int64_t advance = std::max(pitch.advance, 1);

    // Columns from `origin` on, starting at text x `originX`, `advance` apart.
    auto addUniform = [&](uint32_t from, uint32_t to, uint32_t origin, int64_t originX) {
        // Take the column holding `left`, stop after the last column starting before `right`, and
        // drop columns starting at kMaxTextX or beyond. With origin 0, left 20, right 50 and
        // advance 8, this draws columns 2 to 6.
        const int64_t firstShown = left > originX ? origin + (left - originX) / advance : origin;
        const int64_t pastShown = origin + (right - originX + advance - 1) / advance;
        const int64_t pastDrawable = origin + (kMaxTextX - originX) / advance;
        const int64_t first = std::max<int64_t>(from, firstShown);
        const int64_t last = std::min<int64_t>({to, pastShown, pastDrawable});
        if (first >= last)
            return;
        TextRun run;
        run.begin = static_cast<uint32_t>(first);
        run.end = static_cast<uint32_t>(last);
        run.x = static_cast<int32_t>(originX + (first - origin) * advance);
        run.width = static_cast<int32_t>((last - first) * advance);
        run.advance = static_cast<int32_t>(advance);
        runs.push_back(run);
    };

    // A fixed pitch is one grid from column 0 at x 0.
    if (pitch.fixed) {
        addUniform(begin, end, 0, 0);
        return runs;
    }
    const uint32_t measuredEnd = std::min(end, kMeasuredColumns);
    // The measured part is one run with advance 0, drawn whole whenever it overlaps the window.
    if (begin < measuredEnd) {
        const int32_t x = DisplayX(line, begin);
        const int32_t pastX = DisplayX(line, measuredEnd);
        if (x < right && pastX > left)
            runs.push_back(TextRun{begin, measuredEnd, x, pastX - x, 0});
    }
    // Columns past the measured head continue on the uniform grid from the x where the head ends.
    if (end > kMeasuredColumns)
        addUniform(std::max(begin, kMeasuredColumns), end, kMeasuredColumns, DisplayX(line, kMeasuredColumns));
    return runs;
}

}  // namespace panel_input
