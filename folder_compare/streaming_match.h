#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "folder_compare/folder_matching.h"

// Pairs the entries of two sorted listings while they are still being
// listed, so that rows can be published long before either tree is walked
// to its end. The steps come out exactly as a line comparison of the two
// finished listings would order them: equal names paired in order, and each
// run of names between two pairs published as one block once its end is
// known. Portable; the worker appends what its listings found between calls.
class StreamingMatch {
public:
    // The listing of a side so far (0 first, 1 second). Append only; each
    // listing must come in the order SortPaths gives.
    ListedPaths& Paths(int side) { return paths_[side]; }
    const ListedPaths& Paths(int side) const { return paths_[side]; }
    // No more entries will come on this side.
    void End(int side) { ended_[side] = true; }
    bool Ended(int side) const { return ended_[side]; }

    // Appends the steps that the entries so far settle; returns how many.
    // An entry is only settled once the next one of its side is known, or
    // its side has ended: whatever its listing learnt about it (a folder
    // that could not be listed) is known by then.
    size_t Advance(std::vector<MatchStep>& steps);

    // Both sides ended and every entry is in a step.
    bool Finished() const;

private:
    // Entries of a side that may be settled now.
    size_t Settleable(int side) const;
    void FlushRun(std::vector<MatchStep>& steps);

    ListedPaths paths_[2];
    bool ended_[2] = {false, false};
    uint32_t next_[2] = {0, 0};      // first entry not yet looked at
    uint32_t runStart_[2] = {0, 0};  // first entry of the run of unpaired names
};
