#pragma once
#include <windows.h>

// True when window is ancestor or lies below it, following parents (and the
// owners of top-level windows, as GetParent does). False for null windows.
bool IsDescendantWindow(HWND ancestor, HWND window);
