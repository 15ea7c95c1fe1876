/*
 * Makes a line's printed text: up to two trailing CR or LF bytes are cut, then the text is copied
 * whole, or its tabs become spaces up to the next stop, or are dropped when the width is 0 or
 * less.
 */
#include "file_compare/print_line_text.h"

#include <cstring>

void MakePrintLineText(const char* raw, uint32_t length, const PrintTabs& tabs, std::string& text)
{
    for (int i = 0; i < 2 && length > 0 && (raw[length - 1] == '\r' || raw[length - 1] == '\n'); ++i)
        --length;
    text.clear();
    if (!tabs.expand) {
        text.assign(raw, length);
        return;
    }
    const size_t tabWidth = tabs.width > 0 ? static_cast<size_t>(tabs.width) : 0;
    const char* p = raw;
    const char* const end = raw + length;
    while (p < end) {
        const char* tab = static_cast<const char*>(std::memchr(p, '\t', static_cast<size_t>(end - p)));
        if (!tab) {
            text.append(p, static_cast<size_t>(end - p));
            break;
        }
        text.append(p, static_cast<size_t>(tab - p));
        if (tabWidth > 0)
            text.append(tabWidth - text.size() % tabWidth, ' ');
        p = tab + 1;
    }
}
