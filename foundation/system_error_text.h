#pragma once
#include <windows.h>

#include "foundation/kx_string.h"

// The system's message for an error code, as FormatMessage gives it (usually
// ending in a line break). Codes the system has no message for give
// "Error: %08x", e.g. "Error: 2000ffff".
KxString GetSystemErrorText(DWORD code);
