#include <algorithm>
#include <climits>

#include "foundation/text_shortening.h"

KxString FitTextToWidth(HDC dc, const char* text, int width)
{
    return FitTextToWidth(text, width, [dc](const KxString& candidate) {
        SIZE extent{};
        const int length = static_cast<int>(std::min<size_t>(candidate.Length(), INT_MAX));
        // A text that cannot be measured never fits.
        if (!GetTextExtentPoint32A(dc, candidate.c_str(), length, &extent))
            return INT_MAX;
        return static_cast<int>(extent.cx);
    });
}
