// Cutting a long merged text into a first part and slices: where the cuts
// fall, what each slice's RTF holds, and the copy of the source the slices
// read.
#include "merge/merge_fill_slices.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "merge/merge_rtf_stream.h"
#include "merge/merge_source_snapshot.h"
#include "tests/merge/string_stream_source.h"

namespace {

constexpr char kBoldFont[] = "-11,0,0,0,700,0,0,0,0,3,2,1,49,Courier New";
constexpr int kTabWidth = 300;

struct BoldStyles {
    MergeRtfStyle styles[kMergeStyleCount];
    BoldStyles()
    {
        for (int style = 0; style < kMergeStyleCount; ++style)
            styles[style] = MakeMergeRtfStyle(style, MergeFontFields(kBoldFont, 96), 0, 96);
    }
};

// Everything one stream hands out, in calls of seven bytes, so that lines
// are split across calls.
std::string Drain(MergeRtfStream& stream)
{
    std::string out;
    char buffer[7];
    for (int calls = 0; calls < 100000; ++calls) {
        size_t filled = 0;
        const int end = stream.Fill(buffer, sizeof buffer, filled);
        out.append(buffer, filled);
        if (end)
            break;
    }
    return out;
}

// Styles 0, 2, 3, 0 in runs of 4, 3, 2 and 5 lines; a skipped side lies
// inside the last run.
StringSource RunsSource()
{
    StringSource source;
    source.AddBlock({"a0", "a1", "a2", "a3"}, 0, {"a0", "a1", "a2", "a3"}, 0, true, false);
    source.AddBlock({"old {0}", "old 1", "old 2"}, 1, {"new 0", "new \\1"}, 1, true, true);
    source.AddBlock({"b0", "b1"}, 0, {"b0", "b1"}, 0, true, false);
    source.AddBlock({"gone"}, 3, {}, 0, false, false);
    source.AddBlock({"c0", "c1", "c2"}, 0, {"c0", "c1", "c2"}, 0, true, false);
    return source;
}
const int kRunsStyles[] = {0, 0, 0, 0, 2, 2, 2, 3, 3, 0, 0, 0, 0, 0};

std::string TabStops()
{
    std::string tabs = "\\pard";
    for (int stop = 1; stop <= kMergeTabStopCount; ++stop)
        tabs += "\\tx" + std::to_string(stop * kTabWidth);
    return tabs;
}

}  // namespace

// Each slice is a whole RTF text: the header, its lines as one stream has
// them (the first setting its style and the tab stops again, a run that
// goes on into the next slice not switched off), and a closing. The first
// replaces the text and closes as a whole text does; the later ones go into
// the selection at the end and close with the last line's paragraph mark.
TEST(MergeRtfStreamSlices, PiecesGiveTheLinesAndStylesOfOneStream)
{
    const StringSource source = RunsSource();
    const BoldStyles bold;
    const std::string header = FormatMergeRtfHeader(bold.styles);
    MergeRtfStream whole(source, bold.styles);
    whole.State().tabWidth = kTabWidth;
    const std::string one = Drain(whole);
    ASSERT_EQ(one.compare(0, header.size(), header), 0);
    // The lines of the one stream, each with its "\r\n".
    std::vector<std::string> lines;
    size_t at = header.size();
    for (size_t line = 0; line < 14; ++line) {
        const size_t end = one.find("\r\n", at) + 2;
        lines.push_back(one.substr(at, end - at));
        at = end;
    }
    ASSERT_EQ(one.substr(at), kMergeRtfClosing);

    const std::vector<std::vector<uint32_t>> cutTable = {
        {14}, {1, 13}, {4, 10}, {5, 2, 7}, {8, 1, 1, 4}, {3, 3, 3, 3, 2}, {13, 1},
    };
    for (const auto& cuts : cutTable) {
        SCOPED_TRACE(::testing::PrintToString(cuts));
        MergeRtfStream stream(source, bold.styles);
        stream.State().tabWidth = kTabWidth;
        uint32_t first = 0;
        for (size_t piece = 0; piece < cuts.size(); ++piece) {
            if (piece == 0)
                stream.LimitLines(cuts[0]);
            else
                stream.BeginSlice(cuts[piece]);
            std::string expected = header;
            for (uint32_t line = first; line < first + cuts[piece]; ++line) {
                if (line == first && piece > 0) {
                    // The one stream's prefix ends at its first blank.
                    const std::string& text = lines[line];
                    expected +=
                        TabStops() + bold.styles[kRunsStyles[line]].characterFormat + text.substr(text.find(' ') + 1);
                } else
                    expected += lines[line];
            }
            expected += piece == 0 ? kMergeRtfClosing : kMergeRtfSliceClosing;
            EXPECT_EQ(Drain(stream), expected) << "piece " << piece;
            first += cuts[piece];
        }
        EXPECT_TRUE(stream.State().firstUsed);
        EXPECT_TRUE(stream.State().secondUsed);
    }
}

