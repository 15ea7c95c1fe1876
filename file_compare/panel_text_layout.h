#pragma once
#include <cstdint>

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
};

// The stored lines of one side of the comparison results.
class PanelLineSource {
public:
    virtual ~PanelLineSource() = default;
    virtual int32_t LineCount() const = 0;
    virtual const char* LineText(int32_t line) const = 0;
    virtual uint32_t LineLength(int32_t line) const = 0;  // terminator included
};

// Measures display text in the style font of the given line.
class PanelTextMeasure {
public:
    virtual ~PanelTextMeasure() = default;
    virtual int32_t TextWidth(int32_t line, const char* text, uint32_t length) = 0;
};

// The layout the panel uses: lines prepared through its expanded-line cache,
// so tabs and hidden line ends count as they are drawn.
class ExpandedPanelLayout : public PanelTextLayout {
public:
    ExpandedPanelLayout(const PanelLineSource& lines, ExpandedLine& expanded, PanelTextMeasure& measure);

    int32_t LineCount() const override;
    int32_t EndColumn(int32_t line) override;
    int32_t WidthTo(int32_t line, int32_t column) override;

private:
    void Prepare(int32_t line);

    const PanelLineSource& lines_;
    ExpandedLine& expanded_;
    PanelTextMeasure& measure_;
};

}  // namespace panel_input
