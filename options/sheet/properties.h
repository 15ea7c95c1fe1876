#pragma once
#include <windows.h>

#include "framework/property_sheet.h"
#include "options/sheet/dir_page.h"
#include "options/sheet/lines_page.h"
#include "options/sheet/link_page.h"
#include "options/sheet/merging_page.h"
#include "options/sheet/misc_page.h"
#include "options/sheet/options_sheet_values.h"
#include "options/sheet/styles_page.h"

class CSettingsStore;

// The "Options" sheet with its six pages, over values filled from the
// settings. It runs with every other window of the program disabled and has
// the title bar's help button.
class CProperties : public CPropertySheet {
public:
    CProperties(OptionsSheetValues& values, HWND parent);

    INT_PTR DoModal() override;

protected:
    void OnInitialized() override;

private:
    // F1 and right clicks on the sheet's own buttons and tabs, which the
    // pages never see.
    static LRESULT CALLBACK SheetHelpProc(HWND sheet, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                          DWORD_PTR data);
    const COptionsPage& ActivePage() const;

    CStylesPage styles_;
    CLinesPage lines_;
    CLinkPage link_;
    CMergingPage merging_;
    CDirPage dir_;
    CMiscPage misc_;
};

// The Options command: shows the sheet on page startPage with the current
// settings; OK writes every option back. startPage becomes the page that was
// active when the sheet closed, whether by OK or Cancel. True on OK; the
// caller then tells the windows that options changed.
bool RunOptionsSheet(CSettingsStore& settings, HWND owner, int& startPage);
