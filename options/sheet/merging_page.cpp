/*
 * Builds the Merging page over its dialog template and the shared values.
 */
#include "options/sheet/merging_page.h"

#include "resources/resource_ids.h"

CMergingPage::CMergingPage(OptionsSheetValues& values) : COptionsPage(IDD_OPTIONS_MERGING, OptionsPage::Merging, values)
{}
