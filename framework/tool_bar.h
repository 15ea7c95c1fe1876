#pragma once
#include <string>

#include "control_bar.h"

// A flat toolbar built from a TOOLBAR resource and its bitmap. Buttons take
// their enabled and checked states from the command route at idle time;
// tool tips and fly-by prompts come from the commands' prompt strings
// ("status prompt\ntool tip").
class ToolBar : public ControlBar {
public:
    static constexpr UINT kBarId = 59392;

    explicit ToolBar(UINT id = kBarId) : ControlBar(id, BarSide::Top) {}

    bool Create(FrameWindow& frame, UINT toolbarResourceId, const char* windowText);

    SIZE CalcFixedLayout(bool stretch, bool horizontal) override;
    void UpdateCommandStates(const CommandRoute& route) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    FrameWindow* frame_ = nullptr;
};
