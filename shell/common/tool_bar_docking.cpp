/*
 * Computes the docking toolbar's geometry from fixed pixel sizes: the insets around its buttons,
 * the gripper rectangle, the area where a drag grabs the bar, and the frame edge nearest a dragged
 * point.
 */
#include "shell/common/tool_bar_docking.h"

namespace {

constexpr int kGripperSpace = 8;
constexpr int kButtonsDown = 2;
constexpr int kGripperOffset = 2;
constexpr int kGripperThickness = 3;

}  // namespace

DockEdge NearestDockEdge(int x, int y, int width, int height)
{
    const int top = y;
    // Distances from the point to each edge. Example: in a 100 x 50 client area, point (10, 45)
    // gives top 45, bottom 4, left 10 and right 89, so Bottom wins.
    const int bottom = height - 1 - y;
    const int left = x;
    const int right = width - 1 - x;
    DockEdge edge = DockEdge::Top;
    int best = top;
    if (bottom < best) {
        edge = DockEdge::Bottom;
        best = bottom;
    }
    if (left < best) {
        edge = DockEdge::Left;
        best = left;
    }
    if (right < best)
        edge = DockEdge::Right;
    return edge;
}

BarInsets ToolBarInsets(bool vertical)
{
    return vertical ? BarInsets{0, kGripperSpace + kButtonsDown} : BarInsets{kGripperSpace, kButtonsDown};
}

BarRect GripperRect(int width, int height, bool vertical)
{
    if (vertical)
        return BarRect{kGripperOffset, kGripperOffset, width - kGripperOffset, kGripperOffset + kGripperThickness};
    return BarRect{kGripperOffset, kGripperOffset, kGripperOffset + kGripperThickness, height - kGripperOffset};
}

bool InGripperSpace(int x, int y, bool vertical)
{
    return vertical ? (y >= 0 && y < kGripperSpace) : (x >= 0 && x < kGripperSpace);
}
