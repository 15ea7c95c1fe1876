/*
 * MergeStreamSource built from plain vectors for tests: each side keeps its lines and one state
 * per line, plus a block list and one chosen flag per block and side. AddBlock appends lines to
 * both sides and records where they start, and the overrides read these back by index.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/diff_block.h"
#include "merge/merge_stream_source.h"

// Blocks over lines held as plain strings, with one state per line.
class StringSource : public MergeStreamSource {
public:
    std::vector<std::string> lines[2];
    std::vector<int> states[2];
    std::vector<DiffBlock> blocks;
    std::vector<bool> chosen[2];

    // The new block starts at each side's current line count and spans the lines given, so blocks
    // are laid end to end. Every line of a side in the block gets that side's single state.
    void AddBlock(std::vector<std::string> first, int firstState, std::vector<std::string> second, int secondState,
                  bool takeFirst, bool takeSecond)
    {
        // Start and count fields in order: first start, second start, first count, second count.
        DiffBlock block{static_cast<uint32_t>(lines[0].size()), static_cast<uint32_t>(lines[1].size()),
                        static_cast<uint32_t>(first.size()), static_cast<uint32_t>(second.size())};
        for (auto& line : first) {
            lines[0].push_back(line);
            states[0].push_back(firstState);
        }
        for (auto& line : second) {
            lines[1].push_back(line);
            states[1].push_back(secondState);
        }
        blocks.push_back(block);
        chosen[0].push_back(takeFirst);
        chosen[1].push_back(takeSecond);
    }

    uint32_t BlockCount() const override { return static_cast<uint32_t>(blocks.size()); }
    DiffBlock Block(uint32_t index) const override { return blocks[index]; }
    bool IsChosen(int side, uint32_t block) const override { return chosen[side][block]; }
    const char* LineText(int side, uint32_t line) const override { return lines[side][line].c_str(); }
    // The whole string's size is returned, so lines must be stored without their terminators.
    uint32_t LineLengthWithoutEnd(int side, uint32_t line) const override
    {
        return static_cast<uint32_t>(lines[side][line].size());
    }
    int LineState(int side, uint32_t line) const override { return states[side][line]; }
};
