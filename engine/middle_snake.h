#pragma once
#include <cstdint>

// The middle-snake search of the linear-space O(ND) difference algorithm,
// shared by the line and character engines.
//
// Positions are unsigned 32-bit values: a y that would be negative wraps and
// fails every "y < end" test. The sentinel marks a diagonal not yet reached;
// it counts as -1 in the forward vector and as beyond every position in the
// backward vector. The tie-breaks fix which of several minimal scripts comes
// out: diagonals are scanned from high to low, a forward tie steps along the
// first sequence, a backward tie goes to hi - 1, and an odd split is reported
// where the forward snake ends (or, for OddSplitAtBackwardStart, where the
// backward snake it met begins).

namespace middle_snake {

constexpr uint32_t kSentinel = 0xFFFFFFFFu;

// A forward-vector value as a signed position: the sentinel reads as -1.
inline int64_t ForwardValue(uint32_t v) { return v == kSentinel ? -1 : static_cast<int64_t>(v); }

enum class OddSplit { AtForwardEnd, AtBackwardStart };

// forward and backward point at diagonal 0 of vectors that cover the
// diagonals x0 - y1 - 1 .. x1 - y0 + 1. Both ranges must be non-empty.
template <OddSplit kOddSplit, typename Item>
void Find(const Item* X, const Item* Y, uint32_t* forward, uint32_t* backward, uint32_t x0, uint32_t x1,
          uint32_t y0, uint32_t y1, uint32_t* xMiddle, uint32_t* yMiddle) {
    const int64_t dmin = static_cast<int64_t>(x0) - y1;
    const int64_t dmax = static_cast<int64_t>(x1) - y0;
    const int64_t fmid = static_cast<int64_t>(x0) - y0;
    const int64_t bmid = static_cast<int64_t>(x1) - y1;
    const bool odd = ((fmid - bmid) & 1) != 0;
    int64_t fmin = fmid, fmax = fmid, bmin = bmid, bmax = bmid;
    forward[fmid] = x0;
    backward[bmid] = x1;

    for (;;) {
        // Forward step.
        if (fmax < dmax) {
            ++fmax;
            forward[fmax + 1] = kSentinel;
        } else {
            --fmax;
        }
        if (fmin > dmin) {
            --fmin;
            forward[fmin - 1] = kSentinel;
        } else {
            ++fmin;
        }
        for (int64_t d = fmax; d >= fmin; d -= 2) {
            const uint32_t lo = forward[d - 1];
            const uint32_t hi = forward[d + 1];
            uint32_t x = ForwardValue(lo) >= ForwardValue(hi) ? lo + 1 : hi;
            uint32_t y = x - static_cast<uint32_t>(d);
            while (x < x1 && y < y1 && X[x] == Y[y]) {
                ++x;
                ++y;
            }
            forward[d] = x;
            if (odd && bmin <= d && d <= bmax && backward[d] <= x) {
                if (kOddSplit == OddSplit::AtBackwardStart) {
                    *xMiddle = backward[d];
                    *yMiddle = backward[d] - static_cast<uint32_t>(d);
                } else {
                    *xMiddle = x;
                    *yMiddle = y;
                }
                return;
            }
        }

        // Backward step.
        if (bmax < dmax) {
            ++bmax;
            backward[bmax + 1] = kSentinel;
        } else {
            --bmax;
        }
        if (bmin > dmin) {
            --bmin;
            backward[bmin - 1] = kSentinel;
        } else {
            ++bmin;
        }
        for (int64_t d = bmax; d >= bmin; d -= 2) {
            const uint32_t lo = backward[d - 1];
            const uint32_t hi = backward[d + 1];
            uint32_t x = lo < hi ? lo : hi - 1;
            uint32_t y = x - static_cast<uint32_t>(d);
            if (x <= x1 && y <= y1) {
                while (x > x0 && y > y0 && X[x - 1] == Y[y - 1]) {
                    --x;
                    --y;
                }
            }
            backward[d] = x;
            if (!odd && fmin <= d && d <= fmax && static_cast<int64_t>(x) <= ForwardValue(forward[d])) {
                *xMiddle = x;
                *yMiddle = y;
                return;
            }
        }
    }
}

}  // namespace middle_snake
