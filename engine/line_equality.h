#pragma once
#include <cstdint>

// Decides whether two line texts count as equal under the comparison flags.
using LineEqualityFunction = bool (*)(const char* a, uint32_t m, const char* b, uint32_t n);

// Chooses the equality rule for a flag set; IgnoreLeading takes precedence
// over IgnoreAll when both are set.
LineEqualityFunction ChooseLineEquality(int flags);

inline bool IsBlank(unsigned char c)
{
    return c == ' ' || c == '\t';
}
inline unsigned char FoldCase(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + 32) : c;
}
