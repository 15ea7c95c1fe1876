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
// where the forward snake ends (or, for OddSplit::AtBackwardStart, where the
// backward snake it met begins).
//
// A forward step reads and writes only the forward vector, a backward step
// only the backward vector, and each step writes the diagonals of one
// parity; the overlap test of a step reads the other vector on the diagonals
// its previous step wrote. That is what lets the two searches run on two
// threads (see TwoThreadSearch) with exactly the same outcome.

namespace middle_snake {

constexpr uint32_t kSentinel = 0xFFFFFFFFu;

// A forward-vector value as a signed position: the sentinel reads as -1.
inline int64_t ForwardValue(uint32_t v)
{
    return v == kSentinel ? -1 : static_cast<int64_t>(v);
}

enum class OddSplit { AtForwardEnd, AtBackwardStart };

struct Split {
    uint32_t x, y;
};

// The state of one search over the ranges [x0, x1) and [y0, y1), both non-empty.
// forward and backward point at diagonal 0 of vectors that cover the
// diagonals x0 - y1 - 1 .. x1 - y0 + 1.
template <typename Item>
struct Search {
    const Item* X;
    const Item* Y;
    uint32_t* forward;
    uint32_t* backward;
    uint32_t x0, x1, y0, y1;
    int64_t dmin, dmax;
    int64_t fmin, fmax, bmin, bmax;
    bool odd;

    Search(const Item* first, const Item* second, uint32_t* forwardOrigin, uint32_t* backwardOrigin, uint32_t fx0,
           uint32_t fx1, uint32_t fy0, uint32_t fy1)
        : X(first), Y(second), forward(forwardOrigin), backward(backwardOrigin), x0(fx0), x1(fx1), y0(fy0), y1(fy1)
    {
        dmin = static_cast<int64_t>(x0) - y1;
        dmax = static_cast<int64_t>(x1) - y0;
        const int64_t fmid = static_cast<int64_t>(x0) - y0;
        const int64_t bmid = static_cast<int64_t>(x1) - y1;
        odd = ((fmid - bmid) & 1) != 0;
        fmin = fmax = fmid;
        bmin = bmax = bmid;
        forward[fmid] = x0;
        backward[bmid] = x1;
    }

    // One forward step. With check set (odd searches), a diagonal that
    // reaches the backward search's diagonals [checkMin, checkMax] ends the
    // search: returns true with the split.
    template <OddSplit kOddSplit>
    bool ForwardStep(bool check, int64_t checkMin, int64_t checkMax, Split* split)
    {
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
            if (check && checkMin <= d && d <= checkMax && backward[d] <= x) {
                if (kOddSplit == OddSplit::AtBackwardStart) {
                    *split = Split{backward[d], backward[d] - static_cast<uint32_t>(d)};
                } else {
                    *split = Split{x, y};
                }
                return true;
            }
        }
        return false;
    }

    // One backward step; with check set (even searches), meeting the forward
    // search's diagonals [checkMin, checkMax] ends the search.
    bool BackwardStep(bool check, int64_t checkMin, int64_t checkMax, Split* split)
    {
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
            if (check && checkMin <= d && d <= checkMax && static_cast<int64_t>(x) <= ForwardValue(forward[d])) {
                *split = Split{x, y};
                return true;
            }
        }
        return false;
    }
};

// The whole search on one thread, alternating forward and backward steps.
template <OddSplit kOddSplit, typename Item>
Split Find(const Item* X, const Item* Y, uint32_t* forward, uint32_t* backward, uint32_t x0, uint32_t x1, uint32_t y0,
           uint32_t y1)
{
    Search<Item> search(X, Y, forward, backward, x0, x1, y0, y1);
    Split split{0, 0};
    for (;;) {
        if (search.template ForwardStep<kOddSplit>(search.odd, search.bmin, search.bmax, &split))
            return split;
        if (search.BackwardStep(!search.odd, search.fmin, search.fmax, &split))
            return split;
    }
}

}  // namespace middle_snake
