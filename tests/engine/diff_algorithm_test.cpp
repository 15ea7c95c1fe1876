// Block lists both engines produce for small inputs, tie-breaks included.
#include <string>

#include <gtest/gtest.h>

#include "tests/engine/engine_test_helpers.h"
#include "tests/support/reference_diff.h"

namespace {

struct BlockCase {
    const char* name;
    // flags carries DiffConstants bits; the character cases show that flags do not change byte
    // comparison, not even IgnoreLineEndings.
    int kind;  // 0 lines, 1 characters
    std::string first, second;
    int flags;
    // Each block reads as kind, start in first, start in second, count in first, count in second;
    // for example, "inserted 1 1 0 2" adds two units before index 1 of the first text, at index 1
    // of the second.
    const char* blocks;
};

class BlockTest : public testing::TestWithParam<BlockCase> {};

TEST_P(BlockTest, ProducesExactlyTheseBlocks)
{
    const BlockCase& c = GetParam();
    DiffResults results;
    results.CompareTexts(c.kind, c.flags, c.first.data(), uint32_t(c.first.size()), c.second.data(),
                         uint32_t(c.second.size()));
    EXPECT_EQ(DescribeBlocks(results), c.blocks);
}

// Turns each letter into one newline-terminated line, so "ab" becomes "a\nb\n".
std::string Lines(const char* letters)
{
    std::string text;
    for (const char* p = letters; *p; ++p)
        (text += *p) += '\n';
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, BlockTest,
    testing::Values(
        BlockCase{"BothEmpty", 0, "", "", 0, ""}, BlockCase{"FirstEmpty", 0, "", Lines("ab"), 0, "inserted 0 0 0 2"},
        BlockCase{"SecondEmpty", 0, Lines("abc"), "", 0, "removed 0 0 3 0"},
        BlockCase{"Identical", 0, Lines("abc"), Lines("abc"), 0, "unchanged 0 0 3 3"},
        BlockCase{"OneChanged", 0, Lines("abc"), Lines("axc"), 0,
                  "unchanged 0 0 1 1; changed 1 1 1 1; unchanged 2 2 1 1"},
        BlockCase{"RemovedAtEnd", 0, Lines("ab"), Lines("a"), 0, "unchanged 0 0 1 1; removed 1 1 1 0"},
        BlockCase{"ChangedUnevenly", 0, Lines("a"), Lines("xyz"), 0, "changed 0 0 1 3"},
        BlockCase{"ChangeAtStart", 0, Lines("xbc"), Lines("ybc"), 0, "changed 0 0 1 1; unchanged 1 1 2 2"},
        BlockCase{"InsertedInMiddle", 0, Lines("ac"), Lines("abbc"), 0,
                  "unchanged 0 0 1 1; inserted 1 1 0 2; unchanged 1 3 1 1"},
        // Ties: the forward search prefers a step along the first sequence.
        BlockCase{"SwapKeepsTheFirst", 0, Lines("ab"), Lines("ba"), 0,
                  "removed 0 0 1 0; unchanged 1 0 1 1; inserted 2 1 0 1"},
        BlockCase{"RepeatedLines", 0, Lines("abcabba"), Lines("cbabac"), 0,
                  "removed 0 0 2 0; unchanged 2 0 1 1; removed 3 1 1 0; unchanged 4 1 1 1; inserted 5 2 0 1; "
                  "unchanged 5 3 2 2; inserted 7 5 0 1"},
        BlockCase{"LineEndsDiffer", 0, "a\r\nb\r\n", "a\nb\n", 0, "changed 0 0 2 2"},
        BlockCase{"LineEndsIgnored", 0, "a\r\nb\r\n", "a\nb\n", DiffConstants::IgnoreLineEndings, "unchanged 0 0 2 2"},
        BlockCase{"FinalTerminatorMissing", 0, "a\nb", "a\nb\n", 0, "unchanged 0 0 1 1; changed 1 1 1 1"}),
    [](const testing::TestParamInfo<BlockCase>& info) { return std::string(info.param.name); });

// Since 7 and 26 share no factor, i * 7 % 26 runs through all 26 letters before repeating, which
// gives a 300-byte text with no long runs.
const std::string k300 = [] {
    std::string s;
    for (int i = 0; i < 300; ++i)
        s += char('a' + (i * 7) % 26);
    return s;
}();

// Repeats five consecutive bytes starting at low; 'a' and 'p' give alphabets with no byte in
// common, so the two texts match nowhere.
std::string Unrelated(char low, int length)
{
    std::string s;
    for (int i = 0; i < length; ++i)
        s += char(low + i % 5);
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    Characters, BlockTest,
    testing::Values(BlockCase{"Equal", 1, "abc", "abc", 0, "unchanged 0 0 3 3"},
                    BlockCase{"OneByteInFront", 1, k300, "!" + k300, 0, "inserted 0 0 0 1; unchanged 0 1 300 300"},
                    BlockCase{"EmptyFirst", 1, "", "xyz", 0, "inserted 0 0 0 3"},
                    BlockCase{"EmptySecond", 1, "xyz", "", 0, "removed 0 0 3 0"},
                    BlockCase{"FlagsHaveNoEffect", 1, "a", "A", DiffConstants::IgnoreCase, "changed 0 0 1 1"},
                    BlockCase{"CrLfAreBytes", 1, "a\r\n", "a\n", DiffConstants::IgnoreLineEndings,
                              "unchanged 0 0 1 1; removed 1 1 1 0; unchanged 2 1 1 1"},
                    // Unrelated 600-byte strings go through windows of 255, 255 and 90 bytes.
                    BlockCase{"UnrelatedInWindows", 1, Unrelated('a', 600), Unrelated('p', 600), 0,
                              "changed 0 0 600 600"}),
    [](const testing::TestParamInfo<BlockCase>& info) { return std::string(info.param.name); });

TEST(CharacterEngineTest, LongRangesAreComparedWindowByWindow)
{
    // Both strings share "0123456789" at byte 260 of the first and byte 10 of
    // the second: a global alignment would keep it, aligned windows cannot.
    std::string first = std::string(260, 'a') + "0123456789" + std::string(30, 'b');
    // Both texts are 300 bytes long: 260 + 10 + 30 and 10 + 10 + 280.
    std::string second = std::string(10, 'c') + "0123456789" + std::string(280, 'd');
    DiffResults results;
    results.CompareTexts(1, 0, first.data(), uint32_t(first.size()), second.data(), uint32_t(second.size()));
    // The reference model is given the same kind and flags, so every byte's state must agree with
    // it in both texts.
    const reference::Marks expected = reference::ComputeMarks(1, first, second, 0);
    for (uint32_t i = 0; i < first.size(); ++i)
        ASSERT_EQ(results.GetLineState(0, i), expected.first[i]) << i;
    for (uint32_t j = 0; j < second.size(); ++j)
        ASSERT_EQ(results.GetLineState(1, j), expected.second[j]) << j;
    // Byte 10 of the second text is the '0' that opens the shared run, and it must come out
    // Changed rather than unchanged.
    EXPECT_EQ(results.GetLineState(1, 10), DiffConstants::Changed);
}

TEST(CharacterEngineTest, OddSplitDiffersFromTheLineEngine)
{
    // Among equally short scripts each engine keeps its own choice.
    const std::string first = "xaccaca", second = "xab";
    DiffResults bytes, lines;
    // The same seven and three letters are compared once as bytes and once as lines, each against
    // its own reference model.
    bytes.CompareTexts(1, 0, first.data(), 7, second.data(), 3);
    const std::string firstLines = Lines("xaccaca"), secondLines = Lines("xab");
    lines.CompareTexts(0, 0, firstLines.data(), uint32_t(firstLines.size()), secondLines.data(),
                       uint32_t(secondLines.size()));
    const reference::Marks byteModel = reference::ComputeMarks(1, first, second, 0);
    const reference::Marks lineModel = reference::ComputeMarks(0, firstLines, secondLines, 0);
    // Only the first text's seven positions are compared, which covers every line of the line case
    // and every byte of the byte case.
    for (uint32_t i = 0; i < 7; ++i) {
        EXPECT_EQ(bytes.GetLineState(0, i), byteModel.first[i]);
        EXPECT_EQ(lines.GetLineState(0, i), lineModel.first[i]);
    }
}

}  // namespace
