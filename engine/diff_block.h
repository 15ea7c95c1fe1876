#pragma once
#include <cstdint>

// One block of a comparison: a run of items on both sides. Blocks partition
// both sequences in order and alternate between unchanged and difference blocks.
struct DiffBlock {
    uint32_t firstStart;   // first item in the first sequence
    uint32_t secondStart;  // first item in the second sequence
    uint32_t firstCount;   // number of items in the first sequence
    uint32_t secondCount;  // number of items in the second sequence
};
