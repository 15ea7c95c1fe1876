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
        widest_[style] = 0;
        for (int byte = 0; byte < 256; ++byte) {
            const int extent = extentOfCopies(style, static_cast<unsigned char>(byte));
            if (extent < 0) {
                measured_[style] = false;
                break;
            }
            extent_[style][byte] = static_cast<uint32_t>(extent);
            widest_[style] = std::max(widest_[style], extent_[style][byte]);
        }
    }
}

int PrintWidthBound::CertainFit(int style, const char* text, size_t length, int width, size_t* measure) const
{
    const size_t count = PrintMeasuredCount(length, width);
    if (measure)
        *measure = count;
    if (style < 0 || style >= kStyles || !measured_[style] || width < 0)
        return -1;
    // A character's true width is within one unit of its copies' extent, so
    // the i characters of a prefix are within i units of their extents' sum;
    // the prefix's own measurement is within a unit of its true width.
    const uint64_t fits = static_cast<uint64_t>(width) * kCopies;           // up to this: fits
    const uint64_t overflows = static_cast<uint64_t>(width + 1) * kCopies;  // from this: does not
    if (count * (uint64_t{widest_[style]} + 1) <= fits)
        return static_cast<int>(count);  // even in the widest character
    const uint32_t* extent = extent_[style];
    uint64_t sum = 0;
    for (size_t i = 0; i < count; ++i) {
        sum += extent[static_cast<unsigned char>(text[i])];
        if (sum + (i + 1) <= fits)
            continue;
        // Widths only add up, so the first character that does not fit ends
        // the count.
        if (sum >= overflows + (i + 1))
            return static_cast<int>(i);
        // In doubt: the measurement need go no further than the first
        // character that certainly does not fit.
        for (size_t j = i + 1; j < count && measure; ++j) {
            sum += extent[static_cast<unsigned char>(text[j])];
            if (sum >= overflows + (j + 1)) {
                *measure = j + 1;
                break;
            }
        }
        return -1;
    }
    return static_cast<int>(count);
}
