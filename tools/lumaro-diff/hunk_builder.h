#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/diff_block.h"

// One hunk of a unified diff: the lines it covers on each side (0-based
// starts) and the difference blocks it shows, [changeBegin, changeEnd).
struct Hunk {
    uint32_t firstStart;
    uint32_t firstCount;
    uint32_t secondStart;
    uint32_t secondCount;
    size_t changeBegin;
    size_t changeEnd;
};

// Groups difference blocks into hunks with up to `context` lines of context
// on each side of a change. Changes whose contexts would touch or overlap
// (at most 2 * context lines apart) share a hunk. `changes` are the
// difference blocks of a comparison in order, so the lines between two of
// them are as many on both sides.
std::vector<Hunk> BuildHunks(const std::vector<DiffBlock>& changes, uint32_t firstLines, uint32_t secondLines,
                             uint32_t context);

// "@@ -l,s +l,s @@" and a line feed, with 1-based line numbers; ",s" is left
// out when s is 1, and an empty range gives the number of the line before it.
std::string HunkHeader(const Hunk& hunk);
