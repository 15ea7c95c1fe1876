// Splitting texts into lines, line equality under the flags, and reading files.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/diff_text_lines.h"
#include "engine/file_text_reader.h"
#include "engine/line_key.h"
#include "tests/engine/engine_test_helpers.h"

namespace {

// One split case: a named text, the engine flags, the expected compared length and terminator
// length of each line in order, and the expected counts of two-byte and one-byte terminators.
struct SplitCase {
    const char* name;
    std::string text;
    int flags;
    std::vector<std::pair<uint32_t, uint8_t>> lines;  // length, terminatorLength
    uint32_t twoByteEnds, oneByteEnds;
};

class SplitTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitTest, SplitsIntoLinesWithTerminators)
{
    const SplitCase& c = GetParam();
    DiffTextLines engine(c.flags);
    // Only the first side gets text. The second is empty with length 0, and every check below
    // reads side 0.
    engine.SetInput(c.text.data(), uint32_t(c.text.size()), "", 0);
    ASSERT_EQ(engine.GetLineCount(0), c.lines.size());
    // Each line must start right after the previous line's compared bytes plus its terminator. So
    // offset sums both, and a gap or overlap between records shows up as a wrong start pointer.
    uint32_t offset = 0;
    for (size_t i = 0; i < c.lines.size(); ++i) {
        const uint32_t line = uint32_t(i);
        EXPECT_EQ(engine.GetItemStart(0, line), c.text.data() + offset) << "line " << i;
        EXPECT_EQ(engine.GetComparedLength(0, line), c.lines[i].first) << "line " << i;
        EXPECT_EQ(engine.GetTerminatorLength(0, line), c.lines[i].second) << "line " << i;
        EXPECT_EQ(engine.GetItemLength(0, line), int(c.lines[i].first + c.lines[i].second));
        offset += c.lines[i].first + c.lines[i].second;
    }
    EXPECT_EQ(engine.GetTwoByteTerminatorCount(0), c.twoByteEnds);
    EXPECT_EQ(engine.GetOneByteTerminatorCount(0), c.oneByteEnds);
}

// Without this flag the terminator counts into the compared length and the terminator length reads
// 0, as the TerminatorInLengthWithoutFlag case expects.
const int kEnds = DiffConstants::IgnoreLineEndings;

