#include "tools/lumaro-diff/line_table.h"

#include <cstdio>
#include <memory>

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

TextLines::TextLines(std::vector<char> text) : text_(std::move(text))
{
    const char* const begin = text_.data();
    const char* const end = begin + text_.size();
    for (const char* p = begin; p < end;) {
        starts_.push_back(static_cast<size_t>(p - begin));
        const char* contentEnd = line_splitter::FindLineEnd(p, end);
        p = contentEnd + line_splitter::TerminatorLength(contentEnd, end);
    }
    starts_.push_back(text_.size());
}

bool ReadWholeFile(const std::string& path, std::vector<char>* bytes)
{
    struct Closer {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::unique_ptr<std::FILE, Closer> file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return false;
    bytes->clear();
    constexpr size_t kPiece = size_t{1} << 20;
    for (;;) {
        const size_t had = bytes->size();
        bytes->resize(had + kPiece);
        const size_t got = std::fread(bytes->data() + had, 1, kPiece, file.get());
        bytes->resize(had + got);
        if (got < kPiece)
            break;
    }
    return !std::ferror(file.get());
}
