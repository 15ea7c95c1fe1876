#pragma once
#include <string>
#include <vector>

#include "framework/control_bar.h"

// The frame's status bar: pane 0 carries messages and menu prompts, the
// other panes show the state of their command (its text, or blank while no
// one enables it), NUM and CAP the keyboard state.
class StatusBar : public ControlBar {
public:
    static constexpr UINT kBarId = 59393;
    static constexpr UINT kIdlePromptString = 57345;
    static constexpr UINT kCapsLockPane = 59137;
    static constexpr UINT kNumLockPane = 59138;

    StatusBar();

    // `paneIds` lists the panes after the message pane; each is sized by the
    // text of the string resource with its number ("Ln 99999", "NUM", "CAP").
    bool Create(FrameWindow& frame, const std::vector<UINT>& paneIds);

    // Pane 0; an empty text shows the idle prompt.
    void SetMessageText(const std::string& text);
    void SetPaneText(int index, const std::string& text);
    std::string PaneText(int index) const;
    int PaneCount() const { return static_cast<int>(paneIds_.size()) + 1; }
    // Index of the pane with this id (the message pane is 0), or -1.
    int PaneIndex(UINT paneId) const;
    // Width of a pane as laid out, in pixels (pane 0 takes what is left).
    int PaneWidth(int index) const;
    // Gives pane `index` (1 or more) a fixed width instead of its string's.
    void SetPaneWidth(int index, int pixels);

    SIZE CalcFixedLayout(bool stretch, bool horizontal) override;
    void UpdateCommandStates(const CommandRoute& route) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void MeasurePanes();
    void LayOutPanes();

    std::vector<UINT> paneIds_;
    std::vector<int> paneWidths_;         // panes 1.., text width plus margins
    std::vector<int> fixedWidths_;        // panes 1.., 0 where the text sizes the pane
    std::vector<std::string> paneTexts_;  // what the control shows, pane 0 first
    int height_ = 0;                      // the control's own height for its font
};
