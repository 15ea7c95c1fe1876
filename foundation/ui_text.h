#pragma once
#include <windows.h>

#include <string>

// The program's own text (titles, names, messages) in the characters the
// wide drawing calls take. The single-byte drawing calls read bytes in the
// code page of the font's character set rather than the program's (UTF-8),
// so text of ours is always drawn and measured wide.
std::wstring UiText(const char* text, size_t length);
inline std::wstring UiText(const std::string& text)
{
    return UiText(text.data(), text.size());
}
