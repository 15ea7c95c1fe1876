#pragma once
#include <cstdint>

#include "engine/diff_lines.h"

// The engine over the bytes of two strings. Bytes always compare exactly
// (the flags are kept but ignored), and ranges longer than a window are
// compared window by window so that the cost stays linear.
class DiffCharLines : public DiffLines {
public:
    // Ranges with both sides below this many bytes are compared exactly.
    static constexpr uint32_t kExactLimit = 256;
    static constexpr uint32_t kWindow = 255;

    explicit DiffCharLines(int flags);

    int GetItemLength(int side, uint32_t index) const override;
    const char* GetItemStart(int side, uint32_t index) const override;
    void SetInput(const char* first, uint32_t firstSize, const char* second, uint32_t secondSize) override;
    void MarkItem(int side, uint32_t comparedIndex, uint8_t mark) override;
    void Prepare() override;
    void ReleaseWorkspace() override;
    void CompareRange(uint32_t x0, uint32_t x1, uint32_t y0, uint32_t y1) override;
    void FindMiddleSnake(uint32_t x0, uint32_t x1, uint32_t y0, uint32_t y1, uint32_t* xMiddle,
                         uint32_t* yMiddle) override;
    uint32_t GetCompareCount(int side) const override { return itemCount_[side]; }

private:
    void MarkRange(int side, uint32_t begin, uint32_t end);
};
