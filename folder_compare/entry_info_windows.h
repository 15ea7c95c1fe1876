#pragma once
#include <windows.h>

#include "folder_compare/entry_info.h"

// What a search result (WIN32_FIND_DATAA) or an entry's attributes
// (WIN32_FILE_ATTRIBUTE_DATA) tell of an entry found on disk.
template <class FoundData>
EntryInfo EntryInfoOf(const FoundData& found)
{
    const auto timeValue = [](const FILETIME& time) {
        return (uint64_t(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    };
    EntryInfo info;
    info.found = true;
    info.isFolder = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    const uint64_t written = timeValue(found.ftLastWriteTime);
    info.time = written != 0 ? written : timeValue(found.ftCreationTime);
    info.size = info.isFolder ? 0 : (uint64_t(found.nFileSizeHigh) << 32) | found.nFileSizeLow;
    return info;
}
