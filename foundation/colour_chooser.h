#pragma once
#include <windows.h>

// Lets the user pick a colour in the system's colour dialog, opened in full
// with the custom colour section, starting from colour. The caption is the
// string resource titleStringId of the program. True, with colour replaced,
// when the user chose one.
bool ChooseColour(COLORREF& colour, UINT titleStringId, HWND owner);
