#pragma once
#include "options/sheet/options_page.h"

// The "Linking" page: how the two panels scroll together and how their links are shown.
class CLinkPage : public COptionsPage {
public:
    explicit CLinkPage(OptionsSheetValues& values);
};
