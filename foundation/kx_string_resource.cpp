// The Windows-only part of KxString: format texts from string resources.
#include <windows.h>

#include <climits>
#include <vector>

#include "foundation/kx_string.h"

void KxString::FormatResource(size_t capacity, unsigned resourceId, ...)
{
    // LoadStringA counts the NUL in its buffer size. The size is never 0:
    // that would ask for a pointer to the resource instead of a copy.
    const size_t bufferSize = capacity < static_cast<size_t>(INT_MAX) ? capacity + 1 : static_cast<size_t>(INT_MAX);
    std::vector<char> text(bufferSize, '\0');
    if (LoadStringA(GetModuleHandleA(nullptr), resourceId, text.data(), static_cast<int>(bufferSize)) <= 0)
        text[0] = '\0';
    va_list args;
    va_start(args, resourceId);
    FormatV(capacity, text.data(), args);
    va_end(args);
}
