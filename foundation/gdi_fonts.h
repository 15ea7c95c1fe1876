#pragma once
#include <windows.h>

#include "foundation/kx_string.h"

// GDI fonts from and to font descriptions (see font_description.h).

// The numeric description of a LOGFONT. A face name without a NUL in its 32
// bytes is cut to 31.
KxString WriteFontDescription(const LOGFONTA& font);

// A font from a description at scalePercent per cent, or null when the text is
// malformed (callers then draw with the system font). dc supplies the
// resolution of point-form descriptions. The caller deletes the font.
HFONT CreateFontFromDescription(HDC dc, const char* text, int scalePercent);

// The LOGFONT that GDI keeps for a description at 100 per cent. False when the
// text is malformed or no font could be made; result is changed only on
// success.
bool ReadFontDescription(HDC dc, const char* text, LOGFONTA& result);

// The system's menu font, and the same in bold. Null on failure; the caller
// deletes the font.
HFONT CreateMenuFont();
HFONT CreateBoldMenuFont();
