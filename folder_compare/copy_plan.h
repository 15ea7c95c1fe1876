#pragma once
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

// What copying entries into the other tree comes down to, worked out before
// anything is written: every file to copy (a folder is walked), the folders
// to create, and the reasons the copy cannot start.

struct PlannedFile {
    std::wstring source;
    std::wstring target;
    uint64_t size = 0;
};

struct CopyPlan {
    std::vector<PlannedFile> files;
    // Folders that do not exist yet, each after its parent.
    std::vector<std::wstring> missingFolders;
    // One line each (UTF-8); the copy must not start while there are any.
    std::vector<std::string> problems;
};

// Paths are UTF-8; relative paths end in a backslash for folders. A file
// named twice (a folder and a file inside it) is copied once.
CopyPlan PlanCopy(const std::string& sourceRoot, const std::string& destination, const std::vector<std::string>& paths);

// Adds a problem for each file system that has less free space than its new
// files need. Replaced files count in full: the old file stays until its
// replacement is complete.
void CheckFreeSpace(CopyPlan& plan);

// UTF-8 (the program's code page) to and from the wide text of the system.
std::wstring WidePath(const std::string& path);
std::string NarrowPath(const std::wstring& path);
