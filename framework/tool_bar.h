#pragma once
#include <string>
#include <vector>

#include "framework/control_bar.h"

// A flat toolbar built from a TOOLBAR resource and its bitmap. Buttons take
// their enabled and checked states from the command route at idle time;
// tool tips and fly-by prompts come from the commands' prompt strings
// ("status prompt\ntool tip").
class ToolBar : public ControlBar {
public:
    static constexpr UINT kBarId = 59392;

    explicit ToolBar(UINT id = kBarId) : ControlBar(id, BarSide::Top) {}
    ~ToolBar() override;

    // Loads the TOOLBAR resource (its button ids, 0 for a separator) and the
    // bitmap of the same number, mapped to the system colours.
    bool Create(FrameWindow& frame, UINT toolbarResourceId, const char* windowText);

    // Command ids of the buttons in order, 0 for separators.
    const std::vector<UINT>& ButtonIds() const { return buttonIds_; }
    // The tool tip text of a command: the second field of its prompt string.
    static std::string ToolTipText(UINT commandId);

    SIZE CalcFixedLayout(bool stretch, bool horizontal) override;
    // On the left or right edge the buttons stand in one column.
    void SetSide(BarSide side) override;
    void UpdateCommandStates(const CommandRoute& route) override;
    // Tool tip texts and fly-by prompts (hot item changes).
    bool OnParentNotify(NMHDR* header, LRESULT& result) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    bool LoadButtons(UINT toolbarResourceId);
    void ArrangeButtons(bool vertical);
    // The picture strip again, in the current system colours.
    void ReloadBitmap();
    bool FillToolTip(NMHDR* header);
    void ShowFlyByPrompt(UINT commandId);

    FrameWindow* frame_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    UINT bitmapResourceId_ = 0;
    int imageCount_ = 0;
    std::vector<UINT> buttonIds_;
    std::string tipText_;  // kept alive while the tool tip shows it
    std::wstring tipTextW_;
    bool promptShown_ = false;  // a fly-by prompt is in the status bar
};
