/*
 * Picks, for a set of comparison flags, the function that decides whether two lines are equal:
 * exactly, with case folded, ignoring leading blanks, or ignoring all blanks. Blanks are only
 * spaces and tabs, and case folding covers only ASCII capitals.
 */
#include "engine/line_equality.h"

#include <cstring>

#include "engine/diff_constants.h"

namespace {

uint32_t SkipLeadingBlanks(const char* s, uint32_t n)
{
    uint32_t i = 0;
    while (i < n && IsBlank(static_cast<unsigned char>(s[i])))
        ++i;
    return i;
}

bool EqualFolded(const char* a, const char* b, uint32_t n)
{
    for (uint32_t i = 0; i < n; ++i) {
        if (FoldCase(static_cast<unsigned char>(a[i])) != FoldCase(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

template <bool kFold>
bool EqualIgnoringBlanks(const char* a, uint32_t m, const char* b, uint32_t n)
{
    // Most lines met again are the same bytes, indentation and all.
    if (m == n && std::memcmp(a, b, m) == 0)
        return true;
    // Skips blanks on each side, then compares the next non-blank bytes, so "a b" and "ab " match.
    uint32_t i = 0, j = 0;
    for (;;) {
        while (i < m && IsBlank(static_cast<unsigned char>(a[i])))
            ++i;
        while (j < n && IsBlank(static_cast<unsigned char>(b[j])))
            ++j;
        // Lines are equal only when both run out together, so a line of nothing but blanks equals
        // an empty line.
        if (i == m || j == n)
            return i == m && j == n;
        unsigned char ca = static_cast<unsigned char>(a[i++]);
        unsigned char cb = static_cast<unsigned char>(b[j++]);
        if (kFold ? FoldCase(ca) != FoldCase(cb) : ca != cb)
            return false;
    }
}

template <bool kFold>
bool EqualIgnoringLeading(const char* a, uint32_t m, const char* b, uint32_t n)
{
    const uint32_t i = SkipLeadingBlanks(a, m);
    const uint32_t j = SkipLeadingBlanks(b, n);
    // After leading blanks the rest must have the same length, so trailing blanks still count: "
    // x" equals "x" but not "x ".
    if (m - i != n - j)
        return false;
    return kFold ? EqualFolded(a + i, b + j, m - i) : std::memcmp(a + i, b + j, m - i) == 0;
}

bool EqualIgnoringCase(const char* a, uint32_t m, const char* b, uint32_t n)
{
    return m == n && EqualFolded(a, b, m);
}

bool EqualExactly(const char* a, uint32_t m, const char* b, uint32_t n)
{
    return m == n && std::memcmp(a, b, m) == 0;
}

}  // namespace

LineEqualityFunction ChooseLineEquality(int flags)
{
    const bool icase = (flags & DiffConstants::IgnoreCase) != 0;
    // Leading is tested before All in both the folded and the unfolded half, so a set with both
    // bits follows the leading rule.
    if (icase && (flags & DiffConstants::IgnoreLeading))
        return EqualIgnoringLeading<true>;
    if (icase && (flags & DiffConstants::IgnoreAll))
        return EqualIgnoringBlanks<true>;
    if (icase)
        return EqualIgnoringCase;
    if (flags & DiffConstants::IgnoreLeading)
        return EqualIgnoringLeading<false>;
    if (flags & DiffConstants::IgnoreAll)
        return EqualIgnoringBlanks<false>;
    // With none of the three flags set, the lengths and all bytes must match.
    return EqualExactly;
}
