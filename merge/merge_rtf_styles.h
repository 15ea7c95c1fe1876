#pragma once
#include <cstdint>
#include <string>

#include "foundation/font_description.h"

// The six styles of the merge editor, in font-table order: lines of the
// first / second file that are unchanged (0, 1), changed (2, 3), removed from
// the first (4) or inserted in the second (5).
constexpr int kMergeStyleCount = 6;

// The style of a block's lines on one side, from the state of that side's
// first line in the block.
int MergeStyleOfBlock(int side, int firstLineState);

// The font of a description on a device with pixelsPerInchY dots per inch:
// the point form takes its height from the device; a malformed text gives
// the default merge font.
FontFields MergeFontFields(const char* description, int pixelsPerInchY);

// The RTF pieces of one style.
struct MergeRtfStyle {
    std::string family;  // "\fmodern" and the like, or empty
    int pitch = 0;       // pitch-and-family AND 3
    std::string faceName;
    int size = 0;           // the number after "\fs"
    std::string switchOn;   // "\i", "\ul", "\strike", "\b" as the font has them
    std::string switchOff;  // the same, switched off
    uint32_t colour = 0;    // 0x00BBGGRR
    // What starts a line of this style: the first line of the text, and
    // every later one (which also ends the paragraph before). Both are
    // "\pard" or "\par" followed by the character format.
    std::string firstLinePrefix;
    std::string nextLinePrefix;
    std::string characterFormat;  // "\plain\f0\fs16\cf1 " and the like
};

MergeRtfStyle MakeMergeRtfStyle(int style, const FontFields& font, uint32_t colour, int pixelsPerInchY);

// The RTF header: font table and colour table of the six styles.
std::string FormatMergeRtfHeader(const MergeRtfStyle (&styles)[kMergeStyleCount]);
