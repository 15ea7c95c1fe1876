#pragma once
#include <windows.h>

#include "foundation/kx_string.h"

// Settings are addressed by one text, "key\path\ValueName": the part after the
// last backslash names the value, the part before it the key under root.
// A text without a backslash names nothing; both functions then return false
// without touching the registry.

// Reads a REG_SZ value, or a REG_EXPAND_SZ value with its environment
// variables expanded. Values of other types, or longer than 1,024 bytes, give
// false. result is changed only on success.
bool ReadRegistryString(HKEY root, const char* keyPathAndValueName, KxString& result);

// Writes text as a REG_SZ value, creating the key when needed.
bool WriteRegistryString(HKEY root, const char* keyPathAndValueName, const char* text);
