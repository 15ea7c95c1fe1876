#pragma once
#include <cstddef>

#include "tools/lumaro-diff/output_buffer.h"

class DiffResults;

// The --chars listing: for each difference block of a byte comparison, its
// block line, then -"..." with the bytes of the first text and +"..." with
// those of the second (each only when the block has bytes on that side).
void WriteByteRuns(OutputBuffer& out, const DiffResults& results);

// Appends bytes as a C-style string body: printable ASCII as is except
// backslash and double quote; \n \r \t \\ \" and \xHH for the rest.
void AppendEscapedBytes(OutputBuffer& out, const char* bytes, size_t size);
