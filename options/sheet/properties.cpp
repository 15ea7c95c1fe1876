#include "options/sheet/properties.h"

#include "options/settings_store.h"
#include "shell/common/modal_dialogs.h"

CProperties::CProperties(OptionsSheetValues& values, HWND parent)
    : CPropertySheet("Options", parent),
      styles_(values),
      lines_(values),
      link_(values),
      merging_(values),
      dir_(values),
      misc_(values)
{
    AddPage(styles_);
    AddPage(lines_);
    AddPage(link_);
    AddPage(merging_);
    AddPage(dir_);
    AddPage(misc_);
}

INT_PTR CProperties::DoModal()
{
    return RunWithAllWindowsDisabled([this] { return CPropertySheet::DoModal(); });
}

void CProperties::OnInitialized()
{
    HWND sheet = Handle();
    SetWindowLongPtrA(sheet, GWL_EXSTYLE, GetWindowLongPtrA(sheet, GWL_EXSTYLE) | WS_EX_CONTEXTHELP);
    SetWindowPos(sheet, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

bool RunOptionsSheet(CSettingsStore& settings, HWND owner, int& startPage)
{
    OptionsSheetValues values = ReadOptionsSheetValues(settings);
    CProperties sheet(values, owner);
    sheet.SetActivePage(startPage);
    const INT_PTR result = sheet.DoModal();
    if (result < 0)
        return false;
    startPage = sheet.ActivePageIndex();
    if (result != IDOK)
        return false;
    WriteOptionsSheetValues(values, settings);
    return true;
}
