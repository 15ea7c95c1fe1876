#pragma once
#include <windows.h>

#include <optional>

#include "file_compare/overview_strip.h"
#include "file_compare/view_layout.h"

class DiffResults;

// The two overview strip images beside the panels' scroll bars: built once
// per layout or result, then only copied on paint. Clicks are hit-tested over
// each strip's whole available height.
class OverviewStripBitmaps {
public:
    OverviewStripBitmaps() = default;
    ~OverviewStripBitmaps();
    OverviewStripBitmaps(const OverviewStripBitmaps&) = delete;
    OverviewStripBitmaps& operator=(const OverviewStripBitmaps&) = delete;

    // Rebuilds both images for the placements the view's layout computed.
    // Without results (null) both images are removed.
    void Build(HWND view, const DiffResults* results, const OverviewStripPlacement placements[2], int lineHeight,
               COLORREF markColour);
    void Clear();
    bool BothExist() const;
    // Copies both images to their places; nothing unless both exist.
    void Draw(HDC dc) const;
    // The click area of a side (x, y, x + 5, y + available height).
    RECT StripRect(int side) const;
    // The side and line a click in the view goes to.
    std::optional<OverviewStripClick> HitTest(POINT point, const DiffResults* results) const;

private:
    OverviewStripPlacement placements_[2];
    HBITMAP images_[2] = {nullptr, nullptr};
    int imageHeights_[2] = {0, 0};
};
