/*
 * Replaces the four button greys of an image strip with the system's button colours, and decides
 * which mapped pixels are white in the mask.
 */
#include "shell/common/strip_colours.h"

namespace {

constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kDarkGrey = 0x808080;
constexpr uint32_t kLightGrey = 0xC0C0C0;
constexpr uint32_t kWhite = 0xFFFFFF;

}  // namespace

uint32_t MapStripColour(uint32_t drawn, const StripSystemColours& colours)
{
    // The top byte is ignored, so a value with bits set there still matches its grey.
    switch (drawn & 0xFFFFFF) {
    case kBlack: return colours.buttonText;
    case kDarkGrey: return colours.buttonShadow;
    case kLightGrey: return colours.buttonFace;
    case kWhite: return colours.buttonHighlight;
    default: return drawn;
    }
}

bool StripMaskIsWhite(uint32_t mapped, const StripSystemColours& colours)
{
    const uint32_t colour = mapped & 0xFFFFFF;
    return colour == (colours.buttonFace & 0xFFFFFF) || colour == (colours.buttonHighlight & 0xFFFFFF);
}
