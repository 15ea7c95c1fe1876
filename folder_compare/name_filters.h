#pragma once
#include <string>

// The filters of folder listings. Names are an entry's own name (a folder's
// with its trailing backslash), never its relative path.

// name matches pattern: "*" any run, "?" any one character, other characters
// equal after folding A-Z to lower case.
bool WildcardMatch(const char* name, const char* pattern);

// name matches at least one pattern of a list separated by ";" or ","
// (patterns are not trimmed).
bool FilterMatch(const std::string& patternList, const std::string& name);

// Whether an entry passes an include filter and an ignore filter (either may
// be empty): it matches the include filter, or it does not match the ignore
// filter, or neither filter is in use.
bool PassesFilters(const std::string& name, const std::string& ignoreFilter, const std::string& includeFilter);
