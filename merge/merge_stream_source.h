#pragma once
#include <cstdint>

#include "engine/diff_block.h"

class DiffResults;
struct MergeSelection;

// The lines the merge editor is filled with: a comparison's blocks, which
// sides of each block were chosen, and the text and state of every line.
class MergeStreamSource {
public:
    virtual ~MergeStreamSource() = default;

    virtual uint32_t BlockCount() const = 0;
    virtual DiffBlock Block(uint32_t index) const = 0;
    // Whether side's lines of the block belong to the merged text.
    virtual bool IsChosen(int side, uint32_t block) const = 0;
    // The line's bytes without its terminator.
    virtual const char* LineText(int side, uint32_t line) const = 0;
    virtual uint32_t LineLengthWithoutEnd(int side, uint32_t line) const = 0;
    // 0 unchanged, 1 changed, 2 inserted, 3 removed.
    virtual int LineState(int side, uint32_t line) const = 0;
};

// How many lines the chosen sides of all blocks hold together.
uint32_t ChosenLineCount(const MergeStreamSource& source);

// The source of a file comparison: its results and merge selection, both
// kept alive by the caller while the source is used.
class ComparisonStreamSource : public MergeStreamSource {
public:
    ComparisonStreamSource(const DiffResults& results, const MergeSelection& selection)
        : results_(results), selection_(selection)
    {}

    uint32_t BlockCount() const override;
    DiffBlock Block(uint32_t index) const override;
    bool IsChosen(int side, uint32_t block) const override;
    const char* LineText(int side, uint32_t line) const override;
    uint32_t LineLengthWithoutEnd(int side, uint32_t line) const override;
    int LineState(int side, uint32_t line) const override;

private:
    const DiffResults& results_;
    const MergeSelection& selection_;
};
