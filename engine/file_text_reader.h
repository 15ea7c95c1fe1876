#pragma once
#include <cstdint>

#include "engine/diff_errors.h"
#include "engine/engine_memory.h"

// A file's bytes, read whole into memory.
struct FileText {
    EngineArray<char> bytes;
    uint32_t size = 0;
    bool missing = false;  // the file could not be opened
};

// Reads a file for comparison. A negative tab width reads it as it is; a
// width of 0 or more expands tabs on the way. side (0 or 1) picks the
// per-file error codes. A file that cannot be opened comes back marked
// missing; other failures throw OutOfMemory, *FileUnreadable or *FileNoInfo.
FileText ReadFileText(const char* path, int tabWidth, int side);
