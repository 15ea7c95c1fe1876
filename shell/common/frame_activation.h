#pragma once
#include <windows.h>

class FrameWindow;

// Tells the application that a top-level frame was activated, or lost the
// activation to another window of this thread that is neither its
// descendant nor owned by it (WM_ACTIVATE's parameters).
void ReportFrameActivation(FrameWindow& frame, WPARAM wParam, LPARAM lParam);
void ReportFrameDestroyed(FrameWindow& frame);
