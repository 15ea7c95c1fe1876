#pragma once
#include "options/sheet/options_page.h"

// The "Folder Comparison" page: how folders are compared and filtered, what
// the list shows, and what becomes of the file comparisons opened from it.
class CDirPage : public COptionsPage {
public:
    explicit CDirPage(OptionsSheetValues& values);

protected:
    bool OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;
    bool OnCommand(WORD id, WORD code, HWND control) override;
};
