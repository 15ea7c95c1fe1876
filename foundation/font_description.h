#pragma once
#include <cstdint>

#include "foundation/kx_string.h"

// Fonts are stored in the settings as text, a "font description": the fourteen
// fields of a Windows LOGFONT, "%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%s",
// e.g. "-11,0,0,0,400,0,0,0,0,3,2,1,49,Courier New". The face name is the rest
// of the text and may hold commas and spaces. Older versions wrote a point
// form, "10.Courier New (Bold)", which is still read.
//
// This part needs no device context, so it is shared by every build; the GDI
// side lives in gdi_fonts.h.

// The fields of a LOGFONT, in its order.
struct FontFields {
    int32_t height;
    int32_t width;
    int32_t escapement;
    int32_t orientation;
    int32_t weight;
    uint8_t italic;
    uint8_t underline;
    uint8_t strikeOut;
    uint8_t charSet;
    uint8_t outPrecision;
    uint8_t clipPrecision;
    uint8_t quality;
    uint8_t pitchAndFamily;
    char faceName[32];  // at most 31 bytes and a NUL
};

// The longest face name a LOGFONT holds; longer names are cut.
constexpr int kMaxFaceNameLength = 31;

struct ParsedFontDescription {
    enum Form { Malformed, Numeric, PointSize };
    Form form;
    // Numeric form: every field. Point form: every field but the height, which
    // depends on the device (see PointsToHeight); it is left 0.
    FontFields fields;
    int points;  // point form only
};

// Reads a description. The first full stop or comma decides the form: a full
// stop means the point form, a comma the numeric form, neither a malformed
// text. In the numeric form each of the first thirteen fields is a decimal
// (leading white space and a sign allowed, anything after the digits up to the
// comma ignored, values beyond 32 bits saturated; the byte fields keep their
// low byte); fewer than thirteen commas make the text malformed. A null text
// is malformed.
ParsedFontDescription ParseFontDescription(const char* text);

// Character height, as a negative em height, of a font of points on a device
// with pixelsPerInch dots per logical inch: -((points * dpi + 36) / 72).
int32_t PointsToHeight(int points, int pixelsPerInch);

// Scales height and width to scalePercent per cent, truncating.
void ScaleFontFields(FontFields& fields, int scalePercent);

// The numeric description of fields.
KxString FormatFontDescription(const FontFields& fields);
