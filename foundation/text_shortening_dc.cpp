/*
 * Supplies a GDI measure to the generic FitTextToWidth. Each candidate is converted to wide
 * characters, so it is measured as it is drawn.
 */
#include <algorithm>
#include <climits>

#include "foundation/text_shortening.h"
#include "foundation/ui_text.h"

KxString FitTextToWidth(HDC dc, const char* text, int width)
{
    return FitTextToWidth(text, width, [dc](const KxString& candidate) {
        SIZE extent{};
        const std::wstring wide = UiText(candidate.c_str(), candidate.Length());
        // Capped because the call takes an int count.
        const int length = static_cast<int>(std::min<size_t>(wide.size(), INT_MAX));
        // A text that cannot be measured never fits.
        if (!GetTextExtentPoint32W(dc, wide.c_str(), length, &extent))
            return INT_MAX;
        return static_cast<int>(extent.cx);
    });
}
