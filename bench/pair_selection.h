#pragma once
#include <string>

// --only takes substrings separated by commas; a name matching any is selected.
inline bool selected(const std::string& name, const std::string& only)
{
    size_t start = 0;
    while (true) {
        size_t comma = only.find(',', start);
        if (name.find(only.substr(start, comma - start)) != std::string::npos)
            return true;
        if (comma == std::string::npos)
            return false;
        start = comma + 1;
    }
}
