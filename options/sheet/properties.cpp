/*
 * Builds the Options property sheet from six pages that all share one OptionsSheetValues. It runs
 * the sheet modally with the rest of the program disabled, and adds title-bar help for the sheet's
 * own controls through a window subclass. RunOptionsSheet ties these together: it reads the
 * settings into values, opens the sheet on the remembered page, records the page it closed on, and
 * writes back only on OK.
 */
#include "options/sheet/properties.h"

#include <commctrl.h>
#include <windowsx.h>

#include "options/settings_store.h"
#include "shell/common/context_help.h"
#include "shell/common/help_tables.h"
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
    // Pages are added in the same order that ActivePage lists them, so a sheet index picks the
    // matching member.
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
    // An extended style set after creation needs SWP_FRAMECHANGED before the frame is redrawn with
    // the help button.
    SetWindowLongPtrA(sheet, GWL_EXSTYLE, GetWindowLongPtrA(sheet, GWL_EXSTYLE) | WS_EX_CONTEXTHELP);
    SetWindowPos(sheet, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    // The subclass carries this as its reference data and is removed again on WM_NCDESTROY.
    SetWindowSubclass(sheet, SheetHelpProc, 1, reinterpret_cast<DWORD_PTR>(this));
}

const COptionsPage& CProperties::ActivePage() const
{
    const COptionsPage* pages[] = {&styles_, &lines_, &link_, &merging_, &dir_, &misc_};
    const int index = ActivePageIndex();
    // An index outside 0..5, such as -1, falls back to the Styles page.
    return *pages[index >= 0 && index < 6 ? index : 0];
}

LRESULT CALLBACK CProperties::SheetHelpProc(HWND sheet, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                            DWORD_PTR data)
{
    const auto* self = reinterpret_cast<const CProperties*>(data);
    switch (message) {
    case WM_HELP:
    case WM_CONTEXTMENU: {
        // OK, Cancel and Apply have the numbers the page's table gives
        // them; the tabs and the sheet itself tell of the page shown.
        const ContextHelpTable* table = HelpTableOfDialog(self->ActivePage().TemplateId());
        if (!table)
            break;
        // A WM_HELP with a null lParam, or a context menu the helper declines, passes on to the
        // default procedure.
        if (message == WM_HELP && lParam)
            return DialogHelp(sheet, *reinterpret_cast<const HELPINFO*>(lParam), *table);
        if (message == WM_CONTEXTMENU &&
            DialogContextMenuHelp(reinterpret_cast<HWND>(wParam), POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)},
                                  *table))
            return 0;
        break;
    }
    case WM_NCDESTROY: RemoveWindowSubclass(sheet, SheetHelpProc, id); break;
    default: break;
    }
    return DefSubclassProc(sheet, message, wParam, lParam);
}

bool RunOptionsSheet(CSettingsStore& settings, HWND owner, int& startPage)
{
    OptionsSheetValues values = ReadOptionsSheetValues(settings);
    CProperties sheet(values, owner);
    sheet.SetActivePage(startPage);
    const INT_PTR result = sheet.DoModal();
    // A negative result returns false and leaves startPage untouched.
    if (result < 0)
        return false;
    startPage = sheet.ActivePageIndex();
    // Cancel still records the page but writes nothing.
    if (result != IDOK)
        return false;
    WriteOptionsSheetValues(values, settings);
    return true;
}
