#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "engine/expanded_line.h"

// Every allocation of this test program is counted, so that a test can tell
// how much preparing a line costs in memory. The replacements pair malloc
// with free themselves; the compiler, seeing new and free meet after
// inlining, would call that a mismatch.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
namespace {
std::atomic<size_t> allocatedBytes{0};
}  // namespace

void* operator new(size_t size)
{
    allocatedBytes += size;
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept
{
    std::free(memory);
}

namespace {

// Options as the panel would read them, counting the reads of tab options.
class FakeSettings : public ExpandedLineSettings {
public:
    bool ExpandTabs() const override
    {
        ++tabReads;
        return expandTabs;
    }
    int32_t ExpandTabsTo() const override { return tabWidth; }
    bool HideCRLF() const override { return hideCrLf; }

    bool expandTabs = true;
    int32_t tabWidth = 4;
    bool hideCrLf = true;
    mutable int tabReads = 0;
};

std::string Shown(const ExpandedLine& line)
{
    return line.DisplayText(0, line.GetLength());
}

// The display text the plain way: every tab written out.
std::string ExpandWhole(const std::string& raw, uint32_t width, std::vector<uint32_t>* columns)
{
    std::string shown;
    for (char c : raw) {
        if (columns)
            columns->push_back(static_cast<uint32_t>(shown.size()));
        if (c != '\t')
            shown += c;
        else if (width > 0)
            shown.append(width - shown.size() % width, ' ');
    }
    if (columns)
        columns->push_back(static_cast<uint32_t>(shown.size()));
    return shown;
}

struct PrepareCase {
    const char* name;
    std::string raw;
    bool expandTabs;
    int32_t width;
    std::string shown;    // the whole display text, terminator included
    uint32_t withoutEnd;  // GetLengthWithoutEnd
    uint32_t sourceWithoutEnd;
};

TEST(ExpandedLineTest, PreparesTextAndCountsOutTheTerminator)
{
    const PrepareCase cases[] = {
        {"tab after a", "a\tb\r\n", true, 4, "a   b\r\n", 5, 3},
        {"tab at column 0 is a full stop", "\tx\n", true, 4, "    x\n", 5, 2},
        {"tab on a stop is a full stop", "abcd\te", true, 4, "abcd    e", 9, 6},
        {"two tabs", "ab\t\tc\n\r", true, 4, "ab      c\n\r", 9, 5},
        {"tab width 8", "a\tb", true, 8, "a       b", 9, 3},
        {"width 0 drops tabs", "a\t\tb\n", true, 0, "ab\n", 2, 4},
        {"negative width drops tabs", "a\tb", true, -3, "ab", 2, 3},
        {"tabs kept when not expanding", "a\tb\r\n", false, 4, "a\tb\r\n", 3, 3},
        {"LF CR", "xy\n\r", true, 4, "xy\n\r", 2, 2},
        {"no terminator", "xy", true, 4, "xy", 2, 2},
        {"at most two end bytes go", "xy\r\r\n", true, 4, "xy\r\r\n", 3, 3},
        {"terminator only", "\r\n", true, 4, "\r\n", 0, 0},
        {"empty", "", true, 4, "", 0, 0},
        {"tab before the terminator", "a\t\r\n", true, 4, "a   \r\n", 4, 2},
    };
    for (const PrepareCase& c : cases) {
        SCOPED_TRACE(c.name);
        FakeSettings settings;
        settings.expandTabs = c.expandTabs;
        settings.tabWidth = c.width;
        ExpandedLine line(settings);
        line.SetLine(7, c.raw.data(), static_cast<uint32_t>(c.raw.size()));
        EXPECT_EQ(line.IsExpanded(), c.expandTabs);
        EXPECT_EQ(Shown(line), c.shown);
        EXPECT_EQ(line.GetLengthWithoutEnd(), c.withoutEnd);
        EXPECT_EQ(line.GetDisplayLength(), c.withoutEnd);
        EXPECT_EQ(line.GetSourceDisplayLength(), c.sourceWithoutEnd);
        settings.hideCrLf = false;
        EXPECT_EQ(line.GetDisplayLength(), c.shown.size());
        EXPECT_EQ(line.GetSourceDisplayLength(), c.raw.size());
    }
}

struct ConversionCase {
    const char* name;
    std::string raw;
    bool expandTabs;
    int32_t width;
    std::vector<std::pair<uint32_t, uint32_t>> sourceToColumn;
    std::vector<std::pair<uint32_t, uint32_t>> columnToSource;
};

TEST(ExpandedLineTest, ConvertsBetweenSourceOffsetsAndColumns)
{
    const ConversionCase cases[] = {
        // Columns: a 0, tab 1..3, b 4, CR 5, LF 6, end 7.
        {"tab after a",
         "a\tb\r\n",
         true,
         4,
         {{0, 0}, {1, 1}, {2, 4}, {3, 5}, {4, 6}, {5, 7}, {6, 7}, {1000, 7}},
         {{0, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 2}, {5, 3}, {7, 5}, {8, 5}, {1000, 5}}},
        {"tab at column 0",
         "\tx\n",
         true,
         4,
         {{0, 0}, {1, 4}, {2, 5}, {3, 6}},
         {{0, 0}, {3, 0}, {4, 1}, {5, 2}, {6, 3}, {9, 3}}},
        // Columns: a 0, tab 1, b 1: the tab's column belongs to the byte after it.
        {"width 0", "a\tb", true, 0, {{0, 0}, {1, 1}, {2, 1}, {3, 2}}, {{0, 0}, {1, 2}, {2, 3}, {5, 3}}},
        {"not expanded is the identity",
         "a\tb\n",
         false,
         4,
         {{0, 0}, {2, 2}, {4, 4}, {9, 9}},
         {{0, 0}, {2, 2}, {4, 4}, {9, 9}}},
        {"empty", "", true, 4, {{0, 0}, {3, 0}}, {{0, 0}, {5, 0}}},
        {"LF CR without tabs", "ab\n\r", true, 4, {{2, 2}, {4, 4}, {5, 4}}, {{3, 3}, {4, 4}, {5, 4}}},
    };
    for (const ConversionCase& c : cases) {
        SCOPED_TRACE(c.name);
        FakeSettings settings;
        settings.expandTabs = c.expandTabs;
        settings.tabWidth = c.width;
        ExpandedLine line(settings);
        line.SetLine(0, c.raw.data(), static_cast<uint32_t>(c.raw.size()));
        for (const auto& sc : c.sourceToColumn)
            EXPECT_EQ(line.SourceToColumn(sc.first), sc.second) << sc.first;
        for (const auto& cs : c.columnToSource)
            EXPECT_EQ(line.ColumnToSource(cs.first), cs.second) << cs.first;
    }
}

// Lines of several thousand bytes, tabs at every phase, asked in no
// particular order: every conversion and every piece of display text agrees
// with the line expanded whole.
TEST(ExpandedLineTest, LongLinesAgreeWithTheWholeExpansion)
{
    std::string raw;
    for (int i = 0; raw.size() < 30000; ++i)
        raw += std::string(static_cast<size_t>(i % 11), static_cast<char>('a' + i % 26)) + (i % 5 ? "\t" : "\t\t");
    raw += "\r\n";
    for (int32_t width : {8, 1, 0, 3}) {
        SCOPED_TRACE(width);
        std::vector<uint32_t> columns;
        const std::string expected = ExpandWhole(raw, static_cast<uint32_t>(width), &columns);
        FakeSettings settings;
        settings.tabWidth = width;
        ExpandedLine line(settings);
        const std::string shortLine = "a\tb\n";
        line.SetLine(1, shortLine.data(), static_cast<uint32_t>(shortLine.size()));
        line.SetLine(2, raw.data(), static_cast<uint32_t>(raw.size()));

        // From the far end first, then back to the start.
        EXPECT_EQ(line.GetLength(), expected.size());
        EXPECT_EQ(line.GetDisplayLength(), expected.size() - 2);
        for (uint32_t i = static_cast<uint32_t>(raw.size()) + 1; i-- > 0;)
            ASSERT_EQ(line.SourceToColumn(i), columns[std::min<size_t>(i, raw.size())]) << i;
        // Every column around the first remembered ones, every 13th further on.
        uint32_t source = 0;
        for (uint32_t column = 0; column <= expected.size() + 2; column += column < 9000 ? 1 : 13) {
            while (source < raw.size() && columns[source + 1] <= column)
                ++source;
            ASSERT_EQ(line.ColumnToSource(column), source) << column;
        }
        for (uint32_t column = 0; column < expected.size(); column += 997)
            EXPECT_EQ(line.DisplayText(column, 300), expected.substr(column, 300)) << column;
        EXPECT_EQ(line.DisplayText(static_cast<uint32_t>(expected.size()) - 5, 100),
                  expected.substr(expected.size() - 5));
        EXPECT_EQ(Shown(line), expected);

        line.SetLine(1, shortLine.data(), static_cast<uint32_t>(shortLine.size()));
        EXPECT_EQ(Shown(line), ExpandWhole(shortLine, static_cast<uint32_t>(width), nullptr));
        line.SetLine(2, raw.data(), static_cast<uint32_t>(raw.size()));
        EXPECT_EQ(line.SourceToColumn(static_cast<uint32_t>(raw.size())), expected.size());
    }
}

// A line of tens of megabytes is not copied or expanded whole: going to its
// end, mapping columns there and fetching what a window shows of it take
// memory for one column every 4096 bytes, not for the line.
TEST(ExpandedLineTest, ALongLineIsNotExpandedWhole)
{
    std::string raw(8u << 20, 'x');
    for (size_t i = 100; i < raw.size(); i += 1000)
        raw[i] = '\t';
    raw += "\n";
    const uint32_t length = static_cast<uint32_t>(raw.size());
    FakeSettings settings;
    settings.tabWidth = 8;
    ExpandedLine line(settings);

    const size_t before = allocatedBytes;
    line.SetLine(0, raw.data(), length);
    const uint32_t end = line.GetDisplayLength();
    const uint32_t source = line.ColumnToSource(end - 150);
    const std::string visible = line.DisplayText(end - 150, 150);
    EXPECT_EQ(line.SourceToColumn(line.GetSourceDisplayLength()), end);
    const size_t used = allocatedBytes - before;

    EXPECT_EQ(visible.size(), 150u);
    EXPECT_EQ(source, length - 1 - 150);  // no tab among the last 150 bytes
    // Its columns every 4096 bytes, with the growth of their table, against
    // five bytes a byte when the line was expanded whole.
    EXPECT_LT(used, length / 64);
}

TEST(ExpandedLineTest, HideCRLFIsReadAtEachCall)
{
    FakeSettings settings;
    ExpandedLine line(settings);
    const std::string raw = "ab\r\n";
    line.SetLine(0, raw.data(), 4);
    EXPECT_EQ(line.GetDisplayLength(), 2u);
    settings.hideCrLf = false;
    EXPECT_EQ(line.GetDisplayLength(), 4u);
    EXPECT_EQ(line.GetSourceDisplayLength(), 4u);
}

TEST(ExpandedLineTest, SameKeyKeepsTheLineUntilReset)
{
    FakeSettings settings;
    ExpandedLine line(settings);
    const std::string raw = "a\tb";
    line.SetLine(3, raw.data(), 3);
    EXPECT_EQ(settings.tabReads, 1);

    settings.tabWidth = 2;
    line.SetLine(3, raw.data(), 3);
    EXPECT_EQ(settings.tabReads, 1);
    EXPECT_EQ(Shown(line), "a   b");

    line.Reset();
    EXPECT_EQ(line.GetKey(), -1);
    line.SetLine(3, raw.data(), 3);
    EXPECT_EQ(settings.tabReads, 2);
    EXPECT_EQ(Shown(line), "a b");
}

// A new comparison can hand out other text under the same line number; the
// cache must not keep pointing at the old text.
TEST(ExpandedLineTest, SameKeyWithOtherTextRebuilds)
{
    FakeSettings settings;
    ExpandedLine line(settings);
    const std::string first = "a\tb";
    const std::string second = "\tc";
    line.SetLine(0, first.data(), 3);
    line.SetLine(0, second.data(), 2);
    EXPECT_EQ(Shown(line), "    c");
}

}  // namespace
