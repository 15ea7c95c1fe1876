#pragma once
#include <windows.h>

#include <string>

// Lumaro's own help pop-up: a small window with the text of a help pop-up,
// near a point on the screen, for help engines that have no text pop-ups of
// their own. It leaves the activation where it is (a modal message box under
// it would take it straight back) and goes away at the next key, which goes
// no further, or click; only one is shown at a time. Its window text is the
// pop-up's text.
HWND ShowHelpPopupWindow(HWND owner, const std::string& text, POINT screenPoint);
// The pop-up being shown, or null.
HWND CurrentHelpPopupWindow();
void CloseHelpPopupWindow();
