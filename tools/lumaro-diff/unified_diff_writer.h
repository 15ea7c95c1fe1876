#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/diff_block.h"
#include "tools/lumaro-diff/hunk_builder.h"
#include "tools/lumaro-diff/line_table.h"
#include "tools/lumaro-diff/output_buffer.h"

// A line of one side: side 0 is the first file.
struct LinePlace {
    int side;
    uint32_t line;
};

// 'patch' splits lines at LF only, so a line that ends in a lone CR or in
// LF CR cannot be written into a hunk, and one before a hunk shifts its line
// numbers. Finds the first such line within or before the hunks.
bool FindLineEndPatchCannotCarry(const std::vector<Hunk>& hunks, const LineTable& first, const LineTable& second,
                                 LinePlace* found);

// A file name for a "---" or "+++" header: as given, unless it holds
// control characters or starts with a double quote; then it is written as
// a C-style quoted string.
std::string HeaderName(const std::string& path);

// A file's modification time for a header, in UTC as GNU diff writes it
// with TZ=UTC: "2026-01-01 12:00:00.000000000 +0000".
std::string HeaderTime(int64_t seconds, int32_t nanoseconds);

// Writes the headers and hunks. Each header name ends with a tab and the
// file's time (when given), so that 'patch' reads a name with spaces whole.
// Context lines come from the first table; a line without terminator is
// followed by "\ No newline at end of file".
void WriteUnifiedDiff(OutputBuffer& out, const std::string& firstName, const std::string& secondName,
                      const std::string& firstTime, const std::string& secondTime, const std::vector<Hunk>& hunks,
                      const std::vector<DiffBlock>& changes, const LineTable& first, const LineTable& second);
