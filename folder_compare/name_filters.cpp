#include "folder_compare/name_filters.h"

#include <cstring>

namespace {

// Only A-Z fold, whatever locale the process runs in.
char Fold(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Matches name against the pattern [pattern, patternEnd). A "*" matches any
// run of characters, the empty run included. Instead of trying every split
// recursively, only the latest "*" is retried with one more character
// absorbed: an earlier "*" can never do better than a later one, so the
// result is the same and the cost stays at most length(name) * length(pattern)
// with no recursion, however many stars a pattern holds.
bool MatchRange(const char* name, const char* pattern, const char* patternEnd)
{
    const char* retryPattern = nullptr;  // just after the latest "*"
    const char* retryName = nullptr;     // where that "*" stopped absorbing
    for (;;) {
        if (pattern != patternEnd && *pattern == '*') {
            while (pattern != patternEnd && *pattern == '*')
                ++pattern;
            if (pattern == patternEnd)
                return true;
            retryPattern = pattern;
            retryName = name;
            continue;
        }
        if (*name == '\0')
            return pattern == patternEnd;
        if (pattern != patternEnd && (*pattern == '?' || Fold(*pattern) == Fold(*name))) {
            ++pattern;
            ++name;
            continue;
        }
        if (!retryPattern)
            return false;
        name = ++retryName;
        pattern = retryPattern;
    }
}

}  // namespace

bool WildcardMatch(const char* name, const char* pattern)
{
    if (!name)
        name = "";
    if (!pattern)
        pattern = "";
    return MatchRange(name, pattern, pattern + std::strlen(pattern));
}

bool FilterMatch(const std::string& patternList, const std::string& name)
{
    const char* position = patternList.c_str();
    const char* listEnd = position + patternList.size();
    for (;;) {
        const char* patternEnd = position;
        while (patternEnd != listEnd && *patternEnd != ';' && *patternEnd != ',')
            ++patternEnd;
        if (MatchRange(name.c_str(), position, patternEnd))
            return true;
        if (patternEnd == listEnd)
            return false;
        position = patternEnd + 1;
    }
}

bool PassesFilters(const std::string& name, const std::string& ignoreFilter, const std::string& includeFilter)
{
    if (!includeFilter.empty() && FilterMatch(includeFilter, name))
        return true;
    if (!ignoreFilter.empty() && !FilterMatch(ignoreFilter, name))
        return true;
    return includeFilter.empty() && ignoreFilter.empty();
}
