/*
 * Runs PanelKeyDown, the panel's key handler, through table-driven cases against a fake text
 * layout and checks the action and caret state it returns. Each call gets the caret state before
 * the key, the key, the Shift and Control flags, a page size of three lines and the layout. The
 * outcome carries an action and, depending on the action, a new caret state, a block direction or
 * scroll offsets. Navigation keys must give MoveCaret, Space and some Control chords map to other
 * actions, and with no lines only Space and Control+C still act.
 */
#include "file_compare/panel_caret_keys.h"

#include <gtest/gtest.h>

#include <vector>

using namespace panel_input;

namespace {

// Fake fixed-width layout: each line is described only by its end column, and every column is 10
// pixels wide.
class EndColumns : public PanelTextLayout {
public:
    explicit EndColumns(std::vector<int32_t> ends) : ends_(std::move(ends)) {}
    int32_t LineCount() const override { return static_cast<int32_t>(ends_.size()); }
    // at() throws std::out_of_range, so a handler that asks for a line outside the list fails the
    // test instead of reading past the vector.
    int32_t EndColumn(int32_t line) override { return ends_.at(static_cast<size_t>(line)); }
    int32_t WidthTo(int32_t, int32_t column) override { return column * 10; }
    // Inverse of WidthTo, rounding down through integer division: 25 pixels map to column 2.
    int32_t ColumnAt(int32_t, int32_t textX) override { return textX / 10; }

private:
    std::vector<int32_t> ends_;
};

// Arguments are anchor line and column, caret line and column, then the desired column kept for
// vertical moves; anchor equal to caret is an empty selection.
CaretState State(int32_t anchorLine, int32_t anchorColumn, int32_t caretLine, int32_t caretColumn, int32_t desired)
{
    return CaretState{PanelSelection{anchorLine, anchorColumn, caretLine, caretColumn}, desired};
}

struct MoveCase {
    const char* name;
    CaretState before;
    PanelKey key;
    bool shift;
    bool control;
    CaretState after;
};

}  // namespace

// Five lines whose end columns are 5, 8, 3, 6 and 4; three lines per page.
TEST(PanelCaretKeysTest, CaretMoves)
{
    const MoveCase cases[] = {
        {"right", State(0, 2, 0, 2, 0), PanelKey::Right, false, false, State(0, 3, 0, 3, 3)},
        {"right past the end wraps", State(0, 5, 0, 5, 5), PanelKey::Right, false, false, State(1, 0, 1, 0, 0)},
        {"right at the very end stays", State(4, 4, 4, 4, 4), PanelKey::Right, false, false, State(4, 4, 4, 4, 4)},
        {"left from column 0 wraps", State(1, 0, 1, 0, 0), PanelKey::Left, false, false, State(0, 5, 0, 5, 5)},
        {"left at the very start stays", State(0, 0, 0, 0, 3), PanelKey::Left, false, false, State(0, 0, 0, 0, 0)},
        {"shift right extends", State(0, 2, 0, 2, 2), PanelKey::Right, true, false, State(0, 2, 0, 3, 3)},
        {"down to a shorter line", State(1, 7, 1, 7, 7), PanelKey::Down, false, false, State(2, 3, 2, 3, 7)},
        {"down regains the desired column", State(2, 3, 2, 3, 7), PanelKey::Down, false, false, State(3, 6, 3, 6, 7)},
        {"up keeps a larger current column", State(1, 7, 1, 7, 2), PanelKey::Up, false, false, State(0, 5, 0, 5, 2)},
        {"up on the first line collapses only", State(0, 1, 0, 3, 3), PanelKey::Up, false, false, State(0, 3, 0, 3, 3)},
        {"down on the last line stays", State(4, 2, 4, 2, 2), PanelKey::Down, true, false, State(4, 2, 4, 2, 2)},
        {"page down", State(0, 1, 0, 1, 1), PanelKey::PageDown, false, false, State(3, 1, 3, 1, 1)},
        {"page down stops at the last line", State(3, 1, 3, 1, 1), PanelKey::PageDown, false, false,
         State(4, 1, 4, 1, 1)},
        {"page up stops at the first line", State(1, 2, 1, 2, 2), PanelKey::PageUp, true, false, State(1, 2, 0, 2, 2)},
        {"home", State(2, 2, 2, 2, 2), PanelKey::Home, false, false, State(2, 0, 2, 0, 0)},
        {"shift home", State(2, 2, 2, 2, 2), PanelKey::Home, true, false, State(2, 2, 2, 0, 0)},
        {"end", State(1, 2, 1, 2, 2), PanelKey::End, false, false, State(1, 8, 1, 8, 8)},
        {"ctrl home", State(2, 1, 3, 3, 3), PanelKey::Home, false, true, State(0, 0, 0, 0, 3)},
        {"ctrl shift home", State(2, 1, 3, 3, 3), PanelKey::Home, true, true, State(2, 1, 0, 0, 3)},
        {"ctrl end", State(1, 1, 1, 1, 1), PanelKey::End, false, true, State(4, 4, 4, 4, 1)},
    };
    for (const MoveCase& c : cases) {
        // A fresh layout per case keeps the rows independent.
        EndColumns layout({5, 8, 3, 6, 4});
        const PanelKeyOutcome outcome = PanelKeyDown(c.before, c.key, c.shift, c.control, 3, layout);
        EXPECT_EQ(outcome.action, PanelKeyAction::MoveCaret) << c.name;
        EXPECT_EQ(outcome.state.selection, c.after.selection) << c.name;
        EXPECT_EQ(outcome.state.desiredColumn, c.after.desiredColumn) << c.name;
    }
}

