#pragma once
#include <cstdint>
#include <vector>

class ExpandedLine;

namespace panel_input {

// What the caret and selection arithmetic needs of a panel's lines. Columns
// are source columns (byte offsets into the stored line).
class PanelTextLayout {
public:
    virtual ~PanelTextLayout() = default;
    virtual int32_t LineCount() const = 0;
    // Where carets stop at the end of the line: the visible length when CR and
    // LF are hidden, the full length with its terminator otherwise.
    virtual int32_t EndColumn(int32_t line) = 0;
    // Pixel width, in the line's style font, of its display text up to the
    // display column of source column `column`.
    virtual int32_t WidthTo(int32_t line, int32_t column) = 0;
    // The source column whose caret stop is nearest to `textX` (pixels from
    // the text origin; ties go to the earlier column), at most EndColumn.
    virtual int32_t ColumnAt(int32_t line, int32_t textX) = 0;
};

// The stored lines of one side of the comparison results.
class PanelLineSource {
public:
    virtual ~PanelLineSource() = default;
    virtual int32_t LineCount() const = 0;
    virtual const char* LineText(int32_t line) const = 0;
    virtual uint32_t LineLength(int32_t line) const = 0;  // terminator included
};

// Display columns of a proportional font laid out as the font lays them out;
// from this column on every character advances by the font's average width,
// so that no line is measured further than this.
constexpr uint32_t kMeasuredColumns = 4096;
// Text x where lines stop: nothing is drawn past it and a caret further on
// stands there, so that plane coordinates stay within 32 bits.
constexpr int32_t kMaxTextX = 2000000000;

// How the style font of a line advances. A fixed-pitch font needs no
// measuring at all: column c starts at c * advance.
struct FontPitch {
    bool fixed = true;
    int32_t advance = 8;  // fixed: every column; proportional: columns from kMeasuredColumns on
};

// Measures display text in the style font of the given line. Only
// proportional fonts are measured, never more than kMeasuredColumns
// characters at a time.
class PanelTextMeasure {
public:
    virtual ~PanelTextMeasure() = default;
    virtual FontPitch Pitch(int32_t line) = 0;
    virtual int32_t TextWidth(int32_t line, const char* text, uint32_t length) = 0;
    // extents[i] is the right edge of character i; false when not measured.
    virtual bool CharacterExtents(int32_t line, const char* text, uint32_t length, std::vector<int32_t>& extents) = 0;
};

// The display column whose caret stop is nearest to textX, given the
// cumulative extents of the display text (extents[i] = right edge of
// character i). Ties go to the earlier column.
uint32_t NearestDisplayColumn(int32_t textX, const std::vector<int32_t>& extents);

// Display columns [begin, end) drawn at one go from text x `x`, `width`
// pixels wide. With an advance each character is placed that far from the
// last; with 0 the font places them (as it measured them).
struct TextRun {
    uint32_t begin = 0;
    uint32_t end = 0;
    int32_t x = 0;
    int32_t width = 0;
    int32_t advance = 0;
    bool operator==(const TextRun& other) const;
};

// The layout the panel uses: lines prepared through its expanded-line cache,
// so tabs and hidden line ends count as they are drawn. Every answer costs
// in proportion to the columns it covers on screen, whatever the line's length.
class ExpandedPanelLayout : public PanelTextLayout {
public:
    ExpandedPanelLayout(const PanelLineSource& lines, ExpandedLine& expanded, PanelTextMeasure& measure);

    // Makes the line the expanded line's current one. False when it cannot
    // be (too long to expand, out of memory): it then reads as empty.
    bool Prepare(int32_t line);

    int32_t LineCount() const override;
    int32_t EndColumn(int32_t line) override;
    int32_t WidthTo(int32_t line, int32_t column) override;
    int32_t ColumnAt(int32_t line, int32_t textX) override;

    // Text x of a display column, at most kMaxTextX.
    int32_t DisplayX(int32_t line, uint32_t column);
    // The display column of a source column, or `limit` when it lies further
    // (found without walking the line past `limit`).
    uint32_t DisplayColumnWithin(int32_t line, uint32_t sourceColumn, uint32_t limit);
    // Display columns from this one on start at or right of text x `textX`:
    // all that a paint up to there needs (every measured column, in a
    // proportional font).
    uint32_t ShownColumnLimit(int32_t line, int32_t textX);
    // The runs that draw display columns [begin, end) of the line where they
    // fall between text x `left` and `right`; columns outside are left out.
    std::vector<TextRun> VisibleRuns(int32_t line, uint32_t begin, uint32_t end, int32_t left, int32_t right);

private:
    const PanelLineSource& lines_;
    ExpandedLine& expanded_;
    PanelTextMeasure& measure_;
};

}  // namespace panel_input
