#pragma once

// Where a panel border puts its panel, scroll bars and change buttons. Pure
// arithmetic: the border window feeds in its client size and the system
// metrics, and moves its children to the placements returned here.

// A child window's position and size in its parent's client coordinates, as
// handed to DeferWindowPos.
struct ChildPlacement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

bool operator==(const ChildPlacement& a, const ChildPlacement& b);
bool operator!=(const ChildPlacement& a, const ChildPlacement& b);

// True when (px, py) lies inside, right and bottom edges excluded.
bool PlacementContains(const ChildPlacement& placement, int px, int py);

struct ScrollBarMetrics {
    int cyHScroll = 0;  // SM_CYHSCROLL
    int cyVScroll = 0;  // SM_CYVSCROLL
    int cxVScroll = 0;  // SM_CXVSCROLL
    int cxHScroll = 0;  // SM_CXHSCROLL
};

struct BorderLayoutInput {
    int clientWidth = 0;
    int clientHeight = 0;
    ScrollBarMetrics metrics;
    int documentHeight = 0;  // the panel's document height in pixels
    int documentWidth = 0;   // 0 while there are no results
    // Scroll bar and buttons on the left (the first side while the view is
    // side by side) or on the right (every other case).
    bool leftArrangement = false;
};

struct BorderLayout {
    ChildPlacement panel;
    ChildPlacement verticalBar;
    ChildPlacement horizontalBar;
    ChildPlacement previousButton;
    ChildPlacement nextButton;
    // Both scroll bars are shown: the document is taller than the room for it
    // and results exist. Only then is the corner square painted.
    bool bothBarsShown = false;
    ChildPlacement cornerSquare;  // empty unless bothBarsShown
};

// The first side keeps its bar on the outer (left) edge while the panels
// stand side by side; stacked, both bars are on the right.
bool UsesLeftArrangement(int side, bool stacked);

BorderLayout LayOutPanelBorder(const BorderLayoutInput& input);

// Whether a side's panel is shown after a comparison that ended with this
// error code (DiffErrors::Type); a missing file hides its panel.
bool PanelShownAfterComparison(int side, int comparisonError);
