/*
 * Finds the word-wise caret stops in path fields: just after a separator, or at either end of the
 * text.
 */
#include "shell/common/path_component_stops.h"

namespace {

bool IsSeparator(wchar_t c)
{
    return c == L'\\' || c == L'/';
}

}  // namespace

size_t PreviousPathStop(std::wstring_view text, size_t from)
{
    size_t p = from > text.size() ? text.size() : from;
    if (p == 0)
        return 0;
    // Stepping back first lets a caret that sits just after a separator move past it: in "a\b",
    // from 2 the result is 0.
    --p;
    while (p > 0 && !IsSeparator(text[p - 1]))
        --p;
    return p;
}

size_t NextPathStop(std::wstring_view text, size_t from)
{
    size_t p = from;
    if (p >= text.size())
        return text.size();
    // Over the characters up to and including the next separator.
    while (p < text.size())
        if (IsSeparator(text[p++]))
            break;
    return p;
}