TEST(MergeFirstPartLines, ScreenFirstChangeAndShortRests)
{
    struct Case {
        uint32_t total, screen, firstChange, expected;
    } const cases[] = {
        {0, 40, 0, 0},
        {50, 40, 3, 50},           // a short text is one piece
        {700, 40, 3, 700},         // the rest would be shorter than a slice
        {100000, 40, 3, 600},      // at least the usual first part
        {100000, 400, 3, 800},     // two screens of a tall window
        {100000, 40, 1000, 1040},  // the first change and a screen after it
        {100000, 40, 90000, 3000},
        {100000, 40, 100000, 600},  // one style throughout
        {3050, 40, 2990, 3050},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MergeFirstPartLines(c.total, c.screen, c.firstChange), c.expected)
            << c.total << " lines, screen " << c.screen << ", change at " << c.firstChange;
    }
}

TEST(MergeNextSliceLines, PacedToTheTargetWithinBounds)
{
    struct Case {
        uint32_t lastLines;
        double lastMs, targetMs;
        uint32_t remaining, expected;
    } const cases[] = {
        {1000, 80, 40, 50000, 500},     // slower than the target: fewer lines
        {1000, 20, 40, 50000, 2000},    // faster: more
        {1000, 1, 40, 50000, 4000},     // at most four times the last
        {1000, 0, 40, 50000, 4000},     // too fast to measure
        {600, 4000, 40, 50000, 100},    // never fewer than the minimum
        {19000, 10, 40, 90000, 20000},  // nor more than the maximum
        {1000, 40, 40, 1050, 1050},     // a rest shorter than a slice comes along
        {1000, 40, 40, 700, 700},      {1000, 40, 40, 1100, 1000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MergeNextSliceLines(c.lastLines, c.lastMs, c.targetMs, c.remaining), c.expected)
            << c.lastLines << " lines in " << c.lastMs << " ms, " << c.remaining << " left";
    }
}

TEST(FirstStyleChangeLine, CountsChosenLinesBeforeTheFirstOtherStyle)
{
    EXPECT_EQ(FirstStyleChangeLine(RunsSource()), 4u);
    StringSource oneStyle;
    oneStyle.AddBlock({"a", "b"}, 0, {"a", "b"}, 0, true, false);
    oneStyle.AddBlock({"x"}, 1, {"y"}, 1, false, false);  // nothing chosen
    oneStyle.AddBlock({}, 0, {}, 0, true, true);
    oneStyle.AddBlock({"c"}, 0, {"c"}, 0, true, false);
    EXPECT_EQ(FirstStyleChangeLine(oneStyle), 3u);
    StringSource sides;
    sides.AddBlock({"a"}, 0, {"a"}, 0, true, true);  // the second file's unchanged style
    EXPECT_EQ(FirstStyleChangeLine(sides), 1u);
    EXPECT_EQ(FirstStyleChangeLine(StringSource()), 0u);
}

// The copy streams the same text as its source, also once the source is
// gone.
TEST(MergeSourceSnapshot, StreamsAsItsSourceAfterTheSourceIsGone)
{
    const BoldStyles bold;
    std::string fromSource;
    std::unique_ptr<MergeSourceSnapshot> snapshot;
    {
        StringSource source = RunsSource();
        source.AddBlock({"tail"}, 0, {"other \\ tail", ""}, 1, false, true);
        MergeRtfStream stream(source, bold.styles);
        fromSource = Drain(stream);
        snapshot = std::make_unique<MergeSourceSnapshot>(source);
    }
    MergeRtfStream stream(*snapshot, bold.styles);
    EXPECT_EQ(Drain(stream), fromSource);
    EXPECT_EQ(ChosenLineCount(*snapshot), 16u);
}
