#pragma once
#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "framework/control_bar.h"
#include "shell/tab_layout.h"

class FrameWindow;

// The strip of tabs along the bottom of the main frame: one tab per file
// comparison or merge editor window, in the order they were opened. A click
// activates the window, a right click opens its system menu; scroll buttons
// at both ends appear while part of the strip is hidden and scroll it while
// the pointer rests on them. The bar takes no height while no window is
// listed.
class CTabPanelControlBar : public ControlBar {
public:
    static constexpr UINT kBarId = 33074;
    static constexpr const char* kClassName = "Lumaro::TabPanelClass";

    CTabPanelControlBar();
    ~CTabPanelControlBar() override;

    // Creates the bar as a child of the main frame and adds it to the
    // frame's bars (unless it is there already).
    bool Create(FrameWindow& mainFrame);

    void AddWindow(FrameWindow* frame);
    void RemoveWindow(FrameWindow* frame);
    void ActivateWindow(FrameWindow* frame);
    void WindowTitleChanged(FrameWindow* frame);

    SIZE CalcFixedLayout(bool stretch, bool horizontal) override;

    int TabCount() const { return static_cast<int>(frames_.size()); }
    FrameWindow* ActiveFrame() const { return activeFrame_; }
    int ScrollOffset() const { return scrollOffset_; }
    int BarHeight() const { return barHeight_; }
    // A tab's rectangle in client coordinates (empty for a bad index).
    RECT TabRect(int index) const;
    // The active window's tab in screen coordinates (empty when none).
    RECT ActiveTabScreenRect() const;
    // The text a tab shows (long titles cut short).
    std::string TabText(int index) const;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    enum ScrollButton { kLeftButton = 0, kRightButton = 1, kNoButton = 2 };

    static bool RegisterWindowClass();

    void CreateFontsAndImages();
    void DestroyFontsAndImages();
    void RecalcTabs();
    void ScrollActiveIntoView();
    void ShrinkOffsetToFit();
    void AfterChange();
    void InvalidateActiveFileViewEdge() const;
    int ActiveIndex() const;
    int ClientWidth() const;
    int ButtonWidth() const;
    bool CanScrollLeft() const;
    bool CanScrollRight() const;
    RECT ButtonRect(ScrollButton button) const;
    ScrollButton VisibleButtonAt(POINT point) const;
    int TabAt(POINT point) const;

    // Painting.
    void OnPaint();
    void PaintTab(HDC dc, int index, int activeIndex) const;
    void PaintScrollButton(HDC dc, ScrollButton button) const;

    // Mouse and auto-scroll.
    void OnMouseMove(POINT point);
    void OnAutoScrollStep();
    void StopAutoScroll();
    void ScrollStripBy(int delta);
    void OnLeftClick(POINT point);
    void OnRightClick(POINT point);
    void OnSettingChange();

    FrameWindow* mainFrame_ = nullptr;
    std::vector<FrameWindow*> frames_;
    FrameWindow* activeFrame_ = nullptr;

    HFONT normalFont_ = nullptr;
    HFONT boldFont_ = nullptr;
    HIMAGELIST images_ = nullptr;

    std::vector<std::string> captions_;
    TabStripLayout layout_;
    int barHeight_ = 25;
    int scrollOffset_ = 0;

    ScrollButton hotButton_ = kNoButton;
    bool autoScrolling_ = false;
    AutoScrollSpeed speed_;
};
