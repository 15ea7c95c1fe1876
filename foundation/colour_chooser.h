#pragma once
#include <windows.h>

// Lets the user pick a colour in the system's colour dialog, opened in full
// with the custom colour section, starting from colour. The caption is the
// string resource titleStringId of the program; templateId, when not 0, is
// the program's own dialog template for it. True, with colour replaced, when
// the user chose one.
bool ChooseColour(COLORREF& colour, UINT titleStringId, HWND owner, UINT templateId = 0);
