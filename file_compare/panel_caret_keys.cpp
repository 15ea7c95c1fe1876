/*
 * Maps a key press in a file panel to a PanelKeyOutcome without touching the panel itself. Caret
 * keys return a whole new CaretState, and the other keys name an action for the caller to carry
 * out. Space, Insert, C and Other are decided before the line count is read; with no lines every
 * other key does nothing. Horizontal moves set desiredColumn to the new column, while vertical
 * moves keep it. Shift leaves the anchor in place, so the selection grows.
 */
#include "file_compare/panel_caret_keys.h"

#include <algorithm>

namespace panel_input {

namespace {

// Only the action is set; every other field keeps its default.
PanelKeyOutcome Action(PanelKeyAction action)
{
    PanelKeyOutcome outcome;
    outcome.action = action;
    return outcome;
}

PanelKeyOutcome ScrollBy(int32_t x, int32_t y)
{
    PanelKeyOutcome outcome = Action(PanelKeyAction::Scroll);
    outcome.scrollX = x;
    outcome.scrollY = y;
    return outcome;
}

// The caret goes to `caret`; the anchor follows unless Shift holds it.
PanelKeyOutcome MoveCaret(const CaretState& state, TextPosition caret, int32_t desiredColumn, bool shift)
{
    // The whole state is copied, so everything except the selection and the desired column carries
    // over unchanged.
    PanelKeyOutcome outcome = Action(PanelKeyAction::MoveCaret);
    outcome.state = state;
    outcome.state.selection.caretLine = caret.line;
    outcome.state.selection.caretColumn = caret.column;
    if (!shift) {
        outcome.state.selection.anchorLine = caret.line;
        outcome.state.selection.anchorColumn = caret.column;
    }
    outcome.state.desiredColumn = desiredColumn;
    return outcome;
}

// Up (negative) or down by lines, keeping the desired column where the new
// line is long enough.
PanelKeyOutcome MoveLines(const CaretState& state, int32_t lines, bool shift, PanelTextLayout& layout)
{
    TextPosition caret = state.selection.Caret();
    const int32_t lastLine = layout.LineCount() - 1;
    // On the first line going up, or the last line going down, the caret stays, but MoveCaret
    // still runs, so without Shift the anchor collapses onto the caret.
    const bool atLimit = lines < 0 ? caret.line <= 0 : caret.line >= lastLine;
    if (!atLimit) {
        caret.line = std::max(0, std::min(caret.line + lines, lastLine));
        // Desired column 20 with the caret at column 5 on a short line gives 20 on a next line
        // ending at 30, and 12 on one ending at 12.
        caret.column = std::min(std::max(caret.column, state.desiredColumn), layout.EndColumn(caret.line));
    }
    return MoveCaret(state, caret, state.desiredColumn, shift);
}

}  // namespace

PanelKeyOutcome PanelKeyDown(const CaretState& state, PanelKey key, bool shift, bool control, int32_t linesPerPage,
                             PanelTextLayout& layout)
{
    switch (key) {
    case PanelKey::Space: return Action(PanelKeyAction::ToggleMergeBox);
    case PanelKey::Insert:
    // Insert and C both copy only with Control; without it they are handled with no effect.
    case PanelKey::C: return Action(control ? PanelKeyAction::Copy : PanelKeyAction::Nothing);
    case PanelKey::Other: return Action(PanelKeyAction::Unhandled);
    default: break;
    }
    // Without results the line count is 0, and lastLine below would be −1.
    if (layout.LineCount() <= 0)
        return Action(PanelKeyAction::Nothing);

    const TextPosition caret = state.selection.Caret();
    const int32_t lastLine = layout.LineCount() - 1;
    switch (key) {
    case PanelKey::PageUp:
    case PanelKey::PageDown: {
        const int32_t direction = key == PanelKey::PageUp ? -1 : 1;
        if (control) {
            PanelKeyOutcome outcome = Action(PanelKeyAction::MoveToBlock);
            outcome.blockDirection = direction;
            return outcome;
        }
        // A page is linesPerPage lines through MoveLines, so it keeps the desired column and stops
        // at the first or last line.
        return MoveLines(state, direction * linesPerPage, shift, layout);
    }
    case PanelKey::Home:
        if (control)
            return MoveCaret(state, {0, 0}, state.desiredColumn, shift);
        return MoveCaret(state, {caret.line, 0}, 0, shift);
    case PanelKey::End:
        if (control)
            return MoveCaret(state, {lastLine, layout.EndColumn(lastLine)}, state.desiredColumn, shift);
        {
            const int32_t end = layout.EndColumn(caret.line);
            // The desired column becomes this line's end column, so the next vertical move aims at
            // it.
            return MoveCaret(state, {caret.line, end}, end, shift);
        }
    case PanelKey::Left: {
        if (control)
            return ScrollBy(-kKeyScrollStep, 0);
        TextPosition next = caret;
        if (caret.column > 0) {
            next.column = caret.column - 1;
        } else if (caret.line > 0) {
            next.line = caret.line - 1;
            next.column = layout.EndColumn(next.line);
        }
        return MoveCaret(state, next, next.column, shift);
    }
    case PanelKey::Right: {
        if (control)
            return ScrollBy(kKeyScrollStep, 0);
        TextPosition next = caret;
        if (caret.column < layout.EndColumn(caret.line)) {
            next.column = caret.column + 1;
        } else if (caret.line < lastLine) {
            next.line = caret.line + 1;
            next.column = 0;
        }
        return MoveCaret(state, next, next.column, shift);
    }
    case PanelKey::Up:
        if (control)
            return ScrollBy(0, -kKeyScrollStep);
        return MoveLines(state, -1, shift, layout);
    case PanelKey::Down:
        if (control)
            return ScrollBy(0, kKeyScrollStep);
        return MoveLines(state, 1, shift, layout);
    // Reached only by keys the first switch has already returned for.
    default: return Action(PanelKeyAction::Unhandled);
    }
}

}  // namespace panel_input
