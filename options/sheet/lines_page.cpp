/*
 * Backs the lines page. It sets the tab-width spinner's range and exchanges the tab width and
 * whitespace radio group with the shared values.
 */
#include "options/sheet/lines_page.h"

#include <commctrl.h>

#include "framework/data_exchange.h"
#include "resources/resource_ids.h"

CLinesPage::CLinesPage(OptionsSheetValues& values) : COptionsPage(IDD_OPTIONS_LINES, OptionsPage::Lines, values) {}

bool CLinesPage::OnInitDialog()
{
    SendMessageA(Item(IDC_TAB_WIDTH_SPIN), UDM_SETRANGE32, kMinTabWidth, kMaxTabWidth);
    return COptionsPage::OnInitDialog();
}

void CLinesPage::DoDataExchange(DataExchange& dx)
{
    COptionsPage::DoDataExchange(dx);
    ExchangeInt(dx, IDC_TAB_WIDTH, Values().tabWidth);
    ValidateRange(dx, Values().tabWidth, kMinTabWidth, kMaxTabWidth);
    int radio = WhitespaceRadioIndex(Values().ignoreWhitespace);
    ExchangeRadio(dx, IDC_WHITESPACE_NONE, radio);
    // The radio choice is written back only when saving without failure, otherwise
    // ignoreWhitespace keeps its value.
    if (dx.Saving() && !dx.Failed())
        Values().ignoreWhitespace = IgnoreWhitespaceOfRadio(radio, Values().ignoreWhitespace);
}
