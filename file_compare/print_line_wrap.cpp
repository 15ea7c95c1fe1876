#include "file_compare/print_line_wrap.h"

#include <cctype>

namespace {

bool IsSpace(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

uint32_t SkipSpaces(const std::string& text, uint32_t from)
{
    while (from < text.size() && IsSpace(text[from]))
        ++from;
    return from;
}

// Where the piece that starts at `start` and fills the column up to
// `fitEnd` lets the next one begin, breaking after a space.
uint32_t NextWordPiece(const std::string& text, uint32_t start, uint32_t fitEnd)
{
    uint32_t space = fitEnd;
    while (space > start && !IsSpace(text[space]))
        --space;
    if (space > start) {
        bool onlySpacesBefore = true;
        for (uint32_t i = start; i < space && onlySpacesBefore; ++i)
            onlySpacesBefore = IsSpace(text[i]);
        const uint32_t next = SkipSpaces(text, space + 1);
        return (next >= text.size() || onlySpacesBefore) ? fitEnd : next;
    }
    // A word longer than the column runs on to its end (cut at the column
    // edge when drawn); without a later space it is broken where it stops
    // fitting.
    uint32_t wordEnd = fitEnd;
    while (wordEnd < text.size() && !IsSpace(text[wordEnd]))
        ++wordEnd;
    if (wordEnd >= text.size())
        return fitEnd;
    return SkipSpaces(text, wordEnd);
}

}  // namespace

std::vector<uint32_t> WrapPrintLine(const std::string& text, int wrapSetting, const PrintTextFit& fit)
{
    std::vector<uint32_t> starts{0};
    if (!(wrapSetting & kPrintWrapLines))
        return starts;
    const auto length = static_cast<uint32_t>(text.size());
    uint32_t start = 0;
    while (start < length) {
        const int fits = fit(text, start);
        if (fits < 0 || static_cast<uint32_t>(fits) >= length - start)
            break;
        const uint32_t fitEnd = start + (fits > 0 ? static_cast<uint32_t>(fits) : 1);
        if (fitEnd >= length)
            break;
        const uint32_t next = (wrapSetting & kPrintWrapByCharacter) ? fitEnd : NextWordPiece(text, start, fitEnd);
        if (next >= length)
            break;  // only spaces were left
        starts.push_back(next);
        start = next;
    }
    return starts;
}
