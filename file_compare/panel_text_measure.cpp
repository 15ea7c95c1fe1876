/*
 * Supplies the Windows GDI side of panel measuring. It tells whether a font is fixed pitch and
 * finds its advance. It presents one side of the diff results as a PanelLineSource. It measures
 * text in the font picked by a line's state. StyleFontMeasure gets the panel's device context on
 * first use and selects the line's font for each call. Its destructor puts back the first replaced
 * font and releases the context. Bytes become glyphs through FileTextGlyphs before measuring.
 */
#include "file_compare/panel_text_measure.h"

#include <algorithm>

#include "engine/diff_results.h"
#include "foundation/file_text_glyphs.h"

namespace panel_input {

FontPitch MeasureFontPitch(HDC dc, HFONT font)
{
    FontPitch pitch;
    HGDIOBJ old = SelectObject(dc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(SYSTEM_FONT));
    TEXTMETRICA metrics{};
    if (GetTextMetricsA(dc, &metrics)) {
        // GDI sets this bit for variable-pitch fonts, hence the test for 0.
        pitch.fixed = (metrics.tmPitchAndFamily & TMPF_FIXED_PITCH) == 0;
        pitch.advance = std::max<int32_t>(1, metrics.tmAveCharWidth);
    }
    if (pitch.fixed) {
        // The difference of two runs leaves out what a synthesised style
        // adds once per string.
        static const char digits[] = "0000000000000000";
        // Widths of 64 and 128 give an advance of 8. A style adding 2 pixels per string gives 66
        // and 130, still 8.
        SIZE eight{};
        SIZE sixteen{};
        if (GetTextExtentPoint32A(dc, digits, 8, &eight) && GetTextExtentPoint32A(dc, digits, 16, &sixteen) &&
            sixteen.cx > eight.cx)
            pitch.advance = (sixteen.cx - eight.cx) / 8;
    }
    // Leaves the device context with the object it had before.
    SelectObject(dc, old);
    return pitch;
}

int32_t ResultsLineSource::LineCount() const
{
    return results_ ? static_cast<int32_t>(results_->GetLineCount(side_)) : 0;
}

const char* ResultsLineSource::LineText(int32_t line) const
{
    return Exists(line) ? results_->GetLineText(side_, static_cast<uint32_t>(line)) : "";
}

uint32_t ResultsLineSource::LineLength(int32_t line) const
{
    return Exists(line) ? results_->GetLineLength(side_, static_cast<uint32_t>(line)) : 0;
}

int ResultsLineSource::State(int32_t line) const
{
    // Only the low two bits are kept, so the state picks one of four font slots.
    return Exists(line) ? results_->GetLineState(side_, static_cast<uint32_t>(line)) & 3 : 0;
}

StyleFontMeasure::~StyleFontMeasure()
{
    // Nothing was measured, so there is no device context to release.
    if (!dc_)
        return;
    if (oldFont_)
        SelectObject(dc_, oldFont_);
    ReleaseDC(panel_, dc_);
}

HDC StyleFontMeasure::SelectLineFont(int32_t line)
{
    // The context is obtained once and kept until destruction.
    if (!dc_)
        dc_ = GetDC(panel_);
    if (!dc_)
        return nullptr;
    HFONT font = fonts_[lines_.State(line)];
    HGDIOBJ previous = SelectObject(dc_, font ? static_cast<HGDIOBJ>(font) : GetStockObject(SYSTEM_FONT));
    // Only the first replaced object is kept; later ones are this object's own style fonts.
    if (!oldFont_)
        oldFont_ = previous;
    return dc_;
}

int32_t StyleFontMeasure::TextWidth(int32_t line, const char* text, uint32_t length)
{
    // Empty text is width 0 without touching the device context.
    HDC dc = length > 0 ? SelectLineFont(line) : nullptr;
    SIZE size{};
    if (!dc)
        return 0;
    const std::wstring glyphs = FileTextGlyphs(text, static_cast<int>(length));
    if (!GetTextExtentPoint32W(dc, glyphs.data(), static_cast<int>(glyphs.size()), &size))
        return 0;
    return size.cx;
}

// Caret positions of every character, turned into right edges: the caret
// position of the next character, and for the last one its caret position
// plus its advance.
bool StyleFontMeasure::CharacterExtents(int32_t line, const char* text, uint32_t length, std::vector<int32_t>& extents)
{
    extents.clear();
    if (length == 0)
        return true;
    HDC dc = SelectLineFont(line);
    if (!dc)
        return false;
    // One slot per byte.
    std::vector<int> caretPositions(length);
    std::vector<int> advances(length);
    GCP_RESULTSW results{};
    results.lStructSize = sizeof results;
    results.lpCaretPos = caretPositions.data();
    results.lpDx = advances.data();
    results.nGlyphs = length;
    // The characters drawn for the bytes: one per byte, so caret positions
    // count bytes.
    const std::wstring glyphs = FileTextGlyphs(text, static_cast<int>(length));
    // A failure yields false, and ColumnAt then answers column 0.
    if (GetCharacterPlacementW(dc, glyphs.data(), static_cast<int>(length), 0, &results, GCP_USEKERNING) == 0)
        return false;
    extents.resize(length);
    // The right edge of character i is the caret position of character i + 1.
    for (uint32_t i = 0; i + 1 < length; ++i)
        extents[i] = caretPositions[i + 1];
    extents[length - 1] = caretPositions[length - 1] + advances[length - 1];
    return true;
}

}  // namespace panel_input
