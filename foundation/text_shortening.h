#pragma once
#include <functional>

#include "foundation/kx_string.h"

#ifdef _WIN32
#include <windows.h>
#endif

// Shortening texts for narrow places by putting an ellipsis in their middle.
// Null texts count as empty. Lengths count characters (UTF-8), and a text is
// only cut where a character starts.

// text when it is at most maxLength characters; otherwise exactly maxLength
// characters: the start, ellipsis, and the end, the start being about a
// third of maxLength. With 32 and "...", 9 characters from the start and 20
// from the end. When ellipsis does not fit into maxLength, its first
// maxLength bytes.
KxString AbbreviateMiddle(const char* text, size_t maxLength, const char* ellipsis);

// Width of a text on the output device.
using TextMeasure = std::function<int(const KxString& text)>;

// text when it measures at most width; otherwise the first text that fits of
// those with 3, 4, ... characters around its first third replaced by "...";
// "..." when none fits.
KxString FitTextToWidth(const char* text, int width, const TextMeasure& measure);

#ifdef _WIN32
// As above, measured in the font selected into dc.
KxString FitTextToWidth(HDC dc, const char* text, int width);
#endif
