#pragma once
#include <windows.h>

#include <string>

// Lets the user pick a line style, a font with its colour, in the system's
// font dialog: screen fonts, with the effects (underline, strike-out, colour)
// shown, starting from a font description and a colour. The title is the
// program's string resource titleStringId. True, with both replaced, on OK;
// on Cancel neither changes.
bool ChooseStyle(std::string& fontDescription, COLORREF& colour, UINT titleStringId, HWND owner);
