#pragma once
#include <windows.h>

#include <cstdint>
#include <vector>

#include "file_compare/panel_text_layout.h"

class DiffResults;
class ExpandedLine;

namespace panel_input {

// How a style font advances: fixed pitch (the font's pitch flag, which is
// set for variable pitch) with the advance of its digits, else its average
// character width. `font` may be null: the system font then stands in, as
// it does for drawing.
FontPitch MeasureFontPitch(HDC dc, HFONT font);

// One side's stored lines; lines that do not exist read as empty.
class ResultsLineSource : public PanelLineSource {
public:
    ResultsLineSource(const DiffResults* results, int side) : results_(results), side_(side) {}

    int32_t LineCount() const override;
    const char* LineText(int32_t line) const override;
    uint32_t LineLength(int32_t line) const override;
    int State(int32_t line) const;

private:
    bool Exists(int32_t line) const { return line >= 0 && line < LineCount(); }

    const DiffResults* results_;
    int side_;
};

// Measures on a device context of the panel in the style font of each line,
// as the lines are drawn.
class StyleFontMeasure : public PanelTextMeasure {
public:
    StyleFontMeasure(HWND panel, const ResultsLineSource& lines, const HFONT* fonts, const FontPitch* pitches)
        : panel_(panel), lines_(lines), fonts_(fonts), pitches_(pitches)
    {}
    ~StyleFontMeasure() override;
    StyleFontMeasure(const StyleFontMeasure&) = delete;
    StyleFontMeasure& operator=(const StyleFontMeasure&) = delete;

    FontPitch Pitch(int32_t line) override { return pitches_[lines_.State(line)]; }
    int32_t TextWidth(int32_t line, const char* text, uint32_t length) override;
    bool CharacterExtents(int32_t line, const char* text, uint32_t length, std::vector<int32_t>& extents) override;

private:
    // The DC with the line's font selected; null when none could be had.
    HDC SelectLineFont(int32_t line);

    HWND panel_;
    const ResultsLineSource& lines_;
    const HFONT* fonts_;
    const FontPitch* pitches_;
    HDC dc_ = nullptr;
    HGDIOBJ oldFont_ = nullptr;
};

// The lines of one panel as the caret, selection and painting arithmetic
// sees them, for the duration of one operation.
struct PanelText {
    PanelText(HWND panel, const DiffResults* results, int side, const HFONT* fonts, const FontPitch* pitches,
              ExpandedLine& expanded)
        : lines(results, side), measure(panel, lines, fonts, pitches), layout(lines, expanded, measure)
    {}
    bool HasLines() const { return lines.LineCount() > 0; }

    ResultsLineSource lines;
    StyleFontMeasure measure;
    ExpandedPanelLayout layout;
};

}  // namespace panel_input
