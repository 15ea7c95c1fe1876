#pragma once
#include <cstdint>

#include "engine/diff_block.h"
#include "engine/diff_constants.h"
#include "engine/diff_errors.h"
#include "engine/engine_memory.h"

// The abstract difference engine: finds a longest common subsequence of two
// item sequences with the linear-space O(ND) search, marks the items outside
// it and builds the block list. An engine is used for exactly one comparison:
// construct, SetInput, Compute, query, destroy.
class DiffLines : public DiffConstants, public DiffErrors {
public:
    explicit DiffLines(int flags);
    virtual ~DiffLines();

    DiffLines(const DiffLines&) = delete;
    DiffLines& operator=(const DiffLines&) = delete;

    virtual int GetItemLength(int side, uint32_t index) const = 0;
    virtual const char* GetItemStart(int side, uint32_t index) const = 0;
    // The base version stores the inputs; subclasses call it first.
    virtual void SetInput(const char* first, uint32_t firstSize, const char* second, uint32_t secondSize);
    virtual void MarkItem(int side, uint32_t comparedIndex, uint8_t mark) = 0;
    virtual void Prepare() = 0;
    virtual void ReleaseWorkspace() = 0;
    virtual void CompareRange(uint32_t x0, uint32_t x1, uint32_t y0, uint32_t y1) = 0;
    virtual void FindMiddleSnake(uint32_t x0, uint32_t x1, uint32_t y0, uint32_t y1, uint32_t* xMiddle,
                                 uint32_t* yMiddle) = 0;
    virtual uint32_t GetCompareCount(int side) const = 0;

    // The same bytes of a side's text, now at another address.
    void MoveText(int side, const char* text) { text_[side] = text; }

    // Runs the whole comparison. Throws OutOfMemory or TablesInconsistent.
    void Compute();

    int GetFlags() const { return flags_; }
    uint32_t GetItemCount(int side) const { return itemCount_[side]; }
    const uint8_t* GetMarks(int side) const { return marks_[side].get(); }
    uint32_t GetBlockCount() const { return blockCount_; }
    const DiffBlock* GetBlocks() const { return blocks_.get(); }
    uint32_t GetTwoByteTerminatorCount(int side) const { return twoByteEnds_[side]; }
    uint32_t GetOneByteTerminatorCount(int side) const { return oneByteEnds_[side]; }

protected:
    // Allocates the forward and backward vectors for the compared lengths.
    void AllocateVectors(uint32_t firstCount, uint32_t secondCount);
    // Vector pointers shifted so that diagonal d is element d.
    uint32_t* ForwardOrigin() const { return forward_.get() + vectorOffset_; }
    uint32_t* BackwardOrigin() const { return backward_.get() + vectorOffset_; }
    // The vectors themselves: firstCount + secondCount + 3 entries each.
    uint32_t* ForwardVector() const { return forward_.get(); }
    uint32_t* BackwardVector() const { return backward_.get(); }

    const char* text_[2] = {nullptr, nullptr};
    uint32_t size_[2] = {0, 0};
    EngineArray<uint8_t> marks_[2];
    uint32_t itemCount_[2] = {0, 0};
    uint32_t twoByteEnds_[2] = {0, 0};
    uint32_t oneByteEnds_[2] = {0, 0};
    int flags_;

private:
    void ClassifyRuns();
    void BuildBlocks();

    EngineArray<uint32_t> forward_;
    EngineArray<uint32_t> backward_;
    uint32_t vectorOffset_ = 0;
    uint32_t blockCount_ = 0;
    EngineArray<DiffBlock> blocks_;
};
