#pragma once
#include <cstdint>

// a * b / c with a 64-bit product, rounded to the nearest integer with halves
// away from zero; -1 when c is 0 or the quotient does not fit 32 bits. These
// are the platform's MulDiv rules, kept portable for the window-free code.
inline int32_t MulDivRounded(int32_t a, int32_t b, int32_t c)
{
    if (c == 0)
        return -1;
    const int64_t product = static_cast<int64_t>(a) * b;
    const bool negative = (product < 0) != (c < 0);
    const uint64_t magnitude = product < 0 ? 0 - static_cast<uint64_t>(product) : static_cast<uint64_t>(product);
    const uint64_t divisor = c < 0 ? 0 - static_cast<uint64_t>(static_cast<int64_t>(c)) : static_cast<uint64_t>(c);
    const uint64_t quotient = (magnitude + divisor / 2) / divisor;
    if (quotient > (negative ? uint64_t{0x80000000u} : uint64_t{0x7FFFFFFFu}))
        return -1;
    return negative ? static_cast<int32_t>(0 - static_cast<int64_t>(quotient)) : static_cast<int32_t>(quotient);
}
