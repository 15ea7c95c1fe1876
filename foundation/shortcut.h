#pragma once
#include <windows.h>

#include "foundation/kx_string.h"

// The target of a shell shortcut (.lnk), found even when it has moved; owner
// parents any window the search shows. Any other path, or a shortcut without a
// file target, comes back unchanged. Needs COM initialised on the calling
// thread; without it every path comes back unchanged.
KxString ResolveShortcut(const char* path, HWND owner);