// The cases show how lines split. LF followed by CR is one two-byte terminator. CR CR LF splits as
// CR, then CR LF. NUL is ordinary content. Without the flag the two- and one-byte tallies are
// still counted (1 and 1 for "ab\r\ncd\n").
INSTANTIATE_TEST_SUITE_P(
    Texts, SplitTest,
    testing::Values(
        SplitCase{"Empty", "", 0, {}, 0, 0}, SplitCase{"OneLf", "\n", kEnds, {{0, 1}}, 0, 1},
        SplitCase{"CrLfThenUnterminated", "a\r\nb", kEnds, {{1, 2}, {1, 0}}, 1, 0},
        SplitCase{"LfCrIsOneTerminator", "a\n\rb\n", kEnds, {{1, 2}, {1, 1}}, 1, 1},
        SplitCase{"CrCrLfIsTwoLines", "x\r\r\n", kEnds, {{1, 1}, {0, 2}}, 1, 1},
        SplitCase{"LfLfIsTwoLines", "\n\n", kEnds, {{0, 1}, {0, 1}}, 0, 2},
        SplitCase{"TerminatorInLengthWithoutFlag", "ab\r\ncd\n", 0, {{4, 0}, {3, 0}}, 1, 1},
        SplitCase{"NulIsContent", std::string("a\0b\n", 4), kEnds, {{3, 1}}, 0, 1},
        SplitCase{"LongLine", std::string(100, 'x') + "\r" + std::string(3, 'y'), kEnds, {{100, 1}, {3, 0}}, 0, 1}),
    [](const testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

// Enough lines to need more than a small record array. The terminator tallies must still add up to
// the line count.
TEST(SplitTest, ManyLinesGrowTheRecordArray)
{
    std::string text;
    for (int i = 0; i < 5000; ++i)
        text += (i % 3 ? "a\n" : "longer line of text here\r\n");
    DiffTextLines engine(0);
    engine.SetInput(text.data(), uint32_t(text.size()), "", 0);
    EXPECT_EQ(engine.GetLineCount(0), 5000u);
    EXPECT_EQ(engine.GetTwoByteTerminatorCount(0) + engine.GetOneByteTerminatorCount(0), 5000u);
}

// Two single-line texts, the comparison flags, and whether they should count as equal.
struct EqualityCase {
    const char* first;
    const char* second;
    int flags;
    bool equal;
};

class EqualityTest : public testing::TestWithParam<EqualityCase> {};

TEST_P(EqualityTest, DecidesWhetherTwoLinesMatch)
{
    const EqualityCase& c = GetParam();
    DiffResults results;
    // A result of 0 is read as "no differences"; any other value as a difference.
    const int result = results.CompareTexts(0, c.flags, c.first, uint32_t(std::strlen(c.first)), c.second,
                                            uint32_t(std::strlen(c.second)));
    EXPECT_EQ(result == 0, c.equal) << '"' << c.first << "\" vs \"" << c.second << "\" flags " << c.flags;
}

// Ignore leading blanks, ignore all blanks, and ignore ASCII letter case, combined by bitwise OR
// in the cases.
const int kLead = DiffConstants::IgnoreLeading, kAll = DiffConstants::IgnoreAll, kCase = DiffConstants::IgnoreCase;

// With IgnoreLineEndings a missing final terminator matches "\n", and "\r\n" matches "\n".
// IgnoreLeading alone keeps inner blanks, so "ab c" differs from "abc".
INSTANTIATE_TEST_SUITE_P(
    Flags, EqualityTest,
    testing::Values(EqualityCase{"abc\r\n", "abc\n", 0, false}, EqualityCase{"abc\r\n", "abc\n", kEnds, true},
                    EqualityCase{"abc", "abc\n", 0, false}, EqualityCase{"abc", "abc\n", kEnds, true},
                    EqualityCase{"  \tab c\n", "ab c\n", kLead, true}, EqualityCase{"ab c\n", "abc\n", kLead, false},
                    EqualityCase{"a b\tc\n", "abc\n", kAll, true}, EqualityCase{"ABC\n", "abc\n", kCase, true},
                    EqualityCase{"ABC\n", "abc\n", 0, false},
                    EqualityCase{"\xC4\n", "\xE4\n", kCase, false},  // only ASCII letters fold
                    EqualityCase{" A B\n", "ab\n", kAll | kCase, true},
                    EqualityCase{" AB\n", "ab\n", kLead | kCase, true},
                    // With both blank rules the leading rule decides.
                    EqualityCase{" a b\n", "ab\n", kLead | kAll, false},
                    EqualityCase{"\t a b\n", "a b\n", kLead | kAll, true},
                    EqualityCase{"a\r\nb\r\n", "a\nb\n", kAll | kEnds, true}));

// Lines equal without their blanks must get one key, wherever the blanks
// stand: long lines take the word-at-a-time paths of the key, blank runs of
// every length cross word boundaries, and a few letters are capitals.
TEST(LineKeyTest, BlanksAnywhereGiveTheKeyOfTheTextWithoutThem)
{
    // A fixed seed and a 64-bit linear congruential step make every run draw the same 2000 lines.
    // The top bits are taken with the shift before reducing modulo below.
    uint64_t state = 7;
    auto next = [&state](uint32_t below) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<uint32_t>(state >> 33) % below;
    };
    for (int round = 0; round < 2000; ++round) {
        std::string bare;
        // Between 0 and 59 letters, so some lines are empty and long ones reach the word-at-a-time
        // paths.
        const uint32_t length = next(60);
        for (uint32_t i = 0; i < length; ++i)
            bare += static_cast<char>(next(5) == 0 ? 'A' + next(26) : 'a' + next(26));
        std::string spaced;
        for (char c : bare) {
            // About a quarter of the letters get a run of 0 to 10 blanks before them, each blank a
            // space or tab at random.
            for (uint32_t blanks = next(4) == 0 ? next(11) : 0; blanks > 0; --blanks)
                spaced += next(2) ? ' ' : '\t';
            spaced += c;
        }
        std::string lower = bare;
        // The case-ignoring key of the spaced text is compared with the plain key of this folded
        // copy.
        for (char& c : lower)
            c = static_cast<char>(FoldCase(static_cast<unsigned char>(c)));
        const auto key = [](int flags, const std::string& text) {
            return line_key::Compute(flags, text.data(), static_cast<uint32_t>(text.size()));
        };
        const int all = DiffConstants::IgnoreAll;
        // ASSERT stops at the first failing round and prints the spaced line that broke it.
        ASSERT_EQ(key(all, spaced), key(all, bare)) << spaced;
        ASSERT_EQ(key(all | DiffConstants::IgnoreCase, spaced), key(all | DiffConstants::IgnoreCase, lower)) << spaced;
    }
}

// Raw file contents, the tab width passed to the reader, and the bytes expected after reading.
struct TabCase {
    std::string input;
    int width;
    std::string expanded;
};

class TabExpansionTest : public testing::TestWithParam<TabCase> {};

TEST_P(TabExpansionTest, ExpandsWhileReading)
{
    const TabCase& c = GetParam();
    TempFile file("tabs.txt", c.input);
    // The cases show the width rule: 4 pads to the next multiple of 4 columns, 0 drops tabs, and
    // -1 leaves them as they are.
    FileText text = ReadFileText(file.path(), c.width, 0);
    ASSERT_FALSE(text.missing);
    EXPECT_EQ(std::string(text.bytes.get(), text.size), c.expanded);
}

// In "abcd\te\t" the first tab sits at column 4 and pads to 8, and the second at column 9 pads to
// 12, giving 4 and 3 spaces. After the CR, and after the NUL, the tab fills a full width of 4. In
// the long case, 16383 is 8 * 2047 + 7, so one space reaches 16384.
INSTANTIATE_TEST_SUITE_P(Widths, TabExpansionTest,
                         testing::Values(TabCase{"a\tb", 4, "a   b"}, TabCase{"a\tb", 0, "ab"},
                                         TabCase{"a\tb", -1, "a\tb"}, TabCase{"ab\r\tc\n\td", 4, "ab\r    c\n    d"},
                                         TabCase{std::string("x\0\ty", 4), 4, std::string("x\0    y", 7)},
                                         TabCase{"abcd\te\t", 4, "abcd    e   "}, TabCase{"", 4, ""},
                                         // Columns carry across the 16,384-byte read pieces.
                                         TabCase{std::string(16383, 'z') + "\t.", 8, std::string(16383, 'z') + " ."}));

TEST(ReadFileTextTest, MissingFileIsNotAReadError)
{
    // Both the unexpanded (-1) and the expanding (4) read paths report a missing file as missing
    // with size 0.
    for (int width : {-1, 4}) {
        FileText text = ReadFileText((testing::TempDir() + "no-such-file.txt").c_str(), width, 1);
        EXPECT_TRUE(text.missing);
        EXPECT_EQ(text.size, 0u);
    }
}

// A tab width that would blow a text past what 32-bit sizes hold is refused
// as out of memory, worked out before anything is allocated.
TEST(ReadFileTextTest, ExpansionBeyondFourGigabytesIsOutOfMemory)
{
    FileText raw;
    // 17,000,000 * 255 = 4,335,000,000, which is above the 4,294,967,295 a 32-bit size can hold.
    raw.size = 17000000;  // 17,000,000 tabs of 255 columns: 4.3 GB
    raw.bytes = AllocateEngineArray<char>(raw.size);
    std::memset(raw.bytes.get(), '\t', raw.size);
    try {
        ExpandTabs(raw, 255);
        ADD_FAILURE() << "expanded";
    } catch (DiffErrors::Type code) {
        EXPECT_EQ(code, DiffErrors::OutOfMemory);
    }
}

#ifndef _WIN32
// The system calls these files empty; they are read to their end all the same.
TEST(ReadFileTextTest, FileOfUnknownSizeIsReadToItsEnd)
{
    for (int width : {-1, 4}) {
        // Read both raw and with tab expansion, to check that both paths keep reading past a
        // reported size of zero.
        FileText text = ReadFileText("/proc/self/status", width, 0);
        ASSERT_FALSE(text.missing);
        const std::string bytes(text.bytes.get(), text.size);
        EXPECT_EQ(bytes.compare(0, 5, "Name:"), 0) << bytes.substr(0, 40);
        // With width 4 the tab after "Name:" is replaced by spaces, so a tab remains only when
        // width is -1.
        EXPECT_EQ(bytes.find('\t') != std::string::npos, width < 0);  // "Name:\t..."
        EXPECT_GT(text.size, 100u);
    }
}
#endif

TEST(ReadFileTextTest, ReadsBinaryBytesUnchanged)
{
    // Every byte value from 0 to 255, then CR LF, the 0x1A byte and some trailing text, so no byte
    // may be altered or treated as an end.
    std::string bytes;
    for (int i = 0; i < 256; ++i)
        bytes += char(i);
    bytes += "\r\n\x1A tail";
    TempFile file("binary.bin", bytes);
    for (bool mayMap : {false, true}) {
        // The fourth argument allows mapping. mapped must be set exactly when it is allowed, and
        // data() must return the same bytes either way.
        FileText text = ReadFileText(file.path(), -1, 0, mayMap);
        EXPECT_EQ(bool(text.mapped), mayMap);
        EXPECT_EQ(std::string(text.data(), text.size), bytes);
    }
    // Tabs are expanded from a mapped file as from a copy.
    TempFile tabbed("tabbed.txt", "a\tb");
    // Expanding a mapped read yields "a   b", the 5 bytes read back through data().
    EXPECT_EQ(std::string(ExpandTabs(ReadFileText(tabbed.path(), -1, 0, true), 4).data(), 5), "a   b");
    // An empty file has nothing to map.
    TempFile empty("empty.txt", "");
    // A zero-length file read with mapping allowed still comes back with size 0.
    EXPECT_EQ(ReadFileText(empty.path(), -1, 0, true).size, 0u);
}

}  // namespace
