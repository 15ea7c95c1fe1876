#pragma once
#include <string>

class DiffResults;

// Checks what must hold for every comparison, whatever the input: the blocks
// partition both sides in order and alternate, every item carries the mark
// of its block, unchanged items pair equal items, the number of unchanged
// items is the length of a longest common subsequence, and the items put
// back together give both texts. Returns an empty string when all hold,
// otherwise a description of the first violation.
std::string CheckDiffInvariants(const DiffResults& results, int kind, int flags, const std::string& a,
                                const std::string& b);
