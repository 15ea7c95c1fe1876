#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/expanded_line.h"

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
    return std::string(line.GetText(), line.GetLength());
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

// Longer than the panel's 1024-column cut, with tabs at every phase: the line
// is expanded in full, and growing the buffer keeps what was already written.
TEST(ExpandedLineTest, ExpandsLongLinesInFull)
{
    std::string raw;
    std::string expected;
    for (int i = 0; i < 400; ++i) {
        raw += std::string(static_cast<size_t>(i % 8), 'x') + "\t";
        expected += std::string(static_cast<size_t>(i % 8), 'x') + std::string(static_cast<size_t>(8 - i % 8), ' ');
    }
    raw += "\r\n";
    expected += "\r\n";
    FakeSettings settings;
    settings.tabWidth = 8;
    ExpandedLine line(settings);
    const std::string shortLine = "a\tb\n";
    line.SetLine(1, shortLine.data(), static_cast<uint32_t>(shortLine.size()));
    line.SetLine(2, raw.data(), static_cast<uint32_t>(raw.size()));

    ASSERT_GT(expected.size(), 1024u);
    EXPECT_EQ(Shown(line), expected);
    EXPECT_EQ(line.GetDisplayLength(), expected.size() - 2);
    for (uint32_t i = 0; i <= raw.size(); ++i) {
        ASSERT_EQ(line.ColumnToSource(line.SourceToColumn(i)), i) << i;
    }
    EXPECT_EQ(line.SourceToColumn(static_cast<uint32_t>(raw.size())), expected.size());

    line.SetLine(1, shortLine.data(), static_cast<uint32_t>(shortLine.size()));
    EXPECT_EQ(Shown(line), "a       b\n");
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
