#pragma once
#include <cstdint>
#include <cstring>

// Finds the end of each line in a byte buffer. A line ends at CR, LF, CR LF
// or LF CR; the last line may have no terminator. Every other byte, NUL
// included, is content.
namespace line_splitter {

// First CR or LF at or after p, or end. Scans eight bytes at a time.
inline const char* FindLineEnd(const char* p, const char* end)
{
    constexpr uint64_t kOnes = 0x0101010101010101ull;
    constexpr uint64_t kHigh = 0x8080808080808080ull;
    while (end - p >= 8) {
        uint64_t w;
        std::memcpy(&w, p, 8);
        const uint64_t lf = w ^ (kOnes * '\n');
        const uint64_t cr = w ^ (kOnes * '\r');
        const uint64_t hits = ((lf - kOnes) & ~lf & kHigh) | ((cr - kOnes) & ~cr & kHigh);
        // The lowest flagged byte is always a true hit (little-endian words).
        if (hits)
            return p + (__builtin_ctzll(hits) >> 3);
        p += 8;
    }
    while (p < end && *p != '\n' && *p != '\r')
        ++p;
    return p;
}

// Length of the terminator at p (0, 1 or 2).
inline uint32_t TerminatorLength(const char* p, const char* end)
{
    if (p == end)
        return 0;
    if (end - p >= 2 && ((p[0] == '\r' && p[1] == '\n') || (p[0] == '\n' && p[1] == '\r')))
        return 2;
    return 1;
}

}  // namespace line_splitter
