/*
 * Copies every option the sheet edits between the settings store and an OptionsSheetValues. It
 * walks the same control tables in both directions, so each control id maps to exactly one slot.
 * Reading happens before the sheet opens. Writing happens after OK and covers all pages, including
 * ones never shown.
 */
#include "options/sheet/options_sheet_values.h"

#include "options/settings_store.h"

OptionsSheetValues ReadOptionsSheetValues(const CSettingsStore& settings)
{
    OptionsSheetValues values;
    for (const CheckBoxOption& option : CheckBoxOptions())
        values.checks[option.controlId] = CheckStateOfOption(option, settings.GetInteger(option.slot));
    for (const StyleButtonOption& option : StyleButtonOptions())
        values.styles[option.controlId] = {settings.GetString(option.font).c_str(), settings.GetInteger(option.colour)};
    for (const ColourButtonOption& option : ColourButtonOptions())
        values.colours[option.controlId] = settings.GetInteger(option.colour);
    values.ignoreWhitespace = settings.GetInteger(IntegerSlot::IgnoreWhitespace);
    values.tabWidth = settings.GetInteger(IntegerSlot::ExpandTabsTo);
    values.viewLimit = settings.GetInteger(IntegerSlot::OpenViewLimit);
    values.fileFilter = settings.GetString(StringSlot::FileFilter).c_str();
    values.includeFileFilter = settings.GetString(StringSlot::IncludeFileFilter).c_str();
    return values;
}

void WriteOptionsSheetValues(const OptionsSheetValues& values, CSettingsStore& settings)
{
    for (const CheckBoxOption& option : CheckBoxOptions()) {
        // A control id missing from a map is skipped, so its slot keeps the value already stored.
        auto found = values.checks.find(option.controlId);
        if (found != values.checks.end())
            settings.SetInteger(option.slot, OptionOfCheckState(option, found->second));
    }
    for (const StyleButtonOption& option : StyleButtonOptions()) {
        auto found = values.styles.find(option.controlId);
        if (found == values.styles.end())
            continue;
        settings.SetString(option.font, found->second.font.c_str());
        settings.SetInteger(option.colour, found->second.colour);
    }
    for (const ColourButtonOption& option : ColourButtonOptions()) {
        auto found = values.colours.find(option.controlId);
        if (found != values.colours.end())
            settings.SetInteger(option.colour, found->second);
    }
    // The scalar values and both filter strings have no map entry to miss, so they are always
    // written back.
    settings.SetInteger(IntegerSlot::IgnoreWhitespace, values.ignoreWhitespace);
    settings.SetInteger(IntegerSlot::ExpandTabsTo, values.tabWidth);
    settings.SetInteger(IntegerSlot::OpenViewLimit, values.viewLimit);
    settings.SetString(StringSlot::FileFilter, values.fileFilter.c_str());
    settings.SetString(StringSlot::IncludeFileFilter, values.includeFileFilter.c_str());
}
