/*
 * Caption shortening, bar height, tab placement and strip scrolling, all as pure functions over
 * pixel numbers, plus a small counter that speeds up auto-scrolling. LayoutTabStrip places tabs in
 * strip coordinates. The scroll functions take the offset of the visible window into the strip and
 * return a new offset or a step clipped to what remains. The caller owns the offset and keeps it
 * between calls.
 */
#include "shell/tab_layout.h"

#include <algorithm>

#include "foundation/utf8_text.h"

namespace {
constexpr size_t kShortenedCaptionLength = 21;
constexpr int kTabTextPadding = 30;
constexpr int kFirstTabExtra = 2;
constexpr int kInactiveTabShrink = 3;
constexpr int kDefaultBarHeight = 25;
constexpr int kStripEndGap = 2;
}  // namespace

std::string TabCaption(const std::string& windowText)
{
    // Characters are counted, not bytes, and the cut is made at the byte offset of character 21,
    // so a multibyte character is never split. A 30 character text becomes 21 characters and
    // "...", 24 in all.
    if (CharacterCount(windowText.data(), windowText.size()) <= kTabCaptionMaxLength)
        return windowText;
    return windowText.substr(0, OffsetOfCharacter(windowText.data(), windowText.size(), kShortenedCaptionLength)) +
           "...";
}

int TabBarHeight(int boldTextHeight)
{
    // A height of 16 or less gives 25; 18 gives 26.
    return boldTextHeight > 16 ? boldTextHeight + 8 : kDefaultBarHeight;
}

TabStripLayout LayoutTabStrip(const std::vector<int>& textWidths, int activeIndex, int barHeight)
{
    TabStripLayout layout;
    layout.tabs.reserve(textWidths.size());
    int x = 0;
    for (size_t i = 0; i < textWidths.size(); ++i) {
        const bool active = static_cast<int>(i) == activeIndex;
        TabGeometry tab;
        tab.left = x;
        // With widths {50, 60}, active index 1 and bar height 25: tab 0 is at 0, 82 wide and 22
        // high; tab 1 is at 82, 90 wide and 25 high; totalWidth is 2 + 172 = 174.
        tab.width = textWidths[i] + kTabTextPadding + (i == 0 ? kFirstTabExtra : 0);
        tab.height = active ? barHeight : barHeight - kInactiveTabShrink;
        if (active) {
            layout.activeLeft = tab.left;
            layout.activeRight = tab.left + tab.width;
        }
        x += tab.width;
        layout.tabs.push_back(tab);
    }
    layout.totalWidth = kStripEndGap + x;
    return layout;
}

bool CanScrollStripLeft(int offset)
{
    return offset > 0;
}

bool CanScrollStripRight(int offset, int clientWidth, int totalWidth)
{
    return offset + clientWidth < totalWidth;
}

int ScrollOffsetToShowActive(const TabStripLayout& layout, int activeIndex, int offset, int clientWidth,
                             int buttonWidth)
{
    if (activeIndex < 0 || activeIndex >= static_cast<int>(layout.tabs.size()))
        return offset;
    const bool first = activeIndex == 0;
    const bool last = activeIndex + 1 == static_cast<int>(layout.tabs.size());
    const TabGeometry& tab = layout.tabs[activeIndex];
    const int right = tab.left + tab.width;
    if (tab.left < offset)
        offset = std::max(tab.left - (first ? 0 : buttonWidth + kStripEndGap), 0);
    if (right > offset + clientWidth)
        offset = right - clientWidth + (last ? kStripEndGap : buttonWidth);
    return offset;
}

int ScrollOffsetAfterResize(int offset, int clientWidth, int totalWidth)
{
    // With offset 50, client 300 and total 320, the free space is 30 and the offset becomes 20;
    // min keeps it from going below 0.
    const int freeSpace = offset + clientWidth - totalWidth;
    if (offset <= 0 || freeSpace <= 0)
        return offset;
    return offset - std::min(freeSpace, offset);
}

int StripScrollLeftAmount(int step, int offset)
{
    return offset > 0 ? std::min(step, offset) : 0;
}

int StripScrollRightAmount(int step, int offset, int clientWidth, int totalWidth)
{
    // hidden is the part of the strip past the right edge of the view; when it is zero or
    // negative, nothing more scrolls.
    const int hidden = totalWidth - (offset + clientWidth);
    return hidden > 0 ? std::min(step, hidden) : 0;
}

int AutoScrollSpeed::NextStep(bool controlHeld, bool shiftHeld)
{
    // The counter starts at 4, so the first step is 1 pixel. At counter 12 the step is 3, or 1
    // with Control held, or 6 with Shift.
    int step = counter_ / 4;
    if (controlHeld && step > 1)
        step = counter_ / 8;
    if (shiftHeld)
        step *= 2;
    // Once the counter reaches 64 (64 / 4 == 16) it stops growing, so the step stays at 16 pixels,
    // or 32 with Shift.
    if (counter_ / 4 < kMaxStep)
        ++counter_;
    return step;
}
