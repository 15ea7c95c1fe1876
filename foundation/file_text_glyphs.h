#pragma once
#include <windows.h>

#include <string>

// The program runs with UTF-8 as its code page, so that every file name is
// reachable; the bytes of compared files are still shown as the system's
// own code page shows them, one character per byte, so that columns, the
// caret and the selection count bytes. (A multi-byte system code page
// cannot map byte for character: Windows-1252 stands in for it.)
UINT FileTextCodePage();

// The characters that show `count` bytes of file text: exactly one per byte.
std::wstring FileTextGlyphs(const char* bytes, int count);
