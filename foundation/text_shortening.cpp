/*
 * Shortens texts by cutting out a run of characters and putting an ellipsis in its place.
 * Positions are counted in UTF-8 characters and turned into byte offsets before slicing, so no
 * character is split.
 */
#include "foundation/text_shortening.h"

#include <algorithm>
#include <cstring>

#include "foundation/utf8_text.h"

namespace {
const char kEllipsis[] = "...";
constexpr size_t kEllipsisLength = sizeof(kEllipsis) - 1;
}  // namespace

KxString AbbreviateMiddle(const char* text, size_t maxLength, const char* ellipsis)
{
    const KxString whole(text);
    const size_t bytes = whole.Length();
    const size_t length = CharacterCount(whole.c_str(), bytes);
    if (length <= maxLength)
        return whole;
    const KxString mark(ellipsis);
    if (mark.Length() >= maxLength)
        return KxString(mark.c_str(), maxLength);

    // Sizes as unsigned: a long ellipsis must not push the start below zero.
    const size_t half = mark.Length() / 2;
    // With maxLength 10 and "...", the start is 10/3 - 1 = 2 characters and the end 10 - 2 - 3 =
    // 5. The min keeps start plus the mark within maxLength, so end cannot wrap.
    const size_t start = std::min(maxLength / 3 > half ? maxLength / 3 - half : 0, maxLength - mark.Length());
    const size_t end = maxLength - start - mark.Length();
    const size_t startBytes = OffsetOfCharacter(whole.c_str(), bytes, start);
    const size_t resumeBytes = OffsetOfCharacter(whole.c_str(), bytes, length - end);
    return KxString(whole.c_str(), startBytes) + mark + KxString(whole.c_str() + resumeBytes, bytes - resumeBytes);
}

KxString FitTextToWidth(const char* text, int width, const TextMeasure& measure)
{
    const KxString whole(text);
    if (measure(whole) <= width)
        return whole;
    const size_t bytes = whole.Length();
    const size_t length = CharacterCount(whole.c_str(), bytes);
    // Replaces more and more characters around the first third.
    for (size_t cut = 3; cut < length; ++cut) {
        // For a 30-character text, cut 3 removes characters 9..11. Cut 4 starts at 8, and cut 5
        // resumes at 13, so the gap widens by one on alternate sides.
        const size_t start = length / 3 > cut / 2 ? length / 3 - cut / 2 : 0;
        const size_t resume = std::min(start + cut, length);
        const size_t startBytes = OffsetOfCharacter(whole.c_str(), bytes, start);
        const size_t resumeBytes = OffsetOfCharacter(whole.c_str(), bytes, resume);
        const KxString candidate = KxString(whole.c_str(), startBytes) + kEllipsis +
                                   KxString(whole.c_str() + resumeBytes, bytes - resumeBytes);
        if (measure(candidate) <= width)
            return candidate;
    }
    return KxString(kEllipsis, kEllipsisLength);
}
