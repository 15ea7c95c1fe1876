#pragma once
#include <cstddef>
#include <string>

// How the lines of a merged file end when it is written. The numbers are
// those the save dialog and the settings use.
enum LineEndingChoice : int {
    kLineEndCrLf = 0,     // every line ends with CR LF
    kLineEndLf = 1,       // every line ends with LF
    kLineEndPreserve = 2  // every line keeps its own bytes, terminator included
};

// Appends one line (its bytes as stored, terminator included) to out as the
// choice asks. With CR LF or LF a last line without terminator gains one.
void AppendMergedLine(const char* text, size_t length, LineEndingChoice choice, std::string& out);
