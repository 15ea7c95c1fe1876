#pragma once
#include "options/sheet/options_page.h"

// The "Lines" page: how lines are shown (line ends, line numbers, tabs and
// their width) and compared (whitespace, letter case).
class CLinesPage : public COptionsPage {
public:
    explicit CLinesPage(OptionsSheetValues& values);

protected:
    bool OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;
};
