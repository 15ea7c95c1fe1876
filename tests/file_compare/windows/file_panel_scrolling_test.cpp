// How a file panel scrolls: the scroll bar codes, the wheel, the other panel
// following, and scroll ranges that stay small for huge files.
#include <gtest/gtest.h>

#include <string>

#include "options/settings_slots.h"
#include "tests/file_compare/windows/panel_test_window.h"

namespace {

// n numbered lines; every tenth differs between the two sides, so line i of
// one file always matches line i of the other.
std::string NumberedLines(int count, char side)
{
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += "line ";
        text += std::to_string(i);
        if (i % 10 == 5)
            text += side;
        text += '\n';
    }
    return text;
}

SCROLLINFO VerticalBarInfo(PanelTestWindow& window, int side)
{
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(window.Border(side)->VerticalBar(), SB_CTL, &info);
    return info;
}

}  // namespace

struct ScrollCodeCase {
    const char* name;
    int code;
    int thumb;
    int start;
    // The expected position from the panel's client height and its limit
    // (document height - client height).
    int (*expected)(int clientHeight, int limit);
};

class FilePanelScrollCodes : public ::testing::TestWithParam<ScrollCodeCase> {};

TEST_P(FilePanelScrollCodes, MoveThePanelAndTheOtherFollows)
{
    const ScrollCodeCase& c = GetParam();
    PanelTestWindow window;
    window.SetTexts(NumberedLines(300, 'a'), NumberedLines(300, 'b'));
    CFilePanel& panel = *window.Panel(0);
    CFilePanel& other = *window.Panel(1);
    panel.OnVerticalScroll(SB_THUMBPOSITION, c.start);
    const int limit = panel.DocumentHeight() - panel.ClientHeight();
    const int expected = c.expected(panel.ClientHeight(), limit);
    const int redrawsBefore = window.linkingLinesRedraws;

    panel.OnVerticalScroll(c.code, c.thumb);
    EXPECT_EQ(panel.VerticalPosition(), expected);
    EXPECT_EQ(VerticalBarInfo(window, 0).nPos, expected / panel.VerticalScrollUnit());
    // Same line numbering on both sides: the other panel shows the same rows.
    EXPECT_EQ(other.VerticalPosition(), expected);
    EXPECT_GT(window.linkingLinesRedraws, redrawsBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, FilePanelScrollCodes,
    ::testing::Values(ScrollCodeCase{"LineDown", SB_LINEDOWN, 0, 0, [](int, int) { return 8; }},
                      ScrollCodeCase{"LineUpStopsAtTheTop", SB_LINEUP, 0, 5, [](int, int) { return 0; }},
                      ScrollCodeCase{"PageDown", SB_PAGEDOWN, 0, 100, [](int height, int) { return 100 + height; }},
                      ScrollCodeCase{"PageDownStopsAtTheEnd", SB_PAGEDOWN, 0, 4400,
                                     [](int, int limit) { return limit; }},
                      ScrollCodeCase{"ThumbToTheEnd", SB_BOTTOM, 0, 0, [](int, int limit) { return limit; }},
                      ScrollCodeCase{"ThumbPosition", SB_THUMBPOSITION, 1234, 0, [](int, int) { return 1234; }},
                      ScrollCodeCase{"Top", SB_TOP, 0, 700, [](int, int) { return 0; }}),
    [](const ::testing::TestParamInfo<ScrollCodeCase>& info) { return std::string(info.param.name); });

TEST(FilePanelScrolling, DelayedLinkLetsTheOtherPanelFollowWhenTheThumbIsReleased)
{
    PanelTestWindow window;
    window.Store().SetInteger(IntegerSlot::DelayedLink, 1);
    window.SetTexts(NumberedLines(300, 'a'), NumberedLines(300, 'b'));
    CFilePanel& panel = *window.Panel(0);
    const int redrawsBefore = window.linkingLinesRedraws;

    panel.OnVerticalScroll(SB_THUMBTRACK, 800);
    EXPECT_EQ(panel.VerticalPosition(), 800);
    EXPECT_EQ(window.Panel(1)->VerticalPosition(), 0);
    EXPECT_GT(window.linkingLinesRedraws, redrawsBefore);

    panel.OnVerticalScroll(SB_THUMBPOSITION, 800);
    EXPECT_EQ(window.Panel(1)->VerticalPosition(), 800);
}

TEST(FilePanelScrolling, OneWheelNotchScrolls30PixelsAndSmallDeltasOnlyAccumulate)
{
    PanelTestWindow window;
    window.SetTexts(NumberedLines(300, 'a'), NumberedLines(300, 'b'));
    HWND panel = window.Panel(0)->Handle();

    SendMessageA(panel, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)), 0);
    EXPECT_EQ(window.Panel(0)->VerticalPosition(), 30);
    EXPECT_EQ(window.Panel(1)->VerticalPosition(), 30);

    SendMessageA(panel, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-3)), 0);
    EXPECT_EQ(window.Panel(0)->VerticalPosition(), 30);
    SendMessageA(panel, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-5)), 0);
    EXPECT_EQ(window.Panel(0)->VerticalPosition(), 32);  // -3 - 5 = -8: two pixels
    EXPECT_EQ(VerticalBarInfo(window, 0).nPos, 32);
}

TEST(FilePanelScrolling, HugeFileKeepsTheScrollRangeWithin32000Units)
{
    PanelTestWindow window;
    std::string text;
    text.reserve(2000000);
    for (int i = 0; i < 1000000; ++i)
        text += "x\n";
    window.SetTexts(text, text);
    CFilePanel& panel = *window.Panel(0);
    ASSERT_EQ(panel.DocumentHeight(), 1000000 * panel.LineHeight() + 1);

    SCROLLINFO bar = VerticalBarInfo(window, 0);
    EXPECT_LE(bar.nMax, 32000);
    EXPECT_GT(bar.nMax, 16000);
    EXPECT_EQ(bar.nMax, panel.DocumentHeight() / panel.VerticalScrollUnit() - 1);

    // The thumb dragged to the end of the bar reaches the last lines.
    panel.OnVerticalScroll(SB_THUMBPOSITION, bar.nMax - static_cast<int>(bar.nPage) + 1);
    bar = VerticalBarInfo(window, 0);
    EXPECT_LE(bar.nPos, 32000);
    EXPECT_GE(panel.VerticalPosition() + panel.ClientHeight(), panel.DocumentHeight() - panel.VerticalScrollUnit());
    // The other panel follows as far as its own end allows.
    EXPECT_NEAR(window.Panel(1)->VerticalPosition(), panel.VerticalPosition(), panel.VerticalScrollUnit());
}
