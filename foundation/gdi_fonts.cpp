/*
 * Connects font descriptions to GDI by copying LOGFONTA fields to and from FontFields. Text is
 * parsed, given a device height when in point form, scaled and made into an HFONT.
 * ReadFontDescription builds such a font only to read back the LOGFONT that GDI stored. The menu
 * fonts come from the system's nonclient metrics.
 */
#include "foundation/gdi_fonts.h"

#include <cstddef>
#include <cstring>

#include "foundation/font_description.h"

namespace {
FontFields FieldsOf(const LOGFONTA& font)
{
    FontFields fields{};
    fields.height = font.lfHeight;
    fields.width = font.lfWidth;
    fields.escapement = font.lfEscapement;
    fields.orientation = font.lfOrientation;
    fields.weight = font.lfWeight;
    fields.italic = font.lfItalic;
    fields.underline = font.lfUnderline;
    fields.strikeOut = font.lfStrikeOut;
    fields.charSet = font.lfCharSet;
    fields.outPrecision = font.lfOutPrecision;
    fields.clipPrecision = font.lfClipPrecision;
    fields.quality = font.lfQuality;
    fields.pitchAndFamily = font.lfPitchAndFamily;
    // fields is zero-initialised, so copying at most 31 bytes always leaves a NUL, even when
    // lfFaceName held none.
    const size_t faceLength = strnlen(font.lfFaceName, kMaxFaceNameLength);
    std::memcpy(fields.faceName, font.lfFaceName, faceLength);
    return fields;
}

LOGFONTA LogFontOf(const FontFields& fields)
{
    static_assert(sizeof(fields.faceName) == LF_FACESIZE, "face names must fit a LOGFONT");
    LOGFONTA font{};
    font.lfHeight = fields.height;
    font.lfWidth = fields.width;
    font.lfEscapement = fields.escapement;
    font.lfOrientation = fields.orientation;
    font.lfWeight = fields.weight;
    font.lfItalic = fields.italic;
    font.lfUnderline = fields.underline;
    font.lfStrikeOut = fields.strikeOut;
    font.lfCharSet = fields.charSet;
    font.lfOutPrecision = fields.outPrecision;
    font.lfClipPrecision = fields.clipPrecision;
    font.lfQuality = fields.quality;
    font.lfPitchAndFamily = fields.pitchAndFamily;
    // All 32 bytes are copied, so the face name's NUL and any bytes after it carry over.
    std::memcpy(font.lfFaceName, fields.faceName, sizeof(font.lfFaceName));
    return font;
}

HFONT CreateMenuFontOfWeight(LONG weight)
{
    // The size of the structure before Vista added a field: older systems
    // reject the larger size, newer ones accept both.
    NONCLIENTMETRICSA metrics{};
    metrics.cbSize = offsetof(NONCLIENTMETRICSA, lfMessageFont) + sizeof(metrics.lfMessageFont);
    if (!SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0))
        return nullptr;
    // Zero keeps the system's menu weight; CreateMenuFont passes 0 and CreateBoldMenuFont passes
    // FW_BOLD.
    if (weight)
        metrics.lfMenuFont.lfWeight = weight;
    return CreateFontIndirectA(&metrics.lfMenuFont);
}
}  // namespace

KxString WriteFontDescription(const LOGFONTA& font)
{
    return FormatFontDescription(FieldsOf(font));
}

HFONT CreateFontFromDescription(HDC dc, const char* text, int scalePercent)
{
    ParsedFontDescription description = ParseFontDescription(text);
    if (description.form == ParsedFontDescription::Malformed)
        return nullptr;
    if (description.form == ParsedFontDescription::PointSize)
        description.fields.height = PointsToHeight(description.points, GetDeviceCaps(dc, LOGPIXELSY));
    // Scaling follows the point conversion, so a point-form font at 150 per cent is scaled from
    // its device height.
    ScaleFontFields(description.fields, scalePercent);
    const LOGFONTA font = LogFontOf(description.fields);
    return CreateFontIndirectA(&font);
}

bool ReadFontDescription(HDC dc, const char* text, LOGFONTA& result)
{
    const HFONT font = CreateFontFromDescription(dc, text, 100);
    if (!font)
        return false;
    LOGFONTA read{};
    // GetObjectA returns the bytes it copied, and anything short of a full LOGFONTA counts as
    // failure. The font is deleted in either case.
    const bool ok = GetObjectA(font, sizeof(read), &read) == sizeof(read);
    DeleteObject(font);
    if (ok)
        result = read;
    return ok;
}

HFONT CreateMenuFont()
{
    return CreateMenuFontOfWeight(0);
}

HFONT CreateBoldMenuFont()
{
    return CreateMenuFontOfWeight(FW_BOLD);
}
