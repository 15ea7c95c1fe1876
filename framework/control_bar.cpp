#include "framework/control_bar.h"

#include "framework/frame_window.h"

ControlBar::~ControlBar()
{
    if (frame_)
        frame_->RemoveControlBar(this);
}

bool ControlBar::IsShown() const
{
    // The style bit, not IsWindowVisible: a bar of a frame that is not shown
    // yet (or minimised) keeps the visibility the user chose.
    return Handle() && (GetWindowLongPtrA(Handle(), GWL_STYLE) & WS_VISIBLE) != 0;
}

void ControlBar::SetShown(FrameWindow& frame, bool shown)
{
    if (!Handle() || shown == IsShown())
        return;
    ShowWindow(Handle(), shown ? SW_SHOWNOACTIVATE : SW_HIDE);
    frame.RecalcLayout();
}
