#pragma once

// The arithmetic of the docking toolbar: its gripper, the frame around its
// buttons and the edge it docks on while the user drags it. Window-free.

enum class DockEdge { Top, Bottom, Left, Right };

// The frame edge nearest to a point of the frame's client area
// (`width` x `height`); ties go to top, then bottom, left, right.
DockEdge NearestDockEdge(int x, int y, int width, int height);

struct BarRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// What the bar keeps around its buttons, outside the toolbar control's
// client area: 8 pixels for the gripper on the left (on top when vertical)
// and the buttons moved 2 pixels down.
struct BarInsets {
    int left = 0;
    int top = 0;
};
BarInsets ToolBarInsets(bool vertical);

// The gripper, a raised bar 3 pixels wide, inside a bar window of
// `width` x `height` (window coordinates).
BarRect GripperRect(int width, int height, bool vertical);

// Whether a point of the bar window (window coordinates) lies in the space
// kept for the gripper, where a drag moves the bar.
bool InGripperSpace(int x, int y, bool vertical);
