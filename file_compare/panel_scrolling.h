#pragma once
#include <cstdint>
#include <vector>

// Scrolling arithmetic of a file panel: document sizes, scroll bar ranges,
// the effect of every scroll bar code, linked scrolling and the mouse wheel.
// Positions are pixels of the panel's document plane. The window only
// carries out what these functions decide.
namespace panel_scrolling {

constexpr int32_t kDocumentWidth = 5120;             // same for every file, whatever its lines
constexpr int32_t kArrowStep = 8;                    // pixels per arrow click, both bars
constexpr int32_t kMaxScrollBarUnits = 32000;        // vertical ranges stay within this
constexpr int32_t kMaxScrollWindowDistance = 31999;  // the platform scrolls 16-bit distances
constexpr int32_t kMergeBoxColumnWidth = 14;         // merge boxes sit at the right edge
constexpr int32_t kWheelDelta = 120;                 // one wheel notch
constexpr int32_t kWheelDeltaPerPixel = 4;           // so one notch scrolls 30 pixels
constexpr int32_t kWheelStepLimit = 16;              // wheel moves in steps of at most this

struct PixelRect {
    int32_t left, top, right, bottom;
};

// What a panel knows of its plane and its client area.
struct PanelGeometry {
    int32_t documentHeight = 0;
    int32_t documentWidth = 0;
    int32_t verticalPosition = 0;
    int32_t horizontalPosition = 0;
    int32_t clientWidth = 0;
    int32_t clientHeight = 0;
};

// n * h + 1; saturates instead of overflowing for absurd line counts.
int32_t DocumentHeight(int32_t lineCount, int32_t lineHeight);
int32_t DocumentWidth(bool hasResults);

// max(0, document extent - client extent): the farthest line and page moves go.
int32_t ScrollLimit(int32_t documentExtent, int32_t clientExtent);
// Limited to ScrollLimit, then to at least 0.
int32_t LimitPosition(int64_t position, int32_t documentExtent, int32_t clientExtent);

// Pixels per vertical scroll bar unit: 1, doubled while extent / unit > 32,000.
int32_t VerticalScrollUnit(int32_t extent);
int32_t ThumbToPosition(int32_t thumb, int32_t unit);
int32_t PositionToThumb(int32_t position, int32_t unit);

// The vertical position after the sizes changed (resize, new line height):
// pulled back so that the document's end is not above the client area's
// bottom, and never beyond what a line move could reach.
int32_t KeepDocumentEndInView(int32_t documentHeight, int32_t verticalPosition, int32_t clientHeight);

struct ScrollBarSettings {
    int32_t minimum = 0;
    int32_t maximum = 0;
    int32_t page = 0;  // 0 on platforms whose bars have no page size
    int32_t position = 0;
};

struct ScrollBarLayout {
    ScrollBarSettings horizontal;
    ScrollBarSettings vertical;
    int32_t verticalUnit = 1;
};

// Whether the platform's scroll bars take a page size (low byte of the
// version number above 3).
bool HasPagedScrollBars(uint32_t platformVersion);

// Bars with range, page and position. Without results both are 0 to 0 at 0.
ScrollBarLayout PagedScrollBars(bool hasResults, const PanelGeometry& geometry);
// Bars with range and position only; the range ends where the last page starts.
ScrollBarLayout UnpagedScrollBars(bool hasResults, const PanelGeometry& geometry);

// Scroll bar notification codes, numbered as the platform numbers them. The
// horizontal bar uses the same numbers (left = line up ... ) and has no
// top/bottom moves.
enum class ScrollCode : int32_t {
    LineUp = 0,
    LineDown = 1,
    PageUp = 2,
    PageDown = 3,
    ThumbPosition = 4,
    ThumbTrack = 5,
    Top = 6,
    Bottom = 7,
    EndScroll = 8,
};

// What one scroll bar notification does.
struct ScrollMove {
    int32_t newPosition = 0;
    bool moved = false;
    int32_t distance = 0;                   // old - new: how far the contents move
    bool repaintAll = false;                // too far to scroll: invalidate, re-place the caret
    bool invalidateMergeBoxColumn = false;  // before the contents move
    bool setBarPosition = false;
    int32_t barPosition = 0;
    bool linkOtherPanel = false;
    bool redrawLinkingLinesOnly = false;  // delayed linking while the thumb is dragged
};

// `thumb` is the bar's thumb position, used by the thumb codes only.
ScrollMove VerticalScroll(ScrollCode code, int32_t thumb, const PanelGeometry& geometry, int32_t verticalUnit,
                          bool delayedLink);
ScrollMove HorizontalScroll(ScrollCode code, int32_t thumb, const PanelGeometry& geometry, bool delayedLink,
                            bool enableMerging);

// The client rectangle of the merge box column, repainted on horizontal moves.
PixelRect MergeBoxColumn(int32_t clientWidth, int32_t clientHeight);

// The other panel's request to follow it. Never links back.
struct LinkedScroll {
    int32_t verticalPosition = 0;
    int32_t horizontalPosition = 0;
    bool moved = false;
    int32_t horizontalDistance = 0;  // old - new
    int32_t verticalDistance = 0;    // old - new
    bool repaintAll = false;
    bool invalidateMergeBoxColumn = false;
    int32_t verticalBarPosition = 0;
    int32_t horizontalBarPosition = 0;
};

LinkedScroll ScrollToLinked(int32_t horizontalPosition, int32_t centreY, const PanelGeometry& geometry,
                            int32_t verticalUnit, bool linkVertically, bool linkHorizontally, bool enableMerging);

// One wheel message: the accumulator after it and where the panel goes.
struct WheelScroll {
    int32_t accumulator = 0;
    int32_t targetPosition = 0;
    bool moved = false;  // then step there with WheelSteps, linking after each step
};

WheelScroll AccumulateWheel(int32_t accumulator, int32_t wheelDelta, const PanelGeometry& geometry);
// The next step of remaining = position - target: the position decreases by
// it and the contents move by it.
int32_t WheelStep(int32_t remaining);
std::vector<int32_t> WheelSteps(int32_t position, int32_t target);

}  // namespace panel_scrolling
