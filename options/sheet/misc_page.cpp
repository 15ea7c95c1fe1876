/*
 * Builds the Miscellaneous page over its dialog template and the shared values.
 */
#include "options/sheet/misc_page.h"

#include "resources/resource_ids.h"

CMiscPage::CMiscPage(OptionsSheetValues& values) : COptionsPage(IDD_OPTIONS_MISC, OptionsPage::Miscellaneous, values) {}
