#pragma once
#include <string>

class DiffResults;
struct MergeSelection;

// What a merge editor takes from the file comparison it is opened from: the
// results and merge selection (read while it fills), both paths and the
// names it shows for them.
class MergeEditorSource {
public:
    virtual ~MergeEditorSource() = default;

    // Null while there are no results.
    virtual const DiffResults* MergeResults() const = 0;
    virtual const MergeSelection& ChosenBlocks() const = 0;
    virtual std::string MergePath(int side) const = 0;
    virtual std::string MergeDisplayName(int side) const = 0;
};
