#pragma once
#include "frame_window.h"

// A folder comparison window: a top-level frame of its own, outside the
// main frame. The application's main window follows it while it is active.
class CFolderComparisonFrame : public FrameWindow {
protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
