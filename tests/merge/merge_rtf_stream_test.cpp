/*
 * Checks how merged text becomes RTF. MakeMergeRtfStyle turns a font text, a colour and a
 * dots-per-inch value into each style's font fields and control words, and FormatMergeRtfHeader
 * writes the font and colour tables from those styles. MergeRtfStream pulls lines from a
 * MergeStreamSource and hands out the header, the styled lines and a closing through repeated Fill
 * calls. StringSource gives blocks with a state and a chosen flag per side, while
 * ComparisonStreamSource takes them from DiffResults and a MergeSelection. After draining, the
 * stream's state tells which sides were used and whether it finished.
 */
#include "merge/merge_rtf_stream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/diff_results.h"
#include "merge/merge_selection.h"
#include "merge/merge_stream_source.h"
#include "tests/merge/string_stream_source.h"

namespace {

// The font text every style shares unless a test gives its own; its face name is Courier New.
constexpr char kDefaultFont[] = "-11,0,0,0,400,0,0,0,0,3,2,1,49,Courier New";

// One style per index, all with the same font, colour 0 and 96 dots per inch.
struct Styles {
    MergeRtfStyle styles[kMergeStyleCount];
    Styles()
    {
        for (int style = 0; style < kMergeStyleCount; ++style)
            styles[style] = MakeMergeRtfStyle(style, MergeFontFields(kDefaultFont, 96), 0, 96);
    }
};

// Everything the stream hands out, in calls of at most bufferSize bytes.
std::string StreamAll(const MergeStreamSource& source, size_t bufferSize, int* calls = nullptr)
{
    Styles styles;
    MergeRtfStream stream(source, styles.styles);
    std::string out;
    std::vector<char> buffer(bufferSize);
    int count = 0;
    for (;;) {
        size_t filled = 0;
        const int end = stream.Fill(buffer.data(), buffer.size(), filled);
        ++count;
        out.append(buffer.data(), filled);
        if (end || filled == 0)
            break;
        // This flags a stream that runs on too long but does not leave the loop.
        EXPECT_LT(count, 100000);
    }
    if (calls)
        *calls = count;
    return out;
}

// The header depends only on the styles, and every Styles object is built the same way. So tests
// can cut the header off any stream's output by this header's size.
std::string Header()
{
    Styles styles;
    return FormatMergeRtfHeader(styles.styles);
}

TEST(MergeRtfStyle, DefaultFontAtNinetySixDotsPerInch)
{
    // The first line of a run opens with \pard and later lines with \par. Style 0 writes colour
    // \cf1 because the colour table starts with a black entry ahead of the styles' colours.
    const MergeRtfStyle style = MakeMergeRtfStyle(0, MergeFontFields(kDefaultFont, 96), 0x00804020, 96);
    EXPECT_EQ(style.family, "\\fmodern");
    EXPECT_EQ(style.pitch, 1);
    EXPECT_EQ(style.faceName, "Courier New");
    EXPECT_EQ(style.size, 16);
    EXPECT_EQ(style.firstLinePrefix, "\\pard\\plain\\f0\\fs16\\cf1 ");
    EXPECT_EQ(style.nextLinePrefix, "\\par\\plain\\f0\\fs16\\cf1 ");
    EXPECT_EQ(style.switchOff, "");
}

struct StyleCase {
    const char* font;
    int style;
    const char* family;
    int size;
    const char* on;
    const char* off;
};

class MergeRtfStyleFonts : public ::testing::TestWithParam<StyleCase> {};

// The next-line prefix joins the style's font number, its size, colour number style+1 and the
// effects switched on.
TEST_P(MergeRtfStyleFonts, FamilySizeAndEffects)
{
    const StyleCase& c = GetParam();
    const MergeRtfStyle style = MakeMergeRtfStyle(c.style, MergeFontFields(c.font, 96), 0, 96);
    EXPECT_EQ(style.family, c.family);
    EXPECT_EQ(style.size, c.size);
    EXPECT_EQ(style.switchOn, c.on);
    EXPECT_EQ(style.switchOff, c.off);
    EXPECT_EQ(style.nextLinePrefix, "\\par\\plain\\f" + std::to_string(c.style) + "\\fs" + std::to_string(c.size) +
                                        "\\cf" + std::to_string(c.style + 1) + c.on + " ");
}

// A face with no recognised family writes no family word, and text that cannot be parsed takes the
// default merge font.
INSTANTIATE_TEST_SUITE_P(Fonts, MergeRtfStyleFonts,
                         ::testing::Values(
                             // italic, underline, strike-out and bold switch on and off in that order
                             StyleCase{"-13,0,0,0,700,1,1,1,0,3,2,1,18,Times New Roman", 5, "\\froman", 18,
                                       "\\i\\ul\\strike\\b", "\\i0\\ul0\\strike0\\b0"},
                             StyleCase{"-11,0,0,0,400,1,0,0,0,3,2,1,34,Arial", 2, "\\fswiss", 16, "\\i", "\\i0"},
                             StyleCase{"16,0,0,0,699,0,0,1,0,3,2,1,66,Script", 4, "\\fscript", 22, "\\strike",
                                       "\\strike0"},
                             StyleCase{"-11,0,0,0,400,0,0,0,0,3,2,1,82,Deco", 1, "\\fdecorative", 16, "", ""},
                             StyleCase{"-11,0,0,0,400,0,0,0,0,3,2,1,0,Any", 3, "", 16, "", ""},
                             // point form: the height comes from the device, 10 points = -13 at 96
                             StyleCase{"10.Courier New", 0, "", 18, "", ""},
                             // a malformed text takes the default merge font
                             StyleCase{"garbage", 0, "\\fmodern", 16, "", ""}));

// Each colour is read with red in the low byte. For example, style 0 gets 0x00030201 and writes
// \red1\green2\blue3, and style n gets n+1 times those values.
TEST(MergeRtfHeader, FontAndColourTables)
{
    MergeRtfStyle styles[kMergeStyleCount];
    for (int style = 0; style < kMergeStyleCount; ++style)
        styles[style] = MakeMergeRtfStyle(style, MergeFontFields(kDefaultFont, 96), 0x00030201u * (style + 1), 96);
    std::string expected = "{\\rtf1\\ansi\\deftab300\\deff1{\\fonttbl";
    for (int style = 0; style < kMergeStyleCount; ++style)
        expected += "{\\f" + std::to_string(style) + "\\fmodern\\fprq1 Courier New;}";
    expected += "}\r\n{\\colortbl\\red0\\green0\\blue0;";
    for (int style = 1; style <= kMergeStyleCount; ++style)
        expected += "\\red" + std::to_string(style) + "\\green" + std::to_string(2 * style) + "\\blue" +
                    std::to_string(3 * style) + ";";
    expected += "}\r\n\\deflang2057";
    EXPECT_EQ(FormatMergeRtfHeader(styles), expected);
}

// A source with no chosen lines and an empty source both give only the header and the closing
// text.
TEST(MergeRtfStream, NothingChosenGivesHeaderAndClosingText)
{
    StringSource source;
    source.AddBlock({"a"}, 0, {"a"}, 0, false, false);
    EXPECT_EQ(StreamAll(source, 4096), Header() + "\\par\r\n\\par\\plain}");
    StringSource empty;
    EXPECT_EQ(StreamAll(empty, 4096), Header() + "\\par\r\n\\par\\plain}");
}

// Only the backslash and the braces need an escape in RTF text; every other byte passes through
// unchanged.
TEST(MergeRtfStream, EscapesBackslashAndBracesAndDropsNothingElse)
{
    StringSource source;
    source.AddBlock({"a\\b{c}d"}, 0, {}, 0, true, false);
    EXPECT_EQ(StreamAll(source, 4096),
              Header() + "\\pard\\plain\\f0\\fs16\\cf1 a\\\\b\\{c\\}d\r\n" + "\\par\r\n\\par\\plain}");
}

// The style of a block's lines follows the state of the side's first line;
// the first file's lines come before the second's.
TEST(MergeRtfStream, StylesOfBlocksAndSides)
{
    // The last two flags say whether the first and the second side are chosen. The same state
    // styles the two sides differently: state 0 gives \f0 on the first side and \f1 on the second.
    StringSource source;
    source.AddBlock({"same"}, 0, {"same"}, 0, true, false);
    source.AddBlock({"old", "x"}, 1, {"new"}, 1, true, true);
    source.AddBlock({"gone"}, 3, {}, 0, true, true);
    source.AddBlock({}, 0, {"added"}, 2, true, true);
    source.AddBlock({"tail"}, 0, {"tail"}, 0, false, true);
    // "x" gets a bare \par because it continues the run "old" started.
    const std::string body = StreamAll(source, 4096).substr(Header().size());
    EXPECT_EQ(body,
              "\\pard\\plain\\f0\\fs16\\cf1 same\r\n"
              "\\par\\plain\\f2\\fs16\\cf3 old\r\n"
              "\\par x\r\n"
              "\\par\\plain\\f3\\fs16\\cf4 new\r\n"
              "\\par\\plain\\f4\\fs16\\cf5 gone\r\n"
              "\\par\\plain\\f5\\fs16\\cf6 added\r\n"
              "\\par\\plain\\f1\\fs16\\cf2 tail\r\n"
              "\\par\r\n\\par\\plain}");
}

// A style with effects writes their switch-on words after the prefix and their switch-off words
// right after the line's text, before its CR LF.
TEST(MergeRtfStream, SwitchesOffWhatTheStyleSwitchedOn)
{
    StringSource source;
    source.AddBlock({"b"}, 1, {}, 0, true, false);
    MergeRtfStyle styles[kMergeStyleCount];
    for (int style = 0; style < kMergeStyleCount; ++style)
        styles[style] =
            MakeMergeRtfStyle(style, MergeFontFields("-11,0,0,0,700,1,0,0,0,3,2,1,49,Courier New", 96), 0, 96);
    MergeRtfStream stream(source, styles);
    std::vector<char> buffer(4096);
    size_t filled = 0;
    stream.Fill(buffer.data(), buffer.size(), filled);  // header
    // The whole second call is compared, which relies on the one-line body fitting in a 4096-byte
    // buffer.
    stream.Fill(buffer.data(), buffer.size(), filled);
    EXPECT_EQ(std::string(buffer.data(), filled), "\\pard\\plain\\f2\\fs16\\cf3\\i\\b b\\i0\\b0\r\n");
}

// A run of lines in one style, also across blocks and skipped sides, sets
// the style on its first line and switches the effects off on its last.
TEST(MergeRtfStream, RunsOfOneStyleSetItOnce)
{
    StringSource source;
    source.AddBlock({"a", "b"}, 0, {"a", "b"}, 0, true, false);
    source.AddBlock({"old"}, 1, {"new"}, 1, false, false);  // nothing chosen: the run goes on
    source.AddBlock({"c"}, 0, {"c"}, 0, true, false);
    source.AddBlock({"d"}, 1, {"e"}, 1, true, true);  // two one-line runs
    source.AddBlock({}, 0, {"f", "g"}, 2, false, true);
    MergeRtfStyle styles[kMergeStyleCount];
    for (int style = 0; style < kMergeStyleCount; ++style)
        styles[style] =
            MakeMergeRtfStyle(style, MergeFontFields("-11,0,0,0,700,1,0,0,0,3,2,1,49,Courier New", 96), 0, 96);
    MergeRtfStream stream(source, styles);
    std::string out;
    std::vector<char> buffer(4096);
    size_t filled = 0;
    // Only calls that do not report the end are appended here.
    while (!stream.Fill(buffer.data(), buffer.size(), filled))
        out.append(buffer.data(), filled);
    EXPECT_EQ(out.substr(FormatMergeRtfHeader(styles).size()),
              "\\pard\\plain\\f0\\fs16\\cf1\\i\\b a\r\n"
              "\\par b\r\n"
              "\\par c\\i0\\b0\r\n"
              "\\par\\plain\\f2\\fs16\\cf3\\i\\b d\\i0\\b0\r\n"
              "\\par\\plain\\f3\\fs16\\cf4\\i\\b e\\i0\\b0\r\n"
              "\\par\\plain\\f5\\fs16\\cf6\\i\\b f\r\n"
              "\\par g\\i0\\b0\r\n"
              "\\par\r\n\\par\\plain}");
}

// With a tab width the first paragraph sets 32 tab stops, which every later
// paragraph keeps.
TEST(MergeRtfStream, FirstParagraphCarriesTheTabStops)
{
    // The tab character passes through as it is. Only the first paragraph's \pard carries the \tx
    // stops at multiples of the tab width, since \par keeps the previous paragraph's settings.
    StringSource source;
    source.AddBlock({"a\tb", "c"}, 0, {}, 0, true, false);
    Styles styles;
    MergeRtfStream stream(source, styles.styles);
    stream.State().tabWidth = 300;
    std::string out;
    std::vector<char> buffer(4096);
    size_t filled = 0;
    while (!stream.Fill(buffer.data(), buffer.size(), filled))
        out.append(buffer.data(), filled);
    std::string tabs;
    for (int stop = 1; stop <= 32; ++stop)
        tabs += "\\tx" + std::to_string(300 * stop);
    EXPECT_EQ(out.substr(Header().size()),
              "\\pard" + tabs + "\\plain\\f0\\fs16\\cf1 a\tb\r\n\\par c\r\n\\par\r\n\\par\\plain}");
}

// Whatever the buffer size, lines split across calls come out whole, and
// which sides were used is known at the end.
class MergeRtfStreamBuffers : public ::testing::TestWithParam<size_t> {};

// A buffer of one byte still splits escapes and line ends, and must produce the same bytes as a 64
// KiB buffer.
TEST_P(MergeRtfStreamBuffers, SameTextInAnyBufferSize)
{
    StringSource source;
    source.AddBlock({"first line that is rather long {x}", "second"}, 0,
                    {"first line that is rather long {x}", "second"}, 0, true, false);
    source.AddBlock({"old"}, 1, {"new \\ text"}, 1, false, true);
    const std::string whole = StreamAll(source, 1 << 16);
    EXPECT_EQ(StreamAll(source, GetParam()), whole);

    Styles styles;
    MergeRtfStream stream(source, styles.styles);
    std::vector<char> buffer(GetParam());
    size_t filled = 0;
    // The first side is chosen in the first block and the second side in both, so both sides count
    // as used once draining stops.
    while (!stream.Fill(buffer.data(), buffer.size(), filled) && filled > 0) {}
    EXPECT_TRUE(stream.State().firstUsed);
    EXPECT_TRUE(stream.State().secondUsed);
    EXPECT_TRUE(stream.State().finished);
}

INSTANTIATE_TEST_SUITE_P(Sizes, MergeRtfStreamBuffers, ::testing::Values(1, 2, 7, 30, 64, 4096));

// Only chosen sides count. For example, the second block chooses both sides and adds 1 + 3 = 4,
// while the third chooses only the empty second side and adds 0.
TEST(ChosenLineCount, CountsTheChosenSidesOnly)
{
    StringSource source;
    EXPECT_EQ(ChosenLineCount(source), 0u);
    source.AddBlock({"a", "b"}, 0, {"a", "b"}, 0, true, false);
    source.AddBlock({"c"}, 1, {"C", "D", "E"}, 1, true, true);
    source.AddBlock({"gone"}, 3, {}, 0, false, true);
    source.AddBlock({}, 0, {"new", "lines"}, 2, false, true);
    EXPECT_EQ(ChosenLineCount(source), 2u + 4u + 0u + 2u);
}

// The comparison's own source: lines without their terminators, chosen by
// the merge selection.
TEST(ComparisonStreamSource, TakesLinesOfTheSelectedSides)
{
    // The texts differ only in the middle line, so the comparison yields three blocks.
    const std::string first = "a\r\nb\r\nc\r\n";
    const std::string second = "a\r\nB\r\nc\r\n";
    DiffResults results;
    results.CompareTexts(DiffResults::Lines, 0, first.data(), static_cast<uint32_t>(first.size()), second.data(),
                         static_cast<uint32_t>(second.size()));
    MergeSelection selection;
    // Choosing only the first side of every block writes "b" in the changed style and the
    // unchanged lines "a" and "c" in style 0.
    selection.sides[0].assign(results.GetBlockCount(), 1);
    selection.sides[1].assign(results.GetBlockCount(), 0);
    ComparisonStreamSource source(results, selection);
    const std::string body = StreamAll(source, 4096).substr(Header().size());
    EXPECT_EQ(body,
              "\\pard\\plain\\f0\\fs16\\cf1 a\r\n"
              "\\par\\plain\\f2\\fs16\\cf3 b\r\n"
              "\\par\\plain\\f0\\fs16\\cf1 c\r\n"
              "\\par\r\n\\par\\plain}");
    selection.sides[1].clear();  // a selection older than the results chooses nothing there
    EXPECT_FALSE(source.IsChosen(1, 0));
}

}  // namespace
