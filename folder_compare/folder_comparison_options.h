#pragma once
#include <string>

class CSettingsStore;

// The options a folder comparison's results depend on, as a comparison
// reads them when it starts: when they change, the rows shown are stale and
// the folders are compared again. Options of the list alone (which rows show)
// are not among them.
struct FolderComparisonOptions {
    bool recursive = true;
    std::string ignoreFilter;   // empty when not in use
    std::string includeFilter;  // empty when not in use
    bool thorough = false;
    // How lines are compared; only a thorough comparison reads them.
    int ignoreWhitespace = 0;
    int ignoreCase = 0;

    bool operator==(const FolderComparisonOptions& other) const;
    bool operator!=(const FolderComparisonOptions& other) const { return !(*this == other); }
};

FolderComparisonOptions ReadFolderComparisonOptions(const CSettingsStore& settings);
