#pragma once
#include <cstdint>

// What is known of one entry on disk.
struct EntryInfo {
    bool found = false;
    bool isFolder = false;
    uint64_t size = 0;
    uint64_t time = 0;  // FILETIME value: last-write time, or creation time when that is zero
};
