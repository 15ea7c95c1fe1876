/*
 * Builds the Linking page over its dialog template and the shared values.
 */
#include "options/sheet/link_page.h"

#include "resources/resource_ids.h"

CLinkPage::CLinkPage(OptionsSheetValues& values) : COptionsPage(IDD_OPTIONS_LINKING, OptionsPage::Linking, values) {}