TEST(PanelCaretKeysTest, KeysThatDoOtherThings)
{
    // Fields that don't apply to the action must stay 0. Control+arrow scrolls 8 pixels toward the
    // arrow, Control+PageUp/PageDown steps a block back or forward even with Shift, and C or
    // Insert copy only with Control.
    struct Case {
        PanelKey key;
        bool shift;
        bool control;
        PanelKeyAction action;
        int32_t direction;
        int32_t scrollX;
        int32_t scrollY;
    } cases[] = {
        {PanelKey::Space, false, false, PanelKeyAction::ToggleMergeBox, 0, 0, 0},
        {PanelKey::Space, true, true, PanelKeyAction::ToggleMergeBox, 0, 0, 0},
        {PanelKey::PageUp, false, true, PanelKeyAction::MoveToBlock, -1, 0, 0},
        {PanelKey::PageDown, true, true, PanelKeyAction::MoveToBlock, 1, 0, 0},
        {PanelKey::Left, false, true, PanelKeyAction::Scroll, 0, -8, 0},
        {PanelKey::Right, false, true, PanelKeyAction::Scroll, 0, 8, 0},
        {PanelKey::Up, false, true, PanelKeyAction::Scroll, 0, 0, -8},
        {PanelKey::Down, false, true, PanelKeyAction::Scroll, 0, 0, 8},
        {PanelKey::C, false, true, PanelKeyAction::Copy, 0, 0, 0},
        {PanelKey::Insert, false, true, PanelKeyAction::Copy, 0, 0, 0},
        {PanelKey::C, false, false, PanelKeyAction::Nothing, 0, 0, 0},
        {PanelKey::Insert, true, false, PanelKeyAction::Nothing, 0, 0, 0},
        {PanelKey::Other, false, true, PanelKeyAction::Unhandled, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EndColumns layout({5, 8});
        const PanelKeyOutcome outcome = PanelKeyDown(State(0, 0, 0, 0, 0), c.key, c.shift, c.control, 3, layout);
        EXPECT_EQ(outcome.action, c.action) << static_cast<int>(c.key);
        EXPECT_EQ(outcome.blockDirection, c.direction) << static_cast<int>(c.key);
        EXPECT_EQ(outcome.scrollX, c.scrollX) << static_cast<int>(c.key);
        EXPECT_EQ(outcome.scrollY, c.scrollY) << static_cast<int>(c.key);
    }
}

TEST(PanelCaretKeysTest, WithoutLinesOnlySpaceAndCopyRemain)
{
    // With zero lines every navigation key returns Nothing, including the Control chords that
    // would otherwise scroll or move to a block.
    EndColumns empty({});
    const CaretState origin = State(0, 0, 0, 0, 0);
    for (PanelKey key : {PanelKey::PageUp, PanelKey::PageDown, PanelKey::Home, PanelKey::End, PanelKey::Left,
                         PanelKey::Right, PanelKey::Up, PanelKey::Down}) {
        EXPECT_EQ(PanelKeyDown(origin, key, false, false, 3, empty).action, PanelKeyAction::Nothing);
        EXPECT_EQ(PanelKeyDown(origin, key, true, true, 3, empty).action, PanelKeyAction::Nothing);
    }
    EXPECT_EQ(PanelKeyDown(origin, PanelKey::Space, false, false, 3, empty).action, PanelKeyAction::ToggleMergeBox);
    EXPECT_EQ(PanelKeyDown(origin, PanelKey::C, false, true, 3, empty).action, PanelKeyAction::Copy);
}
