#pragma once
#include <windows.h>

#include <cstdint>

#include "shell/common/help_tables.h"

// Shift+F1: the pointer becomes the help cursor, and the next click on a
// window, toolbar button, control or menu item of the frame asks for help on
// it instead of acting. Esc, or a click outside the frame, leaves without
// help; F1 asks about the command under the cursor (see TrackedCommandHelp).

// Runs the mode for a top-level frame until it ends, then shows the help
// asked for. frameTopic answers clicks on the frame's own parts (caption,
// borders, the area no window covers).
void RunContextHelpMode(HWND frame, std::uint32_t frameTopic);

// The frame whose mode runs, null when none.
HWND ContextHelpTrackingFrame();
// The command under the help cursor (a toolbar button), 0 when none.
std::uint32_t TrackedHelpCommand();
// WM_HELP of a window while the mode of its frame runs. True when the mode
// took it: the F1 of the Shift+F1 that started the mode comes back as a help
// request and is ignored, and F1 pressed in the mode with the help cursor on
// a toolbar button shows that command's pop-up. False when the window answers
// as it always does (F1 pressed in the mode anywhere else, or no mode).
bool ContextHelpModeHelp(HWND window);

// Names the help of a window's children for the mode's clicks (a view whose
// fields and buttons have pop-ups); null forgets it.
void SetChildHelpTable(HWND window, const ContextHelpTable* table);
