#pragma once
#include <cstdint>
#include <cstring>

#include "engine/diff_constants.h"
#include "engine/line_equality.h"

// A 32-bit key of a line's compared text: lines that are equal under the
// flags always get the same key, so the class table calls the equality
// function only for lines whose keys match. Bytes are gathered eight at a
// time into words; each word is mixed into a 64-bit state.
namespace line_key {

constexpr uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;

inline uint64_t MixWord(uint64_t h, uint64_t word)
{
    h = (h ^ word) * kMultiplier;
    return h ^ (h >> 29);
}

inline uint32_t Finish(uint64_t h, uint64_t comparedLength)
{
    h = (h ^ comparedLength) * 0xD6E8FEB86659FD93ull;
    return static_cast<uint32_t>(h ^ (h >> 32));
}

inline uint64_t LoadWord(const char* p)
{
    uint64_t w;
    std::memcpy(&w, p, 8);
    return w;
}

inline uint64_t LoadPartialWord(const char* p, uint32_t n)
{
    uint64_t w = 0;
    std::memcpy(&w, p, n);
    return w;
}

// Folds 'A'..'Z' to 'a'..'z' in all eight bytes of a little-endian word.
inline uint64_t FoldWord(uint64_t w)
{
    constexpr uint64_t kHigh = 0x8080808080808080ull;
    const uint64_t low7 = w & ~kHigh;
    const uint64_t atLeastA = low7 + 0x3F3F3F3F3F3F3F3Full;   // high bit set when >= 'A'
    const uint64_t beyondZ = low7 + 0x2525252525252525ull;    // high bit set when > 'Z'
    const uint64_t upper = atLeastA & ~beyondZ & ~w & kHigh;  // ASCII capitals only
    return w | (upper >> 2);
}

template <bool kFold>
inline uint32_t KeyOfBytes(const char* p, uint32_t n)
{
    uint64_t h = 0;
    const uint32_t length = n;
    while (n >= 8) {
        uint64_t w = LoadWord(p);
        h = MixWord(h, kFold ? FoldWord(w) : w);
        p += 8;
        n -= 8;
    }
    if (n) {
        uint64_t w = LoadPartialWord(p, n);
        h = MixWord(h, kFold ? FoldWord(w) : w);
    }
    return Finish(h, length);
}

template <bool kFold>
inline uint32_t KeyWithoutBlanks(const char* p, uint32_t n)
{
    uint64_t h = 0, word = 0, kept = 0;
    unsigned shift = 0;
    for (uint32_t i = 0; i < n; ++i) {
        unsigned char c = static_cast<unsigned char>(p[i]);
        if (IsBlank(c))
            continue;
        if (kFold)
            c = FoldCase(c);
        word |= static_cast<uint64_t>(c) << shift;
        ++kept;
        shift += 8;
        if (shift == 64) {
            h = MixWord(h, word);
            word = 0;
            shift = 0;
        }
    }
    if (shift)
        h = MixWord(h, word);
    return Finish(h, kept);
}

// The key of a line's compared bytes (its record length) under the flags.
inline uint32_t Compute(int flags, const char* p, uint32_t n)
{
    const bool fold = (flags & DiffConstants::IgnoreCase) != 0;
    if (flags & DiffConstants::IgnoreLeading) {
        // Equality uses the leading-blank rule whenever it is set, so the key does too.
        uint32_t i = 0;
        while (i < n && IsBlank(static_cast<unsigned char>(p[i])))
            ++i;
        return fold ? KeyOfBytes<true>(p + i, n - i) : KeyOfBytes<false>(p + i, n - i);
    }
    if (flags & DiffConstants::IgnoreAll)
        return fold ? KeyWithoutBlanks<true>(p, n) : KeyWithoutBlanks<false>(p, n);
    return fold ? KeyOfBytes<true>(p, n) : KeyOfBytes<false>(p, n);
}

}  // namespace line_key
