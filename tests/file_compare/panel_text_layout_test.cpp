#include "file_compare/panel_text_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/expanded_line.h"

using namespace panel_input;

namespace {

class Settings : public ExpandedLineSettings {
public:
    bool ExpandTabs() const override { return true; }
    int32_t ExpandTabsTo() const override { return tabWidth; }
    bool HideCRLF() const override { return hideCrLf; }
    int32_t tabWidth = 4;
    bool hideCrLf = true;
};

class Lines : public PanelLineSource {
public:
    explicit Lines(std::vector<std::string> texts) : texts_(std::move(texts)) {}
    int32_t LineCount() const override { return static_cast<int32_t>(texts_.size()); }
    const char* LineText(int32_t line) const override { return texts_.at(static_cast<size_t>(line)).data(); }
    uint32_t LineLength(int32_t line) const override
    {
        return static_cast<uint32_t>(texts_.at(static_cast<size_t>(line)).size());
    }

private:
    std::vector<std::string> texts_;
};

// A font whose "i" is 3 pixels wide and every other character 7, 5 on
// average; or, with a fixed pitch, 7 for all. It counts the characters it is
// asked to measure.
class CountingMeasure : public PanelTextMeasure {
public:
    explicit CountingMeasure(bool fixed) : pitch_{fixed, fixed ? 7 : 5} {}
    FontPitch Pitch(int32_t) override { return pitch_; }
    int32_t TextWidth(int32_t, const char* text, uint32_t length) override
    {
        measured += length;
        int32_t width = 0;
        for (uint32_t i = 0; i < length; ++i)
            width += Advance(text[i]);
        return width;
    }
    bool CharacterExtents(int32_t, const char* text, uint32_t length, std::vector<int32_t>& extents) override
    {
        measured += length;
        extents.clear();
        int32_t x = 0;
        for (uint32_t i = 0; i < length; ++i)
            extents.push_back(x += Advance(text[i]));
        return !failing;
    }
    static int32_t Advance(char c) { return c == 'i' ? 3 : 7; }

    uint64_t measured = 0;
    bool failing = false;

private:
    FontPitch pitch_;
};

// The display column of every raw byte (and of the end) with tabs of `width`.
std::vector<uint32_t> DisplayColumns(const std::string& raw, uint32_t width)
{
    std::vector<uint32_t> columns;
    uint32_t column = 0;
    for (char c : raw) {
        columns.push_back(column);
        column += c != '\t' ? 1 : width - column % width;
    }
    columns.push_back(column);
    return columns;
}

// About a million characters, a tab every thousand, ended by CR LF.
std::string LongLine(const char* pattern)
{
    std::string text;
    while (text.size() < 1000000)
        text += pattern;
    for (size_t i = 500; i < text.size(); i += 1000)
        text[i] = '\t';
    return text + "\r\n";
}

}  // namespace

TEST(PanelTextLayoutTest, FixedPitchColumnsNeedNoMeasuring)
{
    const std::string longLine = LongLine("abcdefgh");
    Settings settings;
    ExpandedLine expanded(settings);
    Lines lines({"a\tb\r\n", longLine});
    CountingMeasure measure(true);
    ExpandedPanelLayout layout(lines, expanded, measure);

    // "a", a tab to column 4, "b": caret stops every 7 pixels.
    EXPECT_EQ(layout.EndColumn(0), 3);
    const struct {
        int32_t column;
        int32_t x;
    } widths[] = {{0, 0}, {1, 7}, {2, 28}, {3, 35}, {5, 49}};
    for (const auto& w : widths)
        EXPECT_EQ(layout.WidthTo(0, w.column), w.x) << w.column;
    const struct {
        int32_t x;
        int32_t column;
    } hits[] = {{-5, 0}, {3, 0}, {4, 1}, {15, 1}, {24, 1}, {25, 2}, {32, 3}, {500, 3}};
    for (const auto& h : hits)
        EXPECT_EQ(layout.ColumnAt(0, h.x), h.column) << h.x;
    settings.hideCrLf = false;
    EXPECT_EQ(layout.ColumnAt(0, 500), 5);
    settings.hideCrLf = true;

    // End of the long line: its caret x, the column hit there and the few
    // columns drawn around it, all by arithmetic.
    const std::vector<uint32_t> columns = DisplayColumns(longLine, 4);
    const int32_t end = layout.EndColumn(1);
    ASSERT_EQ(end, static_cast<int32_t>(longLine.size()) - 2);
    const uint32_t displayEnd = columns[static_cast<size_t>(end)];
    const int32_t endX = layout.WidthTo(1, end);
    EXPECT_EQ(endX, static_cast<int32_t>(displayEnd * 7));
    EXPECT_EQ(layout.ColumnAt(1, endX), end);
    EXPECT_EQ(layout.ColumnAt(1, endX + 1000), end);
    for (int32_t column : {1, 499, 500, 501, 777777, end - 1})
        EXPECT_EQ(layout.ColumnAt(1, layout.WidthTo(1, column)), column) << column;
    const std::vector<TextRun> runs = layout.VisibleRuns(1, 0, displayEnd, endX - 700, endX + 100);
    const std::vector<TextRun> expected = {{displayEnd - 100, displayEnd, endX - 700, 700, 7}};
    EXPECT_EQ(runs, expected);
    EXPECT_EQ(measure.measured, 0u);
}

