#pragma once
#include <cstdint>

// How the pictures of an image strip follow the system colours, as 0x00BBGGRR
// values. The strips are drawn in four greys that stand for the button
// colours; every other colour is an accent and stays as drawn.
struct StripSystemColours {
    uint32_t buttonText = 0;       // stands in for black
    uint32_t buttonShadow = 0;     // for 0x808080
    uint32_t buttonFace = 0;       // for 0xC0C0C0
    uint32_t buttonHighlight = 0;  // for white
};

uint32_t MapStripColour(uint32_t drawn, const StripSystemColours& colours);

// The strip's mask, taken from the mapped colours: white (true) where the
// picture shows the button face or highlight, so that a greyed picture is
// embossed from its dark and coloured pixels only.
bool StripMaskIsWhite(uint32_t mapped, const StripSystemColours& colours);
