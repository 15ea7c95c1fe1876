#pragma once
#include "options/sheet/options_page.h"

// The "Merging" page: merging on or off, the default selection, and the merge editor's six styles and word wrap.
class CMergingPage : public COptionsPage {
public:
    explicit CMergingPage(OptionsSheetValues& values);
};
