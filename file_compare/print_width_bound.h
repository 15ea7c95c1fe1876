#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>

// How many characters of a line the printer's measurement takes at most: a
// character is at least a unit wide, so no more than the width plus one can
// fit, and a long line is never measured whole.
size_t PrintMeasuredCount(size_t remaining, int width);

// Bounds of how wide text prints in each style, taken once from the fonts, so
// that most lines need no measuring: measuring two million lines one by one
// on a printer's context is what made beginning a long printout slow.
//
// Text is measured without kerning: each character adds its own width, and
// the sum is rounded to a whole unit once (or each character's width is; the
// bounds hold either way). A character's width comes from measuring kCopies
// of it in a row, which pins it down to within 1/kCopies of a unit. Where
// the bounds cannot tell whether a character still fits, the caller
// measures.
class PrintWidthBound {
public:
    static constexpr int kCopies = 1024;
    static constexpr int kStyles = 4;

    // `extentOfCopies(style, byte)`: the measured width of kCopies of the
    // byte's character in the style's font, negative when it failed (that
    // style is then always measured).
    void Measure(const std::function<int(int style, unsigned char byte)>& extentOfCopies);

    // How many of the `length` characters of `text` fit into `width` as the
    // measurement would find (at most PrintMeasuredCount of them), or -1 when
    // only measuring can tell; then `measure` receives how many characters
    // the measuring needs: up to the first that certainly does not fit.
    int CertainFit(int style, const char* text, size_t length, int width, size_t* measure = nullptr) const;

private:
    bool measured_[kStyles] = {false, false, false, false};
    // Per character, its measured copies: its width in 1/kCopies units, give
    // or take one.
    uint32_t extent_[kStyles][256] = {};
    uint32_t widest_[kStyles] = {0, 0, 0, 0};
};
