#include "name_filters.h"

// Stubs until the filters are written.
bool WildcardMatch(const char*, const char*) { return false; }
bool FilterMatch(const std::string&, const std::string&) { return false; }
bool PassesFilters(const std::string&, const std::string&, const std::string&) { return true; }
