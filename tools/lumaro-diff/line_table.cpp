/*
 * Gives the unified writer two line sources. ResultLines reads one side from the engine's results,
 * and TextLines records each line's start offset so that Line(i) spans starts_[i] to starts_[i+1],
 * terminator included.
 */
#include "tools/lumaro-diff/line_table.h"

#include "engine/diff_results.h"
#include "engine/line_splitter.h"

uint32_t ResultLines::Count() const
{
    return results_.GetLineCount(side_);
}

LineText ResultLines::Line(uint32_t index) const
{
    return LineText{results_.GetLineText(side_, index), results_.GetLineLength(side_, index)};
}

TextLines::TextLines(const char* text, size_t size) : text_(text)
{
    const char* const end = text + size;
    for (const char* p = text; p < end;) {
        starts_.push_back(static_cast<size_t>(p - text));
        const char* contentEnd = line_splitter::FindLineEnd(p, end);
        p = contentEnd + line_splitter::TerminatorLength(contentEnd, end);
    }
    starts_.push_back(size);
}
