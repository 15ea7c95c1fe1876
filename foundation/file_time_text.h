#pragma once
#include <windows.h>

#include "foundation/kx_string.h"

// A file time (UTC) as local time and date in the user's default format,
// "time date". Empty when the time cannot be converted.
KxString FormatFileTime(const FILETIME& time);
