#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "merge/merge_stream_source.h"

// A copy of what a stream reads from a source: the blocks, the chosen sides
// and the text of the chosen lines. A fill that goes on from the message
// loop reads the copy, since the comparison it came from may be compared
// again or closed meanwhile.
class MergeSourceSnapshot : public MergeStreamSource {
public:
    explicit MergeSourceSnapshot(const MergeStreamSource& source);

    uint32_t BlockCount() const override { return static_cast<uint32_t>(blocks_.size()); }
    DiffBlock Block(uint32_t index) const override { return blocks_[index]; }
    bool IsChosen(int side, uint32_t block) const override { return chosen_[side][block] != 0; }
    const char* LineText(int side, uint32_t line) const override;
    uint32_t LineLengthWithoutEnd(int side, uint32_t line) const override;
    int LineState(int side, uint32_t line) const override { return states_[side][line]; }

private:
    std::vector<DiffBlock> blocks_;
    std::vector<uint8_t> chosen_[2];
    std::vector<uint8_t> states_[2];
    // Where each line's text starts in text_ and how long it is; lines of
    // sides not chosen are empty.
    std::vector<size_t> starts_[2];
    std::vector<uint32_t> lengths_[2];
    std::string text_[2];
};
