/*
 * Implements the byte-level engine, where each byte of a text is one item. CompareRange strips the
 * common prefix and suffix of a range and marks a one-sided remainder as changed. Short ranges are
 * split at a middle snake found directly over the raw bytes, and long ones are cut into windows
 * compared independently. Prepare and ReleaseWorkspace do nothing, so marks go straight into
 * marks_ by byte index.
 */
#include "engine/diff_char_lines.h"

#include <cstring>

#include "engine/middle_snake.h"

DiffCharLines::DiffCharLines(int flags) : DiffLines(flags) {}

int DiffCharLines::GetItemLength(int, uint32_t) const
{
    return 1;
}

const char* DiffCharLines::GetItemStart(int side, uint32_t index) const
{
    return text_[side] + index;
}

void DiffCharLines::SetInput(const char* first, uint32_t firstSize, const char* second, uint32_t secondSize)
{
    DiffLines::SetInput(first, firstSize, second, secondSize);
    // Every byte is an item, so the counts equal the sizes and the whole texts are compared.
    itemCount_[0] = firstSize;
    itemCount_[1] = secondSize;
}

void DiffCharLines::MarkItem(int side, uint32_t comparedIndex, uint8_t mark)
{
    marks_[side][comparedIndex] = mark;
}

void DiffCharLines::MarkRange(int side, uint32_t begin, uint32_t end)
{
    // An empty range writes nothing.
    if (end > begin)
        std::memset(marks_[side].get() + begin, Changed, end - begin);
}

void DiffCharLines::Prepare() {}

void DiffCharLines::ReleaseWorkspace() {}

void DiffCharLines::FindMiddleSnake(uint32_t x0, uint32_t x1, uint32_t y0, uint32_t y1, uint32_t* xMiddle,
                                    uint32_t* yMiddle)
{
    const unsigned char* X = reinterpret_cast<const unsigned char*>(text_[0]);
    const unsigned char* Y = reinterpret_cast<const unsigned char*>(text_[1]);
    const middle_snake::Split split = middle_snake::Find<middle_snake::OddSplit::AtBackwardStart>(
        X, Y, ForwardOrigin(), BackwardOrigin(), x0, x1, y0, y1);
    *xMiddle = split.x;
    *yMiddle = split.y;
}

void DiffCharLines::CompareRange(uint32_t x0, uint32_t x1, uint32_t y0, uint32_t y1)
{
    const char* X = text_[0];
    const char* Y = text_[1];
    // Equal bytes at both ends are stripped first; a range with no changes shrinks to empty and
    // nothing is marked.
    while (x0 < x1 && y0 < y1 && X[x0] == Y[y0]) {
        ++x0;
        ++y0;
    }
    while (x0 < x1 && y0 < y1 && X[x1 - 1] == Y[y1 - 1]) {
        --x1;
        --y1;
    }
    if (x0 == x1) {
        MarkRange(1, y0, y1);
    } else if (y0 == y1) {
        MarkRange(0, x0, x1);
    } else if (x1 - x0 < kExactLimit && y1 - y0 < kExactLimit) {
        // Small enough to split exactly; the recursion depth stays below the window size.
        uint32_t xm, ym;
        FindMiddleSnake(x0, x1, y0, y1, &xm, &ym);
        CompareRange(x0, xm, y0, ym);
        CompareRange(xm, x1, ym, y1);
    } else {
        // Windows aligned at their starts; no global alignment is sought.
        while (x0 != x1 || y0 != y1) {
            // Example: 600 against 300 bytes gives the pairs (255,255), (255,45) and (90,0), each
            // compared exactly or marked directly when one side is empty.
            const uint32_t xe = x1 - x0 < kWindow ? x1 : x0 + kWindow;
            const uint32_t ye = y1 - y0 < kWindow ? y1 : y0 + kWindow;
            CompareRange(x0, xe, y0, ye);
            x0 = xe;
            y0 = ye;
        }
    }
}
