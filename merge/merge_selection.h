#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

class DiffResults;

// A file comparison's merge selection: one byte per block and side (0 first
// file, 1 second); non-zero takes that side's lines of the block into the
// merged file.
struct MergeSelection {
    std::vector<uint8_t> sides[2];
};

// New results: one byte per block on each side, every block taken from the
// first file, or from the second when secondByDefault.
void ResetMergeSelection(MergeSelection& selection, size_t blockCount, bool secondByDefault);

// Every block of one side taken (Select All) or left out (Deselect All).
void SetWholeSide(MergeSelection& selection, int side, bool taken);

// Select Changes: a block of the side is taken exactly when it has lines on
// that side and the first of them is not unchanged; every other block is
// left out.
void SelectChangesOfSide(MergeSelection& selection, const DiffResults& results, int side);
