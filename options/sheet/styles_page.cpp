/*
 * Builds the Styles page over its dialog template and the shared values.
 */
#include "options/sheet/styles_page.h"

#include "resources/resource_ids.h"

CStylesPage::CStylesPage(OptionsSheetValues& values) : COptionsPage(IDD_OPTIONS_STYLES, OptionsPage::Styles, values) {}
