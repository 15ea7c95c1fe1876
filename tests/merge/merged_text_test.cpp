#include "merge/merged_text.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/diff_constants.h"
#include "tests/merge/merge_test_texts.h"

namespace {

MergeSelection Selection(std::vector<uint8_t> first, std::vector<uint8_t> second)
{
    MergeSelection selection;
    selection.sides[0] = std::move(first);
    selection.sides[1] = std::move(second);
    return selection;
}

// Blocks: unchanged "a"; changed "b" "c" against "B"; unchanged "d";
// inserted "E"; unchanged "f" (no terminator on either side).
const ComparedTexts& Small()
{
    static const ComparedTexts texts("a\nb\r\nc\nd\nf", "a\nB\nd\nE\r\nf");
    return texts;
}

struct ComposeCase {
    const char* name;
    std::vector<uint8_t> first;
    std::vector<uint8_t> second;
    LineEndingChoice choice;
    const char* merged;
};

void PrintTo(const ComposeCase& c, std::ostream* out)
{
    *out << c.name;
}

class ComposeMergedTextTest : public ::testing::TestWithParam<ComposeCase> {};

TEST_P(ComposeMergedTextTest, TakesTheTickedLinesInBlockOrder)
{
    const ComposeCase& c = GetParam();
    ASSERT_EQ(Small().results->GetBlockCount(), 5u);
    EXPECT_EQ(ComposeMergedText(*Small().results, Selection(c.first, c.second), c.choice), c.merged);
}

INSTANTIATE_TEST_SUITE_P(
    Selections, ComposeMergedTextTest,
    ::testing::Values(
        ComposeCase{"DefaultIsTheFirstFile", {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, kLineEndPreserve, "a\nb\r\nc\nd\nf"},
        ComposeCase{
            "EverySecondIsTheSecondFile", {0, 0, 0, 0, 0}, {1, 1, 1, 1, 1}, kLineEndPreserve, "a\nB\nd\nE\r\nf"},
        // Both sides of a block: the first file's lines come first.
        ComposeCase{
            "BothSidesFirstThenSecond", {1, 1, 1, 0, 1}, {0, 1, 0, 1, 0}, kLineEndPreserve, "a\nb\r\nc\nB\nd\nE\r\nf"},
        ComposeCase{"NeitherSideLeavesTheBlockOut", {1, 0, 1, 0, 1}, {0, 0, 0, 0, 0}, kLineEndPreserve, "a\nd\nf"},
        // With a chosen terminator every line ends with it, the last included.
        ComposeCase{"LfEverywhere", {1, 1, 1, 1, 1}, {0, 0, 0, 1, 0}, kLineEndLf, "a\nb\nc\nd\nE\nf\n"},
        ComposeCase{"CrLfEverywhere", {1, 0, 1, 0, 1}, {0, 1, 0, 0, 0}, kLineEndCrLf, "a\r\nB\r\nd\r\nf\r\n"},
        // A selection shorter than the results (not yet sized) takes nothing
        // from the blocks it does not cover.
        ComposeCase{"ShortSelection", {1, 1}, {}, kLineEndPreserve, "a\nb\r\nc\n"}),
    [](const ::testing::TestParamInfo<ComposeCase>& info) { return std::string(info.param.name); });

// Real pairs: earlier and later revisions of sources of this program, and a
// pair that mixes CR LF, LF, LF CR and CR line ends. Saved with Preserve,
// either side everywhere gives back that file byte for byte, and taking the
// first file's lines for one difference block only gives the second file
// with that block's lines put back: a wrong block boundary shows in one of
// them.
class RealPairTest : public ::testing::TestWithParam<const char*> {};

// The lines of a text with their terminators (CR LF, LF CR, CR, LF).
std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        if (i + 1 < text.size() && (text[i + 1] == '\r' || text[i + 1] == '\n') && text[i + 1] != text[i])
            ++i;
        lines.push_back(text.substr(start, i + 1 - start));
        start = i + 1;
    }
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

std::string Join(const std::vector<std::string>& lines, size_t from, size_t to)
{
    std::string text;
    for (size_t i = from; i < to; ++i)
        text += lines[i];
    return text;
}

TEST_P(RealPairTest, WholeSidesAndOneBlockPutBack)
{
    const std::string name = GetParam();
    const ComparedTexts texts(ReadFixture(name + "_old" + (name == "mixed_lines" ? ".txt" : ".cpp.txt")),
                              ReadFixture(name + "_new" + (name == "mixed_lines" ? ".txt" : ".cpp.txt")));
    ASSERT_FALSE(texts.first.empty());
    const DiffResults& results = *texts.results;
    const size_t blockCount = results.GetBlockCount();
    ASSERT_GT(blockCount, 2u);

    MergeSelection selection;
    ResetMergeSelection(selection, blockCount, false);
    EXPECT_EQ(ComposeMergedText(results, selection, kLineEndPreserve), texts.first);
    ResetMergeSelection(selection, blockCount, true);
    EXPECT_EQ(ComposeMergedText(results, selection, kLineEndPreserve), texts.second);

    const std::vector<std::string> firstLines = SplitLines(texts.first);
    const std::vector<std::string> secondLines = SplitLines(texts.second);
    int differences = 0;
    for (size_t k = 0; k < blockCount; ++k) {
        const DiffBlock& block = results.GetBlocks()[k];
        const bool unchanged =
            block.firstCount > 0 && results.GetLineState(0, block.firstStart) == DiffConstants::Unchanged;
        if (unchanged)
            continue;
        ++differences;
        ResetMergeSelection(selection, blockCount, true);
        selection.sides[0][k] = 1;
        selection.sides[1][k] = 0;
        const std::string expected = Join(secondLines, 0, block.secondStart) +
                                     Join(firstLines, block.firstStart, block.firstStart + block.firstCount) +
                                     Join(secondLines, block.secondStart + block.secondCount, secondLines.size());
        EXPECT_EQ(ComposeMergedText(results, selection, kLineEndPreserve), expected) << "block " << k;
    }
    EXPECT_GT(differences, 1);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, RealPairTest, ::testing::Values("merge_boxes", "path_names", "mixed_lines"));

// The mixed pair by hand: its blocks are unchanged alpha beta; changed
// Gamma/gamma; unchanged delta; inserted "inserted"; unchanged epsilon zeta;
// changed eta/ETA. Taking the second file's gamma and the first file's eta
// keeps every line's own terminator, the last line's missing one included.
TEST(RealPairByHandTest, MixedLineEndsKeepTheirTerminators)
{
    const ComparedTexts texts(ReadFixture("mixed_lines_old.txt"), ReadFixture("mixed_lines_new.txt"));
    const DiffResults& results = *texts.results;
    ASSERT_EQ(results.GetBlockCount(), 6u);
    const MergeSelection selection = Selection({1, 0, 1, 0, 1, 1}, {0, 1, 0, 0, 0, 0});
    EXPECT_EQ(ComposeMergedText(results, selection, kLineEndPreserve),
              "alpha\r\nbeta\ngamma\ndelta\n\repsilon\rzeta\r\neta");
    EXPECT_EQ(ComposeMergedText(results, selection, kLineEndLf), "alpha\nbeta\ngamma\ndelta\nepsilon\nzeta\neta\n");
}

}  // namespace
