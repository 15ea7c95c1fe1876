#pragma once
#include <string>
#include <vector>

// Arithmetic of the tab panel along the bottom of the main frame: captions,
// tab sizes and positions, scrolling the strip. No window is involved; the
// caller measures texts in the right font and draws.

// Window texts up to this many characters are shown whole.
constexpr size_t kTabCaptionMaxLength = 24;

// The text shown on a tab: the window text, or its first 21 characters and
// "..." when it is longer than 24.
std::string TabCaption(const std::string& windowText);

// Height of the bar: 25, or the bold font's text height + 8 when that height
// is above 16.
int TabBarHeight(int boldTextHeight);

// One tab in strip coordinates (x = 0 is the strip's start).
struct TabGeometry {
    int left = 0;
    int width = 0;
    int height = 0;
};

struct TabStripLayout {
    std::vector<TabGeometry> tabs;
    int totalWidth = 2;  // 2 plus the sum of the tab widths
    int activeLeft = 0;  // edges of the active tab; 0 and 0 when none is active
    int activeRight = 0;
};

// Places the tabs side by side. textWidths holds each caption's width, measured
// in the bold font for the active tab and the normal font for the others;
// activeIndex is -1 when no tab is active. A tab is its text width + 30 wide (2
// more for the first) and barHeight - 3 high, the active one barHeight high.
TabStripLayout LayoutTabStrip(const std::vector<int>& textWidths, int activeIndex, int barHeight);

// The visible part of the strip is [offset, offset + clientWidth).
bool CanScrollStripLeft(int offset);
bool CanScrollStripRight(int offset, int clientWidth, int totalWidth);

// The offset that brings the active tab into view. A tab cut at the left is
// placed just right of the left scroll button (the first tab at 0); a tab cut
// at the right just left of the right button (the last tab 2 pixels from the
// edge). The result is never below 0.
int ScrollOffsetToShowActive(const TabStripLayout& layout, int activeIndex, int offset, int clientWidth,
                             int buttonWidth);

// After a resize: when the strip is scrolled and free space appeared at its
// right end, the offset shrinks by that space, not below 0.
int ScrollOffsetAfterResize(int offset, int clientWidth, int totalWidth);

// Pixels one auto-scroll step moves, limited by what is left to scroll.
int StripScrollLeftAmount(int step, int offset);  // towards the start; offset decreases
int StripScrollRightAmount(int step, int offset, int clientWidth, int totalWidth);

// Speed of auto-scrolling while the pointer rests on a scroll button: slow at
// first, speeding up to 16 pixels a step. Control slows it, Shift doubles it.
class AutoScrollSpeed {
public:
    static constexpr int kStartCounter = 4;
    static constexpr int kMaxStep = 16;

    // Sets the counter to its starting value; called when auto-scroll starts.
    void Restart() { counter_ = kStartCounter; }
    // Step size in pixels for this step; the counter then grows.
    int NextStep(bool controlHeld, bool shiftHeld);
    int Counter() const { return counter_; }

private:
    int counter_ = kStartCounter;
};
