#pragma once
#include <windows.h>

#include "framework/property_page.h"
#include "options/sheet/option_controls.h"
#include "options/sheet/options_sheet_values.h"

// What every options page does: shows and saves its check boxes, and runs the
// font dialog for its style buttons and the colour dialog for its colour
// buttons. The values live in the sheet's OptionsSheetValues, which reach the
// settings only after OK.
class COptionsPage : public CPropertyPage {
public:
    COptionsPage(UINT templateId, OptionsPage page, OptionsSheetValues& values);

    OptionsPage Page() const { return page_; }

protected:
    void DoDataExchange(DataExchange& dx) override;
    bool OnCommand(WORD id, WORD code, HWND control) override;
    // F1 and right clicks: the pop-ups of the page's controls.
    bool OnContextHelp(UINT message, WPARAM wParam, LPARAM lParam) override;

    OptionsSheetValues& Values() { return values_; }

private:
    bool ChooseStyleOf(int controlId);
    bool ChooseColourOf(int controlId);

    OptionsPage page_;
    OptionsSheetValues& values_;
};
