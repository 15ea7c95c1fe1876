#pragma once
#include <windows.h>

#include <cstdint>
#include <string>

#include "shell/common/help_tables.h"

class HtmlHelpFile;

// The context help that dialogs, frames and views share. Topics open in the
// help engine's window; control, menu and message help shows as pop-ups.
// None of it waits for the user.

// The help file beside the program ("lumaro.chm"); tests may point it
// elsewhere.
HtmlHelpFile& LumaroHelpFile();
void UseHelpFileForTesting(const std::string& path);

// The pop-up of a help number near a point on the screen: the help engine's
// own text pop-up where it has them, else Lumaro's with the same text.
void ShowHelpPopup(HWND owner, std::uint32_t helpId, POINT screenPoint);
void OpenHelpTopic(HWND owner, std::uint32_t topic);
// A page of the help file by its file name.
void OpenHelpPage(HWND owner, const char* page);
void OpenHelpContents(HWND owner);
void OpenHelpIndex(HWND owner);
// A help request by number, as the application takes them: one with bit 15
// set shows as a pop-up, any other opens its topic.
void ShowHelp(HWND owner, std::uint32_t helpData);

// Closes the help windows and the pop-up at exit (nothing when help was
// never opened).
void CloseHelpWindows();

// While a message box with Help is open: shows its pop-up and returns true.
bool MessageBoxHelp(HWND window);
// WM_HELP of a dialog or property page: the control's pop-up from the table,
// the dialog's when no control is named. Always handled.
bool DialogHelp(HWND dialog, const HELPINFO& info, const ContextHelpTable& table);
// WM_CONTEXTMENU of a dialog: offers "What's This?" for the clicked window.
bool DialogContextMenuHelp(HWND clicked, POINT screenPoint, const ContextHelpTable& table);
// A dialog's Help button: opens its topic in the help window.
void DialogHelpButton(HWND dialog, std::uint32_t topic);
// F1 on a window (WM_HELP of a frame for anything but a menu item): opens
// the window's topic. Ignored while a help pop-up is up: the pop-up has the
// keyboard, so the request is the echo of the key that asked for the pop-up
// (Wine sends one after a menu item's help).
void WindowHelp(HWND frame, std::uint32_t topic);
// WM_HELP of a frame for an item of its open menu: the command's pop-up.
// False when the request is not for a menu item.
bool MenuItemHelp(HWND frame, const HELPINFO& info);
