#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "options/sheet/option_controls.h"

class CSettingsStore;

// What the options pages edit, filled from the settings before the sheet
// opens and written back only after OK, so that Cancel changes nothing.
// Keyed by the control that shows each value.
struct OptionsSheetValues {
    struct Style {
        std::string font;  // a font description
        std::int32_t colour = 0;
    };
    std::map<int, int> checks;  // check box: 1 checked, 0 not
    std::map<int, Style> styles;
    std::map<int, std::int32_t> colours;
    int ignoreWhitespace = 0;
    int tabWidth = 0;
    int viewLimit = 0;
    std::string fileFilter;
    std::string includeFileFilter;
};

OptionsSheetValues ReadOptionsSheetValues(const CSettingsStore& settings);
// Every option of every page, whether the page was shown or not.
void WriteOptionsSheetValues(const OptionsSheetValues& values, CSettingsStore& settings);
