// The search rules of a file panel, on plain strings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "find/panel_text_search.h"

using panel_search::SearchDirection;
using panel_search::SearchOptions;
using panel_search::SearchOutcome;

namespace {

// Serves the search a fixed list of lines; at() throws on an index outside the vector, so a read
// beyond LineCount fails the test instead of reading past the end.
class StringLines : public panel_search::SearchableLines {
public:
    explicit StringLines(std::vector<std::string> lines) : lines_(std::move(lines)) {}
    int32_t LineCount() const override { return static_cast<int32_t>(lines_.size()); }
    std::string_view VisibleText(int32_t line) const override { return lines_.at(static_cast<size_t>(line)); }

private:
    std::vector<std::string> lines_;
};

constexpr SearchDirection kForward = SearchDirection::Forward;
constexpr SearchDirection kBackward = SearchDirection::Backward;
constexpr SearchOutcome kFirst = SearchOutcome::FoundInFirstPass;
constexpr SearchOutcome kSecond = SearchOutcome::FoundInSecondPass;
constexpr SearchOutcome kNone = SearchOutcome::NotFound;

// One search and what it should give; foundLine and foundColumn are checked only when the outcome
// is not NotFound.
struct SearchCase {
    const char* name;
    std::vector<std::string> lines;
    std::string text;
    SearchOptions options;
    SearchDirection direction;
    int32_t line, column;  // the caret (forward) or the anchor (backward)
    SearchOutcome outcome;
    int32_t foundLine, foundColumn;
};

class PanelTextSearch : public testing::TestWithParam<SearchCase> {};

TEST_P(PanelTextSearch, FindsTheExpectedPlaceInTheExpectedPass)
{
    const SearchCase& c = GetParam();
    StringLines lines(c.lines);
    // Counts calls of the callback the search receives between its passes.
    int flashes = 0;
    const panel_search::SearchResult result =
        panel_search::SearchLines(lines, c.text, c.options, c.direction, c.line, c.column, [&] { ++flashes; });
    EXPECT_EQ(result.outcome, c.outcome);
    // No flash is expected when the first pass finds the text or when there are no lines; every
    // other case, a failed search over non-empty lines included, expects exactly one.
    EXPECT_EQ(flashes, c.outcome == kFirst || c.lines.empty() ? 0 : 1) << "the panel flashes once between the passes";
    if (c.outcome != kNone) {
        EXPECT_EQ(result.line, c.foundLine);
        EXPECT_EQ(result.column, c.foundColumn);
    }
}

// Five lines, the fourth empty; "alpha" lies at (0, 0), (1, 6) and (2, 7), "Alpha" at (2, 0) and
// "beta" at (0, 6) and (4, 0).
const std::vector<std::string> kText = {"alpha beta", "gamma alpha", "Alpha7 alpha", "", "beta"};

// Worked examples: forward from (0, 1) skips the match at (0, 0) and finds (1, 6); forward from
// (2, 8), inside the last match, wraps to (0, 0) in the second pass; a caret line of 99 or -1
// starts the first pass at the top and finds "beta" at (0, 6); backward from (2, 7) excludes the
// match starting there and finds "Alpha" at (2, 0), while whole word rejects it because a 7
// follows and falls back to (1, 6); an anchor line outside the file finds the file's last match,
// (2, 7).
INSTANTIATE_TEST_SUITE_P(
    Cases, PanelTextSearch,
    testing::Values(
        // Forward from the caret: the caret column itself is tried first.
        SearchCase{"ForwardAtCaret", kText, "alpha", {}, kForward, 0, 0, kFirst, 0, 0},
        SearchCase{"ForwardPastCaret", kText, "alpha", {}, kForward, 0, 1, kFirst, 1, 6},
        SearchCase{"ForwardAtLineEnd", kText, "alpha", {true, false}, kForward, 1, 0, kFirst, 1, 6},
        SearchCase{"ForwardWholeLine", {"x", "beta", "y"}, "beta", {}, kForward, 0, 1, kFirst, 1, 0},
        // F3 after a find: the caret at the match's end goes on after it.
        SearchCase{"ForwardFromMatchEnd", kText, "alpha", {}, kForward, 1, 11, kFirst, 2, 0},
        // Without match case only A-Z and a-z fold.
        SearchCase{"MatchCaseSkipsOtherCase", kText, "alpha", {true, false}, kForward, 2, 0, kFirst, 2, 7},
        SearchCase{
            "CaseFoldsAsciiOnly", {"\xC3\x84pfel", "\xC3\xA4pfel"}, "\xC3\xA4PFEL", {}, kForward, 0, 0, kFirst, 1, 0},
        // Whole word tests only the byte after the match.
        SearchCase{"WholeWordSkipsDigitAfter", kText, "alpha", {false, true}, kForward, 2, 0, kFirst, 2, 7},
        SearchCase{"WholeWordLetterBefore", {"xalpha.", "alpha"}, "alpha", {false, true}, kForward, 0, 0, kFirst, 0, 1},
        SearchCase{"WholeWordLetterAfter", {"alphabet", "alphas"}, "alpha", {false, true}, kForward, 0, 0, kNone, 0, 0},
        SearchCase{"WholeWordHighByteAfter", {"alpha\xC3\xA9"}, "alpha", {false, true}, kForward, 0, 0, kFirst, 0, 0},
        // Passing the end: the second pass starts at the top, after the flash.
        SearchCase{"ForwardWrapsFromInsideLastMatch", kText, "alpha", {}, kForward, 2, 8, kSecond, 0, 0},
        SearchCase{"ForwardNotFound", kText, "delta", {}, kForward, 0, 0, kNone, 0, 0},
        SearchCase{"LinesShorterThanText", {"ab", "", "abc"}, "abcd", {}, kForward, 0, 0, kNone, 0, 0},
        SearchCase{"CaretBeyondVisibleLength", {"abc abc", "x"}, "abc", {}, kForward, 0, 9, kSecond, 0, 0},
        SearchCase{"CaretLineOutsideFile", kText, "beta", {}, kForward, 99, 3, kFirst, 0, 6},
        SearchCase{"CaretLineNegative", kText, "beta", {}, kForward, -1, 3, kFirst, 0, 6},
        SearchCase{"EmptyTextMatchesAtCaret", kText, "", {}, kForward, 1, 4, kFirst, 1, 4},
        SearchCase{"NoLines", {}, "alpha", {}, kForward, 0, 0, kNone, 0, 0},
        // Backward from the anchor: positions before it, downward.
        SearchCase{"BackwardFromMatchStartSkipsIt", kText, "alpha", {}, kBackward, 2, 7, kFirst, 2, 0},
        SearchCase{"BackwardFromOnePastMatchStart", kText, "alpha", {}, kBackward, 1, 7, kFirst, 1, 6},
        SearchCase{"BackwardCappedAtVisibleLength", kText, "alpha", {}, kBackward, 1, 50, kFirst, 1, 6},
        SearchCase{"BackwardWholeLine", {"x", "beta", "y"}, "beta", {}, kBackward, 2, 0, kFirst, 1, 0},
        SearchCase{"BackwardWrapsToLastLine", kText, "beta", {}, kBackward, 0, 6, kSecond, 4, 0},
        SearchCase{"BackwardWholeWord", kText, "alpha", {false, true}, kBackward, 2, 7, kFirst, 1, 6},
        SearchCase{"BackwardNotFound", kText, "delta", {}, kBackward, 4, 4, kNone, 0, 0},
        SearchCase{"AnchorBeforeFirstLine", kText, "alpha", {}, kBackward, -1, 0, kFirst, 2, 7},
        SearchCase{"AnchorAfterLastLine", kText, "alpha", {}, kBackward, 99, 0, kFirst, 2, 7}),
    [](const testing::TestParamInfo<SearchCase>& info) { return std::string(info.param.name); });

// Each outcome has its own status text, including the second pass, which reports wrapping past the
// end.
TEST(PanelTextSearch, OutcomesHaveTheirStatusTexts)
{
    EXPECT_STREQ(panel_search::OutcomeMessage(kFirst), "The search text was found");
    EXPECT_STREQ(panel_search::OutcomeMessage(kSecond), "Passed the end of the file");
    EXPECT_STREQ(panel_search::OutcomeMessage(kNone), "The search text was not found");
}

}  // namespace
