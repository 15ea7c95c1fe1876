#pragma once
#include "framework/command_target.h"
#include "framework/window.h"

class FrameWindow;

// Where a docked bar sits in its frame.
enum class BarSide { Top, Bottom, Left, Right };

inline bool IsVerticalSide(BarSide side)
{
    return side == BarSide::Left || side == BarSide::Right;
}

// A bar docked along one edge of a frame: toolbar, status bar, tab panel.
// The frame lays its bars out in the order they were added: top bars from
// the top down, bottom bars from the bottom up, then left and right bars in
// the height that is left; the rest goes to the view or MDI client.
class ControlBar : public Window {
public:
    ControlBar(UINT id, BarSide side) : id_(id), side_(side) {}
    // A bar that goes away first leaves its frame's list.
    ~ControlBar() override;

    UINT Id() const { return id_; }
    BarSide Side() const { return side_; }
    // Bars the user may dock on any edge; their edge is kept with the layout.
    bool IsDockable() const { return dockable_; }
    void SetDockable(bool dockable) { dockable_ = dockable; }
    // Moves the bar to another edge (the frame re-lays itself out).
    virtual void SetSide(BarSide side) { side_ = side; }

    // The size the bar wants; `stretch` asks for the full length of the edge.
    virtual SIZE CalcFixedLayout(bool stretch, bool horizontal) = 0;
    // Idle-time refresh of buttons or panes through the frame's command route.
    virtual void UpdateCommandStates(const CommandRoute& route) { (void)route; }

    // WM_NOTIFY arriving at the frame (from the bar or its tool tips); true
    // when the bar handled it, with the result to return.
    virtual bool OnParentNotify(NMHDR* header, LRESULT& result)
    {
        (void)header;
        (void)result;
        return false;
    }

    // Visibility as the user chose it; the frame re-lays itself out.
    bool IsShown() const;
    void SetShown(FrameWindow& frame, bool shown);

private:
    friend class FrameWindow;  // keeps frame_ current as it lists the bar

    FrameWindow* frame_ = nullptr;
    UINT id_;
    BarSide side_;
    bool dockable_ = false;
};
