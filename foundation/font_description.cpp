/*
 * Reads and writes the settings text for fonts. The first full stop or comma picks the form. The
 * numeric path reads thirteen comma-ended decimals and keeps the rest as the face name. The point
 * path reads the size and the (Bold)/(Italic) markers and fills fixed defaults. PointsToHeight and
 * ScaleFontFields then size the height, and FormatFontDescription writes the numeric form back.
 */
#include "foundation/font_description.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {
constexpr int kNumericFieldCount = 13;

// Clamps to the int32_t range, e.g. 5000000000 becomes 2147483647.
int32_t Saturate(int64_t value)
{
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

bool IsBlank(char byte)
{
    return byte == ' ' || (byte >= '\t' && byte <= '\r');
}

// A decimal as atoi reads it, but saturated instead of overflowing: settings
// are user-editable text.
int32_t ReadDecimal(const char* text)
{
    while (IsBlank(*text))
        ++text;
    const bool negative = *text == '-';
    if (*text == '-' || *text == '+')
        ++text;
    int64_t value = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        value = value * 10 + (*text - '0');
        // Past 2^32 the result clamps whatever digits follow, and stopping here keeps value far
        // from int64 overflow.
        if (value > int64_t{1} << 32)
            break;  // saturates either way
    }
    return Saturate(negative ? -value : value);
}

void CopyFaceName(char (&target)[32], const char* name, size_t length)
{
    // kMaxFaceNameLength is 31, so target always keeps room for the NUL at index length.
    length = std::min<size_t>(length, kMaxFaceNameLength);
    std::memcpy(target, name, length);
    target[length] = '\0';
}

bool ParseNumeric(const char* text, FontFields& fields)
{
    int32_t values[kNumericFieldCount];
    for (int32_t& value : values) {
        // Each field must end in a comma, and everything after the thirteenth comma, commas
        // included, is the face name. ReadDecimal stops at the first non-digit, so "12abc," yields
        // 12.
        const char* comma = std::strchr(text, ',');
        if (!comma)
            return false;
        value = ReadDecimal(text);
        text = comma + 1;
    }
    fields.height = values[0];
    fields.width = values[1];
    fields.escapement = values[2];
    fields.orientation = values[3];
    fields.weight = values[4];
    uint8_t* bytes[] = {&fields.italic,       &fields.underline,     &fields.strikeOut, &fields.charSet,
                        &fields.outPrecision, &fields.clipPrecision, &fields.quality,   &fields.pitchAndFamily};
    for (int i = 0; i < 8; ++i)
        *bytes[i] = static_cast<uint8_t>(values[5 + i]);
    CopyFaceName(fields.faceName, text, std::strlen(text));
    return true;
}

// "10.Courier New (Bold)(Italic)": the face runs up to the first marker.
void ParsePointForm(const char* text, const char* stop, ParsedFontDescription& result)
{
    // The Windows constants of the fonts older versions created.
    constexpr uint8_t kAnsiCharSet = 0, kOutTrueTypeOnly = 7, kClipStroke = 2, kProofQuality = 2, kVariablePitch = 2;
    constexpr int32_t kNormalWeight = 400, kBoldWeight = 700;

    result.points = ReadDecimal(text);
    // ReadDecimal above stopped at this full stop ("10.Courier" gives 10), and the face starts
    // right after it.
    const char* face = stop + 1;
    const char* bold = std::strstr(face, "(Bold)");
    const char* italic = std::strstr(face, "(Italic)");
    const char* end = face + std::strlen(face);
    if (bold)
        end = bold;
    // The face ends at whichever marker comes first, minus trailing spaces: "10.Courier New
    // (Bold)" yields "Courier New" with weight 700.
    if (italic && italic < end)
        end = italic;
    while (end > face && end[-1] == ' ')
        --end;

    FontFields& fields = result.fields;
    fields.weight = bold ? kBoldWeight : kNormalWeight;
    fields.italic = italic ? 1 : 0;
    fields.charSet = kAnsiCharSet;
    fields.outPrecision = kOutTrueTypeOnly;
    fields.clipPrecision = kClipStroke;
    fields.quality = kProofQuality;
    fields.pitchAndFamily = kVariablePitch;
    CopyFaceName(fields.faceName, face, static_cast<size_t>(end - face));
}
}  // namespace

ParsedFontDescription ParseFontDescription(const char* text)
{
    ParsedFontDescription result{};
    if (!text)
        return result;
    const char* stop = std::strpbrk(text, ".,");
    if (!stop)
        return result;
    if (*stop == '.') {
        ParsePointForm(text, stop, result);
        result.form = ParsedFontDescription::PointSize;
    } else if (ParseNumeric(text, result.fields)) {
        result.form = ParsedFontDescription::Numeric;
    }
    return result;
}

int32_t PointsToHeight(int points, int pixelsPerInch)
{
    // Adding 36 before dividing by 72 rounds half up: 10 points at 96 dpi gives (960 + 36) / 72 =
    // 13, so -13.
    return Saturate(-((int64_t{points} * pixelsPerInch + 36) / 72));
}

void ScaleFontFields(FontFields& fields, int scalePercent)
{
    // Division truncates toward zero: height -13 at 150 per cent gives -1950 / 100 = -19.
    fields.height = Saturate(int64_t{scalePercent} * fields.height / 100);
    fields.width = Saturate(int64_t{scalePercent} * fields.width / 100);
}

KxString FormatFontDescription(const FontFields& f)
{
    KxString text;
    // 5 x 11 + 8 x 3 + 13 commas + 31: always fits.
    text.Format(160, "%d,%d,%d,%d,%d,%u,%u,%u,%u,%u,%u,%u,%u,%.31s", static_cast<int>(f.height),
                static_cast<int>(f.width), static_cast<int>(f.escapement), static_cast<int>(f.orientation),
                static_cast<int>(f.weight), unsigned{f.italic}, unsigned{f.underline}, unsigned{f.strikeOut},
                unsigned{f.charSet}, unsigned{f.outPrecision}, unsigned{f.clipPrecision}, unsigned{f.quality},
                unsigned{f.pitchAndFamily}, f.faceName);
    return text;
}
