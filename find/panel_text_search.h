#pragma once
#include <cstdint>
#include <functional>
#include <string_view>

// How a file panel searches its lines: line by line in each line's visible
// bytes (terminators excluded), forward from the caret or backward from the
// anchor, then once more over the whole file. Window-free, so that the rules
// are tested on plain strings.
namespace panel_search {

// The lines a panel shows, as the search sees them.
class SearchableLines {
public:
    virtual ~SearchableLines() = default;
    virtual int32_t LineCount() const = 0;
    // The line's bytes without its terminator.
    virtual std::string_view VisibleText(int32_t line) const = 0;
};

struct SearchOptions {
    bool matchCase = false;
    // Only the byte after a match is tested: it must not be a letter or digit.
    bool wholeWord = false;
};

enum class SearchDirection { Forward, Backward };

enum class SearchOutcome {
    NotFound,
    FoundInFirstPass,   // "The search text was found"
    FoundInSecondPass,  // "Passed the end of the file"
};

struct SearchResult {
    SearchOutcome outcome = SearchOutcome::NotFound;
    int32_t line = 0;
    int32_t column = 0;  // byte offset of the match in the line
    bool Found() const { return outcome != SearchOutcome::NotFound; }
};

// The text occurs at `position` of `line` under the options.
bool MatchesAt(std::string_view line, size_t position, std::string_view text, const SearchOptions& options);

// Forward from (line, column): the caret. Backward from (line, column): the
// anchor, trying positions before it. When the first pass finds nothing,
// `betweenPasses` runs (the panel flashes) and the whole file is searched
// once from its start (forward) or its end (backward).
SearchResult SearchLines(const SearchableLines& lines, std::string_view text, const SearchOptions& options,
                         SearchDirection direction, int32_t line, int32_t column,
                         const std::function<void()>& betweenPasses = nullptr);

// The status bar message for an outcome.
const char* OutcomeMessage(SearchOutcome outcome);

}  // namespace panel_search
