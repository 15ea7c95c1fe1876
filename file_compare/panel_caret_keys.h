#pragma once
#include <cstdint>

#include "file_compare/panel_selection.h"
#include "file_compare/panel_text_layout.h"

namespace panel_input {

// The keys a file panel handles itself.
enum class PanelKey { Space, PageUp, PageDown, Home, End, Left, Right, Up, Down, Insert, C, Other };

// What a key press asks the panel to do.
enum class PanelKeyAction {
    Unhandled,       // default handling
    Nothing,         // handled, no effect
    MoveCaret,       // SetSelection(state.selection) making the caret visible
    ToggleMergeBox,  // the block containing the caret line
    MoveToBlock,     // blockDirection from the caret line
    Scroll,          // scroll the contents by (scrollX, scrollY) pixels of position
    Copy,
};

struct PanelKeyOutcome {
    PanelKeyAction action = PanelKeyAction::Unhandled;
    CaretState state;
    int32_t blockDirection = 0;
    int32_t scrollX = 0;
    int32_t scrollY = 0;
};

constexpr int32_t kKeyScrollStep = 8;

// The effect of a key; `linesPerPage` is client height / line height.
// `layout` gives the line count (0 without results) and end columns.
PanelKeyOutcome PanelKeyDown(const CaretState& state, PanelKey key, bool shift, bool control, int32_t linesPerPage,
                             PanelTextLayout& layout);

}  // namespace panel_input
