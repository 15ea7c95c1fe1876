/*
 * Builds the RTF pieces of the merge editor's six styles: a style picked from a side and line
 * state, font fields from a description, each style's prefixes and switches, and the header whose
 * font and colour tables those styles' numbers point at.
 */
#include "merge/merge_rtf_styles.h"

#include <cstdlib>

namespace {

constexpr char kDefaultMergeFont[] = "-11,0,0,0,400,0,0,0,0,3,2,1,49,Courier New";

// Only the high four bits choose the family word; any other value there gives none.
const char* FamilyText(uint8_t pitchAndFamily)
{
    switch (pitchAndFamily & 0xF0) {
    case 0x10: return "\\froman";
    case 0x20: return "\\fswiss";
    case 0x30: return "\\fmodern";
    case 0x40: return "\\fscript";
    case 0x50: return "\\fdecorative";
    default: return "";
    }
}

}  // namespace

int MergeStyleOfBlock(int side, int firstLineState)
{
    // A changed line gives the side's changed style (side 1 gives 3), a removed first line or an
    // inserted second line gives 4 or 5, and anything else gives the side's unchanged style.
    if (firstLineState == 1)
        return 2 + side;
    if ((side == 0 && firstLineState == 3) || (side == 1 && firstLineState == 2))
        return 4 + side;
    return side;
}

FontFields MergeFontFields(const char* description, int pixelsPerInchY)
{
    ParsedFontDescription parsed = ParseFontDescription(description);
    if (parsed.form == ParsedFontDescription::Malformed)
        parsed = ParseFontDescription(kDefaultMergeFont);
    if (parsed.form == ParsedFontDescription::PointSize)
        parsed.fields.height = PointsToHeight(parsed.points, pixelsPerInchY);
    return parsed.fields;
}

MergeRtfStyle MakeMergeRtfStyle(int style, const FontFields& font, uint32_t colour, int pixelsPerInchY)
{
    MergeRtfStyle result;
    result.family = FamilyText(font.pitchAndFamily);
    result.pitch = font.pitchAndFamily & 3;
    result.faceName = font.faceName;
    // Rounded up: (|height * dpi| + 36) / 72.
    const long long scaled = std::llabs(static_cast<long long>(font.height) * pixelsPerInchY) + 36;
    result.size = static_cast<int>((scaled + 71) / 72);
    if (font.italic) {
        result.switchOn += "\\i";
        result.switchOff += "\\i0";
    }
    if (font.underline) {
        result.switchOn += "\\ul";
        result.switchOff += "\\ul0";
    }
    if (font.strikeOut) {
        result.switchOn += "\\strike";
        result.switchOff += "\\strike0";
    }
    if (font.weight >= 700) {
        result.switchOn += "\\b";
        result.switchOff += "\\b0";
    }
    result.colour = colour;
    const std::string number = std::to_string(style);
    const std::string rest =
        "\\fs" + std::to_string(result.size) + "\\cf" + std::to_string(style + 1) + result.switchOn + " ";
    result.characterFormat = "\\plain\\f" + number + rest;
    result.firstLinePrefix = "\\pard" + result.characterFormat;
    result.nextLinePrefix = "\\par" + result.characterFormat;
    return result;
}

std::string FormatMergeRtfHeader(const MergeRtfStyle (&styles)[kMergeStyleCount])
{
    std::string header = "{\\rtf1\\ansi\\deftab300\\deff1{\\fonttbl";
    // Font numbers follow the style index, matching the \f in each style's character format.
    for (int style = 0; style < kMergeStyleCount; ++style) {
        const MergeRtfStyle& s = styles[style];
        header +=
            "{\\f" + std::to_string(style) + s.family + "\\fprq" + std::to_string(s.pitch) + " " + s.faceName + ";}";
    }
    header += "}\r\n{\\colortbl\\red0\\green0\\blue0;";
    for (const MergeRtfStyle& s : styles) {
        // The colour's bytes are read from low to high as red, green, blue.
        header += "\\red" + std::to_string(s.colour & 0xFF) + "\\green" + std::to_string((s.colour >> 8) & 0xFF) +
                  "\\blue" + std::to_string((s.colour >> 16) & 0xFF) + ";";
    }
    // The outer group is left open; the stream's closing text ends it.
    header += "}\r\n\\deflang2057";
    return header;
}
