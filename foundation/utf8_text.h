#pragma once
#include <cstddef>

// The program's texts are UTF-8 (its code page): a character may take
// several bytes, and a text is only ever cut where a character starts.
// Bytes that are not UTF-8 count one character each.

// True when the byte starts a character (it is no continuation byte).
inline bool StartsCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

// The number of characters in the first `length` bytes of text.
size_t CharacterCount(const char* text, size_t length);

// The byte offset of character `index` of the text (length when the text
// has no more characters).
size_t OffsetOfCharacter(const char* text, size_t length, size_t index);
