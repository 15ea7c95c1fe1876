#pragma once
#include "options/sheet/options_page.h"

// The "Miscellaneous" page: what start-up opens, maximised windows, and the confirmation on exit.
class CMiscPage : public COptionsPage {
public:
    explicit CMiscPage(OptionsSheetValues& values);
};
