#pragma once
#include <windows.h>

#include "framework/status_bar.h"

// The folder window's status bar: messages in the first pane, and a second,
// owner-drawn pane that shows the running comparison's progress as a bar.
class CFolderStatusBar : public StatusBar {
public:
    static constexpr int kProgressPaneWidth = 100;

    bool Create(FrameWindow& frame);

    // 0 to 100; redraws the pane at once.
    void SetProgress(int percent);
    int Progress() const { return percent_; }

    // WM_DRAWITEM of the progress pane, which comes to the frame.
    void DrawItem(const DRAWITEMSTRUCT& item) const;

    // The progress pane is ours alone: no command gives it a text.
    void UpdateCommandStates(const CommandRoute& route) override;

private:
    int percent_ = 0;
};

// How many pixels of a progress pane `width` pixels wide are filled.
int ProgressFillWidth(int percent, int width);
