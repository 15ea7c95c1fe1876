#pragma once
#include <cstdint>
#include <string>

#include "engine/diff_errors.h"
#include "engine/engine_memory.h"
#include "engine/mapped_bytes.h"

// A file's bytes, read whole into memory or mapped there.
struct FileText {
    EngineArray<char> bytes;  // the bytes as read, unless mapped
    MappedBytes mapped;       // the file mapped, when that was asked for and possible
    uint32_t size = 0;
    bool missing = false;    // the file does not exist
    std::string whyMissing;  // the system's words for it, when missing

    const char* data() const { return mapped ? mapped.data() : bytes.get(); }
};

// Thrown by ReadFileText for a file that exists but cannot be read whole.
struct FileReadError {
    DiffErrors::Type code;  // *FileUnreadable or *FileNoInfo of the file's side
    std::string reason;     // the system's reason, e.g. "Permission denied"
};

// Which file of a comparison could not be read, and why.
struct FileReadFailure {
    int side = -1;       // 0 or 1; -1 while no file failed
    std::string reason;  // the system's reason
};

// Reads a file for comparison. A negative tab width reads it as it is; a
// width of 0 or more expands tabs on the way. side (0 or 1) picks the
// per-file error codes. A file that does not exist comes back marked
// missing; one that exists but cannot be read throws FileReadError, and one
// too large for memory throws DiffErrors::OutOfMemory.
// mayMap: a file read as it is may be mapped rather than copied, for a
// comparison that ends before anyone could want to change the file.
FileText ReadFileText(const char* path, int tabWidth, int side, bool mayMap = false);

// The text with its tabs expanded to stops every tabWidth columns (none
// when 0). The expanded size is worked out before anything is allocated:
// one that cannot be held throws DiffErrors::OutOfMemory.
FileText ExpandTabs(const FileText& raw, uint32_t tabWidth);
