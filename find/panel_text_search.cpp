/*
 * Searches a panel's lines in two passes. SearchLines settles the start point, SearchPass walks
 * the lines in the chosen direction, ScanLine tries each candidate position of one line, and
 * MatchesAt compares bytes under the case and whole-word options. If the first pass from the caret
 * or anchor fails, the callback runs and a second pass covers the whole file from its start or
 * end. The outcome therefore tells whether the search wrapped.
 */
#include "find/panel_text_search.h"

#include <algorithm>

namespace panel_search {

namespace {

// The C library's default locale: only ASCII letters and digits count, and
// only A-Z and a-z fold, whatever the bytes above 127 mean in the file.
bool IsAsciiLetterOrDigit(unsigned char byte)
{
    return (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
}

unsigned char FoldAscii(unsigned char byte)
{
    return byte >= 'A' && byte <= 'Z' ? static_cast<unsigned char>(byte - 'A' + 'a') : byte;
}

// The highest position at which the text still lies within the line; -1
// when the line is shorter than the text.
int64_t LastPosition(std::string_view line, std::string_view text)
{
    // Example: a 10-byte line and a 3-byte text give 7; a text longer than the line gives a
    // negative value, so neither scan direction tries any position.
    return static_cast<int64_t>(line.size()) - static_cast<int64_t>(text.size());
}

// Positions from..to of one line, upward or downward; the match's position or -1.
int64_t ScanLine(std::string_view line, std::string_view text, const SearchOptions& options, int64_t from, int64_t to,
                 bool upward)
{
    // Going up, a negative from starts at 0 and the scan stops at the last fitting position.
    if (upward) {
        for (int64_t p = std::max<int64_t>(from, 0); p <= to; ++p)
            if (MatchesAt(line, static_cast<size_t>(p), text, options))
                return p;
    } else {
        // Going down, a start past the last fitting position is pulled back to it, so a start near
        // the line end still tries every position that fits.
        for (int64_t p = std::min(from, to); p >= 0; --p)
            if (MatchesAt(line, static_cast<size_t>(p), text, options))
                return p;
    }
    return -1;
}

bool SearchPass(const SearchableLines& lines, std::string_view text, const SearchOptions& options,
                SearchDirection direction, int32_t startLine, int64_t startPosition, SearchResult& found)
{
    const int32_t count = lines.LineCount();
    const bool forward = direction == SearchDirection::Forward;
    for (int32_t line = startLine; forward ? line < count : line >= 0; line += forward ? 1 : -1) {
        const std::string_view visible = lines.VisibleText(line);
        const int64_t last = LastPosition(visible, text);
        int64_t from = forward ? 0 : last;
        if (line == startLine)
            from = startPosition;
        const int64_t p = ScanLine(visible, text, options, from, last, forward);
        if (p >= 0) {
            found.line = line;
            found.column = static_cast<int32_t>(p);
            return true;
        }
    }
    return false;
}

}  // namespace

bool MatchesAt(std::string_view line, size_t position, std::string_view text, const SearchOptions& options)
{
    // A position past the end, or too little room after it, fails at once; an empty text passes
    // the byte loop at any position up to the line's size.
    if (position > line.size() || line.size() - position < text.size())
        return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto a = static_cast<unsigned char>(line[position + i]);
        const auto b = static_cast<unsigned char>(text[i]);
        // Without match case only A-Z fold, so bytes above 127 must be equal.
        if (options.matchCase ? a != b : FoldAscii(a) != FoldAscii(b))
            return false;
    }
    const size_t end = position + text.size();
    // Only the byte after the match is tested. Searching "cat" in "concat x" matches at 3 because
    // a space follows, while in "cats" the 's' rejects it.
    return !options.wholeWord || end == line.size() || !IsAsciiLetterOrDigit(static_cast<unsigned char>(line[end]));
}

SearchResult SearchLines(const SearchableLines& lines, std::string_view text, const SearchOptions& options,
                         SearchDirection direction, int32_t line, int32_t column,
                         const std::function<void()>& betweenPasses)
{
    SearchResult result;
    const int32_t count = lines.LineCount();
    // No lines returns NotFound without calling betweenPasses.
    if (count <= 0)
        return result;
    const bool forward = direction == SearchDirection::Forward;
    int32_t startLine = line;
    // Backward starts one byte before the anchor, so a match at the anchor itself is skipped.
    // Anchor column 5 tries 4 down to 0; anchor column 0 gives -1 and moves straight to the
    // previous line.
    int64_t startPosition = forward ? column : static_cast<int64_t>(column) - 1;
    // A forward start on a line outside 0..count-1 begins at the top of the file.
    if (forward && (line < 0 || line >= count)) {
        startLine = 0;
        startPosition = 0;
    } else if (!forward && (line < 0 || line >= count)) {
        // Before the first line (or, which no caret can reach, past the
        // last): the first pass covers the whole file from its end.
        startLine = count - 1;
        startPosition = LastPosition(lines.VisibleText(startLine), text);
    }
    if (SearchPass(lines, text, options, direction, startLine, startPosition, result)) {
        result.outcome = SearchOutcome::FoundInFirstPass;
        return result;
    }
    // The second pass repeats the lines the first already covered, so a match it finds means the
    // search passed the file's end or start.
    if (betweenPasses)
        betweenPasses();
    const int32_t wholeStart = forward ? 0 : count - 1;
    const int64_t wholePosition = forward ? 0 : LastPosition(lines.VisibleText(wholeStart), text);
    if (SearchPass(lines, text, options, direction, wholeStart, wholePosition, result))
        result.outcome = SearchOutcome::FoundInSecondPass;
    return result;
}

// Every outcome other than the two found ones, NotFound included, gives the not-found text.
const char* OutcomeMessage(SearchOutcome outcome)
{
    switch (outcome) {
    case SearchOutcome::FoundInFirstPass: return "The search text was found";
    case SearchOutcome::FoundInSecondPass: return "Passed the end of the file";
    default: return "The search text was not found";
    }
}

}  // namespace panel_search
