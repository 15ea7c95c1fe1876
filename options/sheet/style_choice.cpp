/*
 * Merges the font dialog's result with the stored style field by field, keeping every part the
 * user left as first shown. Untouched compares the dialog's readings at open and at OK.
 * ConfirmedStyle starts from the chosen style and restores the stored colour. When both font
 * descriptions parse in numeric form, it also restores the stored font fields for each group whose
 * reading did not change.
 */
#include "options/sheet/style_choice.h"

#include <cstring>

#include "foundation/font_description.h"

namespace {

bool Untouched(const FontDialogFields& shown, const FontDialogFields& confirmed)
{
    return shown.face == confirmed.face && shown.style == confirmed.style && shown.size == confirmed.size &&
           shown.colour == confirmed.colour && shown.underline == confirmed.underline &&
           shown.strikeOut == confirmed.strikeOut;
}

}  // namespace

LineStyle ConfirmedStyle(const LineStyle& stored, const std::string& storedFont, const LineStyle& chosen,
                         const FontDialogFields& shown, const FontDialogFields& confirmed)
{
    // With all six readings equal the stored style comes back, even if the dialog's own result
    // differs from it.
    if (Untouched(shown, confirmed))
        return stored;
    LineStyle result = chosen;
    if (shown.colour == confirmed.colour)
        result.colour = stored.colour;

    const ParsedFontDescription before = ParseFontDescription(storedFont.c_str());
    const ParsedFontDescription after = ParseFontDescription(chosen.font.c_str());
    // If either description is not numeric, for example an empty storedFont, there are no fields
    // to mix, so the chosen font stands whole and only the colour rule applies.
    if (before.form != ParsedFontDescription::Numeric || after.form != ParsedFontDescription::Numeric)
        return result;
    FontFields fields = after.fields;
    const FontFields& old = before.fields;
    // What the dialog has no field for stays as it was.
    fields.escapement = old.escapement;
    fields.orientation = old.orientation;
    if (shown.face == confirmed.face) {
        // The face brings its character set and family with it.
        std::memcpy(fields.faceName, old.faceName, sizeof fields.faceName);
        fields.charSet = old.charSet;
        fields.outPrecision = old.outPrecision;
        fields.clipPrecision = old.clipPrecision;
        fields.quality = old.quality;
        fields.pitchAndFamily = old.pitchAndFamily;
    }
    if (shown.style == confirmed.style) {
        fields.weight = old.weight;
        fields.italic = old.italic;
    }
    if (shown.size == confirmed.size) {
        fields.height = old.height;
        fields.width = old.width;
    }
    if (shown.underline == confirmed.underline)
        fields.underline = old.underline;
    if (shown.strikeOut == confirmed.strikeOut)
        fields.strikeOut = old.strikeOut;
    // Reformats the mixed fields. For example, a changed size alone keeps the stored face, weight
    // and effects and takes the new height and width.
    result.font = FormatFontDescription(fields).c_str();
    return result;
}
