#pragma once
#include <cstdint>
#include <string>
#include <vector>

// How the bytes of the two files of a pair compare.
struct PairBytes {
    enum Outcome { Same, Different, Unreadable };
    Outcome outcome = Different;
    // Unreadable: GetLastError of each file's failed open or read, 0 for a
    // file that was read.
    uint32_t systemError[2] = {0, 0};
};

// Opens both files, so that a file that cannot be read is known before any
// text is built from it. With compareBytes (the sizes are equal) reads them
// side by side in blocks, stopping at the first difference; without it the
// outcome is Different once both are open. blocks: room for two blocks,
// kept by the caller from pair to pair.
PairBytes ComparePairBytes(const std::string& firstPath, const std::string& secondPath, bool compareBytes,
                           std::vector<char>& blocks);
