#pragma once
#include "options/sheet/options_page.h"

// The "Styles" page: the four line styles of the file panels and the colours of the overview strips and linking lines.
class CStylesPage : public COptionsPage {
public:
    explicit CStylesPage(OptionsSheetValues& values);
};
