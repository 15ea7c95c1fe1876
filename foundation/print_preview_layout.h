#pragma once
#include <vector>

#include "foundation/print_page_geometry.h"

// Where a print preview draws its pages: one or two side by side, scaled to
// fit the window at zoom 1 and larger at higher zooms, centred while they fit
// and scrolled when they do not.
struct PreviewLayoutInput {
    int clientWidth = 0;  // the area below the preview's button bar
    int clientHeight = 0;
    int pageWidth = 1;  // a page in any unit: only its shape counts
    int pageHeight = 1;
    int pagesShown = 1;  // 1 or 2
    int zoom = 1;        // 1 fits the window; 2 and 3 enlarge
    int scrollX = 0;     // how far the pages are scrolled, in pixels
    int scrollY = 0;
};

struct PreviewLayout {
    std::vector<PrintRect> pages;  // in the client area's coordinates
    int contentWidth = 0;          // the scrollable extent
    int contentHeight = 0;
};

constexpr int kPreviewMargin = 16;  // around and between the pages
constexpr int kMaximumPreviewZoom = 3;

PreviewLayout LayoutPreviewPages(const PreviewLayoutInput& input);
