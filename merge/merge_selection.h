#pragma once
#include <cstdint>
#include <vector>

// A file comparison's merge selection: one byte per block and side (0 first
// file, 1 second); non-zero takes that side's lines of the block into the
// merged file.
struct MergeSelection {
    std::vector<uint8_t> sides[2];
};