// A proportional font is measured over at most the first 4096 display
// columns; from there on every column is as wide as the font's average.
// Caret positions, hits and drawn runs agree on that layout.
TEST(PanelTextLayoutTest, ProportionalFontsAreMeasuredOnlyOverTheirFirstColumns)
{
    const std::string longLine = LongLine("xiiy");
    Settings settings;
    ExpandedLine expanded(settings);
    Lines lines({"word\tii\n", longLine});
    CountingMeasure measure(false);
    ExpandedPanelLayout layout(lines, expanded, measure);

    // Short lines are laid out as the font measures them: "word", the tab's
    // 4 spaces (28 pixels), "ii".
    EXPECT_EQ(layout.WidthTo(0, 4), 28);
    EXPECT_EQ(layout.WidthTo(0, 5), 56);
    EXPECT_EQ(layout.WidthTo(0, 7), 62);
    EXPECT_EQ(layout.ColumnAt(0, 58), 6);
    EXPECT_EQ(layout.ColumnAt(0, 61), 7);

    const std::vector<uint32_t> columns = DisplayColumns(longLine, 4);
    int32_t headWidth = 0;
    {
        ExpandedLine line(settings);
        line.SetLine(0, longLine.data(), static_cast<uint32_t>(longLine.size()));
        for (char c : line.DisplayText(0, kMeasuredColumns))
            headWidth += CountingMeasure::Advance(c);
    }
    const auto xOf = [&](uint32_t display) {
        return display <= kMeasuredColumns ? -1 : headWidth + static_cast<int32_t>(display - kMeasuredColumns) * 5;
    };

    const int32_t end = layout.EndColumn(1);
    const uint32_t displayEnd = columns[static_cast<size_t>(end)];
    for (int32_t column : {end, 777777, 5000}) {
        SCOPED_TRACE(column);
        measure.measured = 0;
        const int32_t x = layout.WidthTo(1, column);
        EXPECT_EQ(x, xOf(columns[static_cast<size_t>(column)]));
        EXPECT_LE(measure.measured, kMeasuredColumns);
        measure.measured = 0;
        EXPECT_EQ(layout.ColumnAt(1, x), column);
        EXPECT_LE(measure.measured, 2 * kMeasuredColumns);
    }

    // Around the last measured column: the measured run, then columns 5 apart.
    const int32_t left = headWidth - 20;
    const std::vector<TextRun> runs = layout.VisibleRuns(1, 0, displayEnd, left, headWidth + 23);
    const std::vector<TextRun> expected = {{0, kMeasuredColumns, 0, headWidth, 0},
                                           {kMeasuredColumns, kMeasuredColumns + 5, headWidth, 25, 5}};
    EXPECT_EQ(runs, expected);

    measure.failing = true;
    EXPECT_EQ(layout.ColumnAt(0, 30), 0);
}

// A line too wide for 32-bit plane coordinates (two million tabs of 100
// columns, 16 pixels a column) stops at kMaxTextX: nothing is drawn past it
// and a caret further on stands there.
TEST(PanelTextLayoutTest, TextStopsAtTheLargestPlaneX)
{
    const std::string tabs(2000000, '\t');
    Settings settings;
    settings.tabWidth = 100;
    ExpandedLine expanded(settings);
    Lines lines({tabs});
    struct Wide : CountingMeasure {
        Wide() : CountingMeasure(true) {}
        FontPitch Pitch(int32_t) override { return FontPitch{true, 16}; }
    } measure;
    ExpandedPanelLayout layout(lines, expanded, measure);

    EXPECT_EQ(layout.WidthTo(0, layout.EndColumn(0)), kMaxTextX);
    const uint32_t lastDrawable = kMaxTextX / 16;
    const std::vector<TextRun> runs = layout.VisibleRuns(0, 0, 200000000u, kMaxTextX - 160, kMaxTextX);
    const std::vector<TextRun> expected = {{lastDrawable - 10, lastDrawable, kMaxTextX - 160, 160, 16}};
    EXPECT_EQ(runs, expected);
}

TEST(PanelTextLayoutTest, ColumnsAreFoundOnlyAsFarAsTheyShow)
{
    Settings settings;
    ExpandedLine expanded(settings);
    Lines lines({"ab\tcdefgh\r\n"});  // display: a b _ _ c d e f g h
    CountingMeasure measure(true);
    ExpandedPanelLayout layout(lines, expanded, measure);
    const struct {
        uint32_t source;
        uint32_t limit;
        uint32_t column;
    } cases[] = {{0, 5, 0}, {2, 5, 2}, {3, 5, 4}, {4, 5, 5}, {5, 5, 5}, {9, 5, 5}, {9, 100, 10}, {11, 100, 12}};
    for (const auto& c : cases)
        EXPECT_EQ(layout.DisplayColumnWithin(0, c.source, c.limit), c.column) << c.source << " " << c.limit;
    EXPECT_EQ(layout.ShownColumnLimit(0, 0), 0u);
    EXPECT_EQ(layout.ShownColumnLimit(0, 1), 1u);
    EXPECT_EQ(layout.ShownColumnLimit(0, 7), 1u);
    EXPECT_EQ(layout.ShownColumnLimit(0, 8), 2u);
}
