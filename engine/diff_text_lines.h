#pragma once
#include <cstdint>

#include "engine/diff_lines.h"
#include "engine/line_equality.h"

// The engine over the lines of two texts. Lines equal under the flags are
// grouped into numbered classes, and the search compares class numbers of
// the lines whose class occurs on both sides.
class DiffTextLines : public DiffLines {
public:
    explicit DiffTextLines(int flags);
    ~DiffTextLines() override;

    int GetItemLength(int side, uint32_t index) const override;
    const char* GetItemStart(int side, uint32_t index) const override;
    void SetInput(const char* first, uint32_t firstSize, const char* second, uint32_t secondSize) override;
    void MarkItem(int side, uint32_t comparedIndex, uint8_t mark) override;
    void Prepare() override;
    void ReleaseWorkspace() override;
    void CompareRange(uint32_t x0, uint32_t x1, uint32_t y0, uint32_t y1) override;
    void FindMiddleSnake(uint32_t x0, uint32_t x1, uint32_t y0, uint32_t y1, uint32_t* xMiddle,
                         uint32_t* yMiddle) override;
    uint32_t GetCompareCount(int side) const override { return compareCount_[side]; }

    uint32_t GetLineCount(int side) const { return itemCount_[side]; }
    // Bytes of the line that take part in comparisons: without its
    // terminator under IgnoreLineEndings.
    uint32_t GetComparedLength(int side, uint32_t index) const;
    // Terminator bytes left out of the compared length (0 unless IgnoreLineEndings).
    uint32_t GetTerminatorLength(int side, uint32_t index) const
    {
        return static_cast<uint32_t>(GetItemLength(side, index)) - GetComparedLength(side, index);
    }

private:
    // One slot of the open-addressing table of classes. The representative
    // is the first line met with the class's text; it belongs to the first
    // file when the class was made while the first file was classified.
    struct ClassSlot {
        uint32_t key;
        uint32_t classPlusOne;    // 0 marks an empty slot
        uint32_t representative;  // line index
    };

    // withKeys: also work out each line's key for classifying.
    void SplitLines(int side, bool withKeys);
    void ClassifyLines(int side);
    uint32_t FindOrAddClass(uint32_t line, const char* start, uint32_t length, uint32_t key);
    void GrowClassTable();

    LineEqualityFunction equal_;
    // Where each line starts in its text, then the text's end: a line runs
    // to the next one's start, its terminator (if any) last.
    EngineArray<uint32_t> lineStarts_[2];
    // The key of each line while splitting, then its class number.
    EngineArray<uint32_t> classOfLine_[2];
    // Bit 0: the class occurs in the first file, bit 1: in the second.
    EngineArray<uint8_t> classSides_;
    uint32_t classCount_ = 0;
    uint32_t classCapacity_ = 0;
    uint32_t firstFileClassCount_ = 0xFFFFFFFFu;  // set once the first file is classified
    EngineArray<ClassSlot> classTable_;
    uint32_t classTableMask_ = 0;
    // Compared sequences: the class numbers of the lines whose class occurs
    // on the other side too, in line order, and the marks the search gives them.
    EngineArray<uint32_t> compactClass_[2];
    EngineArray<uint8_t> compactMarks_[2];
    uint32_t compareCount_[2] = {0, 0};
    bool identical_ = false;  // the two texts hold the same bytes
};
