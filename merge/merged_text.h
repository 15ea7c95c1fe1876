#pragma once
#include <cstddef>
#include <functional>
#include <string>

#include "merge/line_ending_choice.h"
#include "merge/merge_selection.h"

class DiffResults;

// Hands each line of the merged file, in order, to `line` as its stored bytes
// (terminator included): block by block, the first file's lines of the block
// when side 0 is taken, then the second file's when side 1 is taken. Blocks
// the selection does not cover are left out.
void ForEachMergedLine(const DiffResults& results, const MergeSelection& selection,
                       const std::function<void(const char* text, size_t length)>& line);

// The whole merged file as it is written with the line-ending choice.
std::string ComposeMergedText(const DiffResults& results, const MergeSelection& selection, LineEndingChoice choice);
