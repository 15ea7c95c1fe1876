#include <gtest/gtest.h>

#include <string>

#include "shell/common/help_ids.h"
#include "shell/common/help_popup_placement.h"
#include "shell/common/help_sources.h"
#include "shell/common/help_tables.h"

namespace {

using namespace help_sources;

TEST(HelpIdentifiers, RangesAndThePopupRule)
{
    EXPECT_EQ(help_ids::ForCommand(33002), 0x10000u + 33002);
    EXPECT_EQ(help_ids::ForDialog(4015), 135087u);
    EXPECT_EQ(help_ids::ForDialog(4010), 135082u);
    EXPECT_EQ(help_ids::ForDialog(5003), 136075u);
    EXPECT_EQ(help_ids::ForMessage(3010), 0x30000u + 3010);
    // Bit 15: the program's own commands show as pop-ups, topics of windows
    // and dialogs open whole.
    EXPECT_TRUE(help_ids::ShowsAsPopup(help_ids::ForCommand(33002)));
    EXPECT_TRUE(help_ids::ShowsAsPopup(help_ids::ForCommand(57668)));
    EXPECT_FALSE(help_ids::ShowsAsPopup(help_ids::ForDialog(5003)));
    EXPECT_FALSE(help_ids::ShowsAsPopup(help_ids::ForDialog(4015)));
}

TEST(HelpTables, StandardButtonsAndControls)
{
    struct Case {
        const ContextHelpTable& table;
        int control;
        std::uint32_t helpId;
    };
    const Case cases[] = {
        {help_tables::kLinesPage, 1, 1},
        {help_tables::kLinesPage, 2, 2},
        {help_tables::kLinesPage, 12321, 3},
        {help_tables::kLinesPage, 1012, 0x20000 + 1012},
        {help_tables::kAboutBox, 1, 5},
        {help_tables::kPrintDialog, 1, 6},
        {help_tables::kFindDialog, 1, 7},
        {help_tables::kReplaceDialog, 1, 7},
        {help_tables::kCopyFilesDialog, 1, 9},
        {help_tables::kCopyFilesDialog, 2, 2},
        {help_tables::kWindowsDialog, 1, 1},
        {help_tables::kFolderComparisonView, 1045, 0x20000 + 1045},
        // Controls a table does not name have no help of their own.
        {help_tables::kAboutBox, 2, 0},
        {help_tables::kLinesPage, -1, 0},
        {help_tables::kFindDialog, 1077, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HelpIdOfControl(c.table, c.control), c.helpId) << "control " << c.control;
}

TEST(HelpTables, TopicsAndOrder)
{
    EXPECT_EQ(help_tables::kLinesPage.dialogTopic, 0x20000u + 4006);
    EXPECT_EQ(help_tables::kReplaceDialog.dialogTopic, 0x20000u + 4012);  // shares the Find topic
    EXPECT_EQ(help_tables::kFolderComparisonView.dialogTopic, 0u);
    // The Copy Files table begins with the browse button, the field and the
    // list, in that order.
    const std::uint32_t* copy = help_tables::kCopyFilesDialog.pairs;
    EXPECT_EQ(copy[0], 1104u);
    EXPECT_EQ(copy[2], 1103u);
    EXPECT_EQ(copy[4], 1102u);
    // Every table ends with a pair of zeros after its last control.
    for (int i = 0; i < help_tables::kAllCount; ++i) {
        const std::uint32_t* pair = help_tables::kAll[i].table->pairs;
        int count = 0;
        for (; pair[0] || pair[1]; pair += 2)
            ASSERT_LT(++count, 40) << help_tables::kAll[i].name;
        EXPECT_GT(count, 0) << help_tables::kAll[i].name;
    }
}

TEST(HelpSources, DefinesInDecimalAndHexadecimal)
{
    auto names =
        ParseDefines("// numbers\n#define IDH_A 131073\r\n#define IDH_B 0x10000\n#define\n#define IDH_C x12\nint x;\n");
    EXPECT_EQ(names.size(), 2u);
    EXPECT_EQ(names["IDH_A"], 131073u);
    EXPECT_EQ(names["IDH_B"], 0x10000u);
}

TEST(HelpSources, PopupTextsByNameOrNumber)
{
    const std::string text =
        ".topic IDH_A\r\nFirst line\r\nwrapped on.\r\n\r\nSecond paragraph.\r\n"
        ".topic 7\nSeven.\n\n\n"
        ".topic IDH_UNKNOWN\nNobody reads this.\n"
        ".topic IDH_B\n";
    auto popups = ParsePopupTexts(text, {{"IDH_A", 131073}, {"IDH_B", 9}});
    EXPECT_EQ(popups[131073], "First line wrapped on.\n\nSecond paragraph.");
    EXPECT_EQ(popups[7], "Seven.");
    EXPECT_EQ(popups[9], "");
    EXPECT_EQ(popups.size(), 3u);
}

std::string Dword(std::uint32_t value)
{
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[static_cast<size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return bytes;
}

TEST(HelpSources, ContextMapFromTheHelpFile)
{
    const std::string strings = std::string("\0/build/help/copy_files.html\0about.html\0", 40);
    std::string ivb = Dword(24) + Dword(135087) + Dword(1) + Dword(135073) + Dword(29) + Dword(99) + Dword(4000);
    auto map = ParseContextMap(ivb, strings);
    ASSERT_EQ(map.size(), 2u);  // the offset past the strings is left out
    EXPECT_EQ(map[135087], "/build/help/copy_files.html");
    EXPECT_EQ(map[135073], "about.html");
    // A count larger than the bytes, and too few bytes, read only what is there.
    EXPECT_EQ(ParseContextMap(Dword(800) + Dword(5) + Dword(29), strings).size(), 1u);
    EXPECT_TRUE(ParseContextMap("ab", strings).empty());
}

TEST(HelpSources, TopicFileName)
{
    EXPECT_EQ(TopicFileName("/work/build/help/project/copy_files.html"), "copy_files.html");
    EXPECT_EQ(TopicFileName("copy_files.html"), "copy_files.html");
    EXPECT_EQ(TopicFileName("C:\\help\\about.html"), "about.html");
}

TEST(HelpPopupPlacement, BelowTheWayOutOfEdges)
{
    const PopupBox screen{0, 0, 1280, 1000};
    struct Case {
        int x, y;
        PopupBox expected;
    };
    const Case cases[] = {
        {640, 300, {540, 316, 740, 366}},  // centred below the point
        {640, 980, {540, 926, 740, 976}},  // above the point at the bottom
        {20, 300, {0, 316, 200, 366}},     // kept inside on the left
        {1270, 300, {1080, 316, 1280, 366}},
    };
    for (const Case& c : cases) {
        PopupBox box = PlaceHelpPopup(c.x, c.y, 200, 50, screen);
        EXPECT_EQ(box.left, c.expected.left) << c.x << "," << c.y;
        EXPECT_EQ(box.top, c.expected.top) << c.x << "," << c.y;
        EXPECT_EQ(box.right, c.expected.right);
        EXPECT_EQ(box.bottom, c.expected.bottom);
    }
    // Taller than the work area: its top stays on the screen.
    EXPECT_EQ(PlaceHelpPopup(100, 100, 200, 1200, screen).top, 0);
}

}  // namespace
