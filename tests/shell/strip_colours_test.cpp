#include <gtest/gtest.h>

#include "shell/common/strip_colours.h"
#include "shell/common/tool_bar_docking.h"

namespace {

// A scheme where every button colour differs from the grey it stands for.
const StripSystemColours kScheme{0x000080, 0x404000, 0x00C000, 0xE0F0FF};

TEST(StripColours, TheFourGreysFollowTheButtonColoursAndAccentsStay)
{
    struct Case {
        uint32_t drawn, mapped;
    };
    const Case cases[] = {
        {0x000000, 0x000080}, {0x808080, 0x404000}, {0xC0C0C0, 0x00C000},
        {0xFFFFFF, 0xE0F0FF}, {0x0000FF, 0x0000FF},  // red accent
        {0x800000, 0x800000},                        // navy accent
        {0x7F7F7F, 0x7F7F7F},                        // a grey that is not one of the four
    };
    for (const auto& c : cases)
        EXPECT_EQ(MapStripColour(c.drawn, kScheme), c.mapped) << std::hex << c.drawn;
}

TEST(StripColours, MaskIsWhiteOnFaceAndHighlightOnly)
{
    EXPECT_TRUE(StripMaskIsWhite(MapStripColour(0xC0C0C0, kScheme), kScheme));
    EXPECT_TRUE(StripMaskIsWhite(MapStripColour(0xFFFFFF, kScheme), kScheme));
    EXPECT_FALSE(StripMaskIsWhite(MapStripColour(0x000000, kScheme), kScheme));
    EXPECT_FALSE(StripMaskIsWhite(MapStripColour(0x808080, kScheme), kScheme));
    EXPECT_FALSE(StripMaskIsWhite(MapStripColour(0x0000FF, kScheme), kScheme));
    // An accent that happens to be the face colour is background too: the
    // mask is made from the mapped strip.
    EXPECT_TRUE(StripMaskIsWhite(0x00C000, kScheme));
}

TEST(ToolBarDocking, DocksOnTheNearestEdgeOfTheFrame)
{
    struct Case {
        int x, y;
        DockEdge edge;
    };
    // A client area of 400 x 300.
    const Case cases[] = {
        {200, 5, DockEdge::Top},       {200, 290, DockEdge::Bottom}, {3, 150, DockEdge::Left},
        {396, 150, DockEdge::Right},   {10, 10, DockEdge::Top},  // tie: top first
        {0, 299, DockEdge::Bottom},                              // tie between bottom and left
        {-50, 150, DockEdge::Left},                              // outside the frame
        {200, 1000, DockEdge::Bottom},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NearestDockEdge(c.x, c.y, 400, 300), c.edge) << c.x << "," << c.y;
}

TEST(ToolBarDocking, GripperLiesAlongTheBarsStart)
{
    const BarRect across = GripperRect(500, 27, false);
    EXPECT_EQ(across.right - across.left, 3);
    EXPECT_EQ(across.left, 2);
    EXPECT_EQ(across.top, 2);
    EXPECT_EQ(across.bottom, 25);
    const BarRect down = GripperRect(27, 400, true);
    EXPECT_EQ(down.bottom - down.top, 3);
    EXPECT_EQ(down.right, 25);

    EXPECT_EQ(ToolBarInsets(false).left, 8);
    EXPECT_EQ(ToolBarInsets(false).top, 2);
    EXPECT_EQ(ToolBarInsets(true).left, 0);
    EXPECT_EQ(ToolBarInsets(true).top, 10);
    EXPECT_TRUE(InGripperSpace(7, 20, false));
    EXPECT_FALSE(InGripperSpace(8, 20, false));
    EXPECT_TRUE(InGripperSpace(20, 0, true));
    EXPECT_FALSE(InGripperSpace(3, 8, true));
}

}  // namespace
