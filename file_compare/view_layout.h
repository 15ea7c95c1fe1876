#pragma once

#include "file_compare/border_layout.h"

// Where the file comparison view puts its children: entry fields, browse and
// history buttons, the two panel borders, the linking-lines window, the
// splitter grip and the overview strips, in either arrangement. Pure
// arithmetic; the view's Layout moves its windows to these placements.

constexpr double kDefaultSplitPercentage = 50.0;
constexpr double kMinimumSplitPercentage = 15.0;
constexpr double kMaximumSplitPercentage = 85.0;

struct ViewLayoutInput {
    int clientWidth = 0;  // full client size
    int clientHeight = 0;
    bool frameMaximised = false;  // the client loses 2 rows at top and bottom
    bool stacked = false;         // panels one above the other
    double splitPercentage = kDefaultSplitPercentage;
    // Window height of the first file-name field; the buttons inside the
    // fields are 4 pixels shorter.
    int fileNameFieldHeight = 0;
};

// Per side (0 first file, 1 second file).
struct ViewChildrenLayout {
    ChildPlacement lineNumberField[2];
    ChildPlacement fileNameField[2];
    ChildPlacement browseButton[2];
    ChildPlacement historyButton[2];
    ChildPlacement border[2];
    // Pixels shared by the two borders (W - 64 side by side, the height left
    // for them stacked) and the first border's part of them.
    int sharedExtent = 0;
    int firstExtent = 0;
};

ViewChildrenLayout LayOutViewChildren(const ViewLayoutInput& input);

// What the borders tell once they have been moved and laid out.
struct PlacedBorderFacts {
    int edgeWidth = 0;  // half of (window height - client height) of the first border
    bool bothBarsShown[2] = {false, false};
    int cyHScroll = 0;  // SM_CYHSCROLL
    int cyVScroll = 0;  // SM_CYVSCROLL
};

// An overview strip: 5 pixels wide at (x, y), running along its panel's
// vertical scroll bar track, availableHeight tall.
struct OverviewStripPlacement {
    int x = 0;
    int y = 0;
    int availableHeight = 0;
};

struct ViewOverlayLayout {
    ChildPlacement linkingLines;  // zero size while stacked
    ChildPlacement splitterGrip;
    OverviewStripPlacement overviewStrip[2];
};

// The parts placed after the borders: they depend on the borders' edges and
// on whether each border shows both scroll bars.
ViewOverlayLayout LayOutViewOverlays(const ViewLayoutInput& input, const ViewChildrenLayout& children,
                                     const PlacedBorderFacts& borders);

// The split percentage for a drag of the grip to (x, y) in client
// coordinates, held within 15 ... 85. A view too small to split keeps the
// current percentage.
double SplitPercentageForDrag(int x, int y, int clientWidth, int clientHeight, bool stacked, double currentPercentage);

// A double click on the grip restores the even split; true when it changed.
bool ResetSplitPercentage(double& percentage);

enum class ViewCursor { SizeWestEast, SizeNorthSouth, Wait, Default };

// The cursor over the view: the grip's sizing arrows, elsewhere the wait
// cursor while a comparison runs.
ViewCursor CursorOverView(bool overGrip, bool stacked, bool comparisonComplete);
