#include "file_compare/print_width_bound.h"

#include <algorithm>

size_t PrintMeasuredCount(size_t remaining, int width)
{
    return std::min(remaining, static_cast<size_t>(std::max(width, 0)) + 1);
}

void PrintWidthBound::Measure(const std::function<int(int style, unsigned char byte)>& extentOfCopies)
{
    for (int style = 0; style < kStyles; ++style) {
        measured_[style] = true;
        for (int byte = 0; byte < 256; ++byte) {
            const int extent = extentOfCopies(style, static_cast<unsigned char>(byte));
            if (extent < 0) {
                measured_[style] = false;
                break;
            }
            // The measured extent is within a unit of the copies' true width.
            upper_[style][byte] = static_cast<uint32_t>(extent) + 1;
            lower_[style][byte] = extent > 0 ? static_cast<uint32_t>(extent) - 1 : 0;
        }
    }
}

int PrintWidthBound::CertainFit(int style, const char* text, size_t length, int width) const
{
    if (style < 0 || style >= kStyles || !measured_[style] || width < 0)
        return -1;
    const size_t count = PrintMeasuredCount(length, width);
    // A prefix's measured width is within a unit of its true width, which
    // lies between the sums of its characters' bounds.
    const uint64_t fits = static_cast<uint64_t>(width) * kCopies;           // upper sum up to here: fits
    const uint64_t overflows = static_cast<uint64_t>(width + 1) * kCopies;  // lower sum from here: does not
    const uint32_t* upper = upper_[style];
    const uint32_t* lower = lower_[style];
    uint64_t upperSum = 0;
    uint64_t lowerSum = 0;
    for (size_t i = 0; i < count; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        upperSum += upper[c];
        lowerSum += lower[c];
        if (upperSum <= fits)
            continue;
        // Widths only add up, so the first character that does not fit ends
        // the count.
        return lowerSum >= overflows ? static_cast<int>(i) : -1;
    }
    return static_cast<int>(count);
}
