/*
 * Counts and locates characters by scanning bytes and counting only those that start a character.
 */
#include "foundation/utf8_text.h"

size_t CharacterCount(const char* text, size_t length)
{
    size_t count = 0;
    for (size_t i = 0; i < length; ++i)
        count += StartsCharacter(text[i]) ? 1 : 0;
    return count;
}

size_t OffsetOfCharacter(const char* text, size_t length, size_t index)
{
    size_t seen = 0;
    for (size_t i = 0; i < length; ++i) {
        if (StartsCharacter(text[i])) {
            if (seen == index)
                return i;
            ++seen;
        }
    }
    // An index at or past the count gives length: index 3 of "abc" gives 3.
    return length;
}
