/*
 * Backs the folder comparison page. It sets the view-limit spinner's range, exchanges both filters
 * and the limit with the shared values, and on a checkbox click clears the box FilterBoxToUncheck
 * names.
 */
#include "options/sheet/dir_page.h"

#include <commctrl.h>

#include "framework/data_exchange.h"
#include "resources/resource_ids.h"

CDirPage::CDirPage(OptionsSheetValues& values)
    : COptionsPage(IDD_OPTIONS_FOLDERS, OptionsPage::FolderComparison, values)
{}

bool CDirPage::OnInitDialog()
{
    SendMessageA(Item(IDC_VIEW_LIMIT_SPIN), UDM_SETRANGE32, kMinViewLimitSpin, kMaxViewLimitSpin);
    return COptionsPage::OnInitDialog();
}

void CDirPage::DoDataExchange(DataExchange& dx)
{
    COptionsPage::DoDataExchange(dx);
    ExchangeText(dx, IDC_FILE_FILTER, Values().fileFilter);
    ExchangeText(dx, IDC_INCLUDE_FILTER, Values().includeFileFilter);
    ExchangeInt(dx, IDC_VIEW_LIMIT, Values().viewLimit);
}

bool CDirPage::OnCommand(WORD id, WORD code, HWND control)
{
    if (code == BN_CLICKED) {
        const bool checked = SendMessageA(Item(id), BM_GETCHECK, 0, 0) == BST_CHECKED;
        // A zero result means no other box changes; the click still reaches the base handler.
        if (int other = FilterBoxToUncheck(id, checked))
            SendMessageA(Item(other), BM_SETCHECK, BST_UNCHECKED, 0);
    }
    return COptionsPage::OnCommand(id, code, control);
}
