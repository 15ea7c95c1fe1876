/*
 * Checks the arithmetic behind a tab strip: caption shortening, bar height, where each tab sits,
 * when the strip can scroll and by how much, how the scroll offset moves to show the active tab or
 * after a resize, and how the automatic scroll step speeds up. Every function takes and returns
 * plain numbers, so each case can be traced by hand.
 */
#include "shell/tab_layout.h"

#include <gtest/gtest.h>

namespace {

TEST(TabLayoutTest, CaptionShowsTwentyFourWholeAndShortensLonger)
{
    const std::string exact(24, 'x');
    EXPECT_EQ(TabCaption(exact), exact);
    EXPECT_EQ(TabCaption("abcdefghijklmnopqrstuvwxy"), "abcdefghijklmnopqrstu...");
    EXPECT_EQ(TabCaption(""), "");
    // Characters, not bytes: 24 two-byte letters stay whole, 25 are cut to
    // 21 letters, never within one.
    std::string letters;
    for (int i = 0; i < 24; ++i)
        letters += "ж";
    EXPECT_EQ(TabCaption(letters), letters);
    // Each ж is two bytes in UTF-8, so 21 letters are 42 bytes.
    EXPECT_EQ(TabCaption(letters + "ж"), letters.substr(0, 42) + "...");
}

TEST(TabLayoutTest, BarHeightGrowsOnlyForTallFonts)
{
    // The four points fit font height plus 8 with a floor of 25: 20 gives 28, 16 gives 25.
    EXPECT_EQ(TabBarHeight(13), 25);
    EXPECT_EQ(TabBarHeight(16), 25);
    EXPECT_EQ(TabBarHeight(17), 25);
    EXPECT_EQ(TabBarHeight(20), 28);
}

TEST(TabLayoutTest, TabsSitSideBySideWithActiveTaller)
{
    // Each tab is its text width plus 30 (50 gives 80), the first 2 wider; inactive tabs are 3
    // short of the bar height, and the total adds 2 to the summed widths.
    const TabStripLayout layout = LayoutTabStrip({50, 60, 40}, 1, 25);
    ASSERT_EQ(layout.tabs.size(), 3u);
    EXPECT_EQ(layout.tabs[0].left, 0);
    EXPECT_EQ(layout.tabs[0].width, 82);  // first tab: 2 more
    EXPECT_EQ(layout.tabs[0].height, 22);
    EXPECT_EQ(layout.tabs[1].left, 82);
    EXPECT_EQ(layout.tabs[1].width, 90);
    EXPECT_EQ(layout.tabs[1].height, 25);
    EXPECT_EQ(layout.tabs[2].left, 172);
    EXPECT_EQ(layout.tabs[2].width, 70);
    EXPECT_EQ(layout.totalWidth, 2 + 82 + 90 + 70);
    EXPECT_EQ(layout.activeLeft, 82);
    EXPECT_EQ(layout.activeRight, 172);
}

TEST(TabLayoutTest, EmptyStripAndNoActiveTab)
{
    EXPECT_EQ(LayoutTabStrip({}, -1, 25).totalWidth, 2);
    const TabStripLayout layout = LayoutTabStrip({10}, -1, 25);
    EXPECT_EQ(layout.tabs[0].height, 22);
    EXPECT_EQ(layout.activeLeft, 0);
    EXPECT_EQ(layout.activeRight, 0);
}

TEST(TabLayoutTest, ScrollButtonsAvailability)
{
    EXPECT_FALSE(CanScrollStripLeft(0));
    EXPECT_TRUE(CanScrollStripLeft(1));
    // Right scrolling needs offset plus client width below the total: 0 + 100 is under 101, 1 +
    // 100 is not.
    EXPECT_TRUE(CanScrollStripRight(0, 100, 101));
    EXPECT_FALSE(CanScrollStripRight(1, 100, 101));
}

// Ten tabs of width 100 (the first 102): lefts 0, 102, 202, ... total 1004.
TabStripLayout TenTabs(int active)
{
    return LayoutTabStrip(std::vector<int>(10, 70), active, 25);
}

TEST(TabLayoutTest, ActiveTabScrolledIntoView)
{
    // Here tab 3 spans 302 to 402 and tab 4 spans 402 to 502: a tab cut on the left lands button +
    // 2 from the left edge, one cut on the right ends button from the right edge, the last tab 2
    // from it, and the result never drops below 0.
    const int button = 17, client = 300;
    // Already visible: unchanged.
    EXPECT_EQ(ScrollOffsetToShowActive(TenTabs(1), 1, 0, client, button), 0);
    // Cut at the left: placed right of the left button.
    EXPECT_EQ(ScrollOffsetToShowActive(TenTabs(3), 3, 400, client, button), 302 - 19);
    // The first tab goes to 0.
    EXPECT_EQ(ScrollOffsetToShowActive(TenTabs(0), 0, 50, client, button), 0);
    // Cut at the right: placed left of the right button.
    EXPECT_EQ(ScrollOffsetToShowActive(TenTabs(4), 4, 0, client, button), 502 - 300 + 17);
    // The last tab ends 2 pixels from the edge.
    EXPECT_EQ(ScrollOffsetToShowActive(TenTabs(9), 9, 0, client, button), 1002 - 300 + 2);
    // A wide scroll button never makes the offset negative.
    EXPECT_EQ(ScrollOffsetToShowActive(TenTabs(1), 1, 150, client, 200), 0);
    // No active tab: unchanged.
    EXPECT_EQ(ScrollOffsetToShowActive(TenTabs(-1), -1, 40, client, button), 40);
}

TEST(TabLayoutTest, ResizeShrinksOffsetByFreedSpace)
{
    // The freed space is offset + client - total: 300 + 754 - 1004 = 50, so 300 becomes 250; a
    // negative amount changes nothing.
    EXPECT_EQ(ScrollOffsetAfterResize(0, 2000, 1004), 0);
    EXPECT_EQ(ScrollOffsetAfterResize(300, 500, 1004), 300);  // nothing freed
    EXPECT_EQ(ScrollOffsetAfterResize(300, 754, 1004), 250);  // 50 freed
    EXPECT_EQ(ScrollOffsetAfterResize(300, 2000, 1004), 0);   // not below 0
}

TEST(TabLayoutTest, ScrollAmountsLimitedByWhatIsLeft)
{
    // A left step is the smaller of the step and the offset; a right step is limited by total -
    // offset - client, so 1004 - 0 - 1000 leaves 4.
    EXPECT_EQ(StripScrollLeftAmount(8, 0), 0);
    EXPECT_EQ(StripScrollLeftAmount(8, 5), 5);
    EXPECT_EQ(StripScrollLeftAmount(8, 50), 8);
    EXPECT_EQ(StripScrollRightAmount(8, 0, 1000, 1004), 4);
    EXPECT_EQ(StripScrollRightAmount(8, 0, 500, 1004), 8);
    EXPECT_EQ(StripScrollRightAmount(8, 504, 500, 1004), 0);
}

TEST(AutoScrollSpeedTest, StepGrowsToSixteen)
{
    // The expectation comments put the counter at 4 + i for step i: the step is the counter
    // divided by 4, and the counter stops at 64.
    AutoScrollSpeed speed;
    speed.Restart();
    std::vector<int> steps;
    for (int i = 0; i < 70; ++i)
        steps.push_back(speed.NextStep(false, false));
    EXPECT_EQ(steps[0], 1);
    EXPECT_EQ(steps[3], 1);
    EXPECT_EQ(steps[4], 2);  // counter 8
    EXPECT_EQ(steps[59], 15);
    EXPECT_EQ(steps[60], 16);  // counter 64: growth stops
    EXPECT_EQ(steps[69], 16);
    EXPECT_EQ(speed.Counter(), 64);
}

TEST(AutoScrollSpeedTest, ControlSlowsAndShiftDoubles)
{
    struct Case {
        int counter;
        bool control, shift;
        int step;
    };
    // With Control the step is counter / 8 but at least 1 (4 and 12 give 1, 40 gives 5); Shift
    // doubles the result, so 40 with both gives 10.
    for (const Case& c : {Case{4, true, false, 1}, Case{7, true, false, 1}, Case{8, true, false, 1},
                          Case{12, true, false, 1}, Case{16, true, false, 2}, Case{40, true, false, 5},
                          Case{40, false, true, 20}, Case{40, true, true, 10}, Case{64, false, true, 32}}) {
        AutoScrollSpeed speed;
        speed.Restart();
        while (speed.Counter() < c.counter)
            speed.NextStep(false, false);
        EXPECT_EQ(speed.NextStep(c.control, c.shift), c.step) << "counter " << c.counter;
    }
}

}  // namespace
