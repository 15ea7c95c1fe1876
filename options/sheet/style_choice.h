#pragma once
#include <cstdint>
#include <string>

// What OK in the font dialog makes of a line style. The dialog cannot show
// every stored style: a face it does not list (Courier New under Wine) shows
// as another or none, a colour outside its list as none, and OK would then
// store what it showed. So only what the user changed is taken from the
// dialog; every part left as the dialog first showed it keeps its stored
// value, and OK with nothing changed keeps the style exactly.

// A style: a font description (see foundation/font_description.h) and a
// colour (0x00BBGGRR).
struct LineStyle {
    std::string font;
    std::uint32_t colour = 0;

    bool operator==(const LineStyle& other) const { return font == other.font && colour == other.colour; }
};

// The dialog's fields as they read: the texts (with the chosen entry) of the
// face, style, size and colour boxes, and the effect check boxes.
struct FontDialogFields {
    std::string face;
    std::string style;
    std::string size;
    std::string colour;
    bool underline = false;
    bool strikeOut = false;
};

// stored: the style before the dialog. storedFont: its font as the dialog was
// given it, in numeric form (empty when the stored text made no font, in which
// case the dialog started on its own choice). chosen: what the dialog
// returned. shown and confirmed: the fields when the dialog had opened and
// when OK was pressed.
LineStyle ConfirmedStyle(const LineStyle& stored, const std::string& storedFont, const LineStyle& chosen,
                         const FontDialogFields& shown, const FontDialogFields& confirmed);
