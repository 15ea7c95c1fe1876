/*
 * Reads string resources of the program's module and splits newline-separated text into fields.
 */
#include "framework/resource_text.h"

std::string LoadResourceText(UINT id)
{
    char buffer[2048];
    // LoadStringA returns 0 for a missing string, giving an empty result; longer strings are cut
    // to the 2048-byte buffer.
    int length = LoadStringA(GetModuleHandleA(nullptr), id, buffer, sizeof buffer);
    return std::string(buffer, length > 0 ? static_cast<size_t>(length) : 0);
}

std::string ResourceTextField(UINT id, int index)
{
    return TextField(LoadResourceText(id), index);
}

std::string TextField(const std::string& text, int index)
{
    size_t start = 0;
    // Skips index newlines: "Open\nOpen a file" gives "Open a file" for index 1 and an empty
    // string for index 2; a negative index acts as 0.
    for (int i = 0; i < index; ++i) {
        start = text.find('\n', start);
        if (start == std::string::npos)
            return {};
        ++start;
    }
    size_t end = text.find('\n', start);
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}
