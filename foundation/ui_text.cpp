/*
 * Converts bytes in the ANSI code page to a wide string: first asks for the size, then fills the
 * string.
 */
#include "foundation/ui_text.h"

#include <climits>

std::wstring UiText(const char* text, size_t length)
{
    // Empty input, input over INT_MAX and a failed size query all give an empty string.
    if (length == 0 || length > INT_MAX)
        return std::wstring();
    const int size = static_cast<int>(length);
    const int needed = MultiByteToWideChar(CP_ACP, 0, text, size, nullptr, 0);
    if (needed <= 0)
        return std::wstring();
    std::wstring wide(static_cast<size_t>(needed), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text, size, &wide[0], needed);
    return wide;
}
