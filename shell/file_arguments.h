#pragma once
#include <string>

// The two paths named on the command line; either may be empty.
struct FileArguments {
    std::string first;
    std::string second;
    bool Empty() const { return first.empty() && second.empty(); }
};

// Reads at most two arguments from what remains of the command line after the
// switches are gone. Spaces separate arguments; a double quote toggles quoting
// and is dropped, so "C:\My Files\a.txt" is one argument. Text after the
// second argument is ignored.
FileArguments SplitFileArguments(const std::string& rest);

// The path names a folder: not empty, and ends in a backslash or slash or
// names an existing directory. A pair with a folder opens a folder comparison.
bool NamesFolder(const std::string& path);
