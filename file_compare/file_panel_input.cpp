/*
 * Handles the caret, the selection, keys, the mouse and focus for one side of the comparison. Each
 * handler copies the panel's state into panel_input values: the anchor and caret line and column,
 * the desired column, and the geometry from GeometryOf. It asks a panel_input function what should
 * happen against a PanelText built from the host's results, then applies the outcome here.
 * Selection changes go through SetSelection, which repaints the difference, moves the caret,
 * scrolls it into view and refreshes the line number field and border buttons. The caret exists
 * only between OnSetFocus and OnKillFocus, and PlaceCaret does nothing outside that span. While a
 * drag is under way, an idle ticker entry lets OnIdleTick keep extending the selection.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/diff_results.h"
#include "file_compare/file_panel.h"
#include "file_compare/file_panel_border.h"
#include "file_compare/file_panel_host.h"
#include "file_compare/line_linking.h"
#include "file_compare/merge_boxes.h"
#include "file_compare/panel_block_moves.h"
#include "file_compare/panel_caret_keys.h"
#include "file_compare/panel_selection.h"
#include "file_compare/panel_text_measure.h"
#include "options/settings_slots.h"
#include "resources/resource_ids.h"

// The caret, the selection, keys, mouse, focus, merge box toggling, block
// moves and going to a line. What to do is decided by the panel_input
// arithmetic, on text measured through panel_text_measure; this file
// carries the decisions out.

namespace {

using panel_input::PanelText;

// Copies the panel's scroll and size fields into a value the panel_input functions take. Whether
// line numbers are shown is passed in, because that is an option the panel reads and not a field.
panel_input::PanelGeometry GeometryOf(const CFilePanel& panel, bool showLineNumbers)
{
    panel_input::PanelGeometry geometry;
    geometry.lineHeight = panel.LineHeight();
    geometry.verticalPosition = panel.VerticalPosition();
    geometry.horizontalPosition = panel.HorizontalPosition();
    geometry.clientWidth = panel.ClientWidth();
    geometry.clientHeight = panel.ClientHeight();
    geometry.documentHeight = panel.DocumentHeight();
    geometry.showLineNumbers = showLineNumbers;
    geometry.lineNumberWidth = panel.LineNumberWidth();
    return geometry;
}

// Each rectangle is in client pixels and is repainted with its background erased, so a highlight
// that shrank leaves no trace.
void InvalidateRects(HWND window, const std::vector<panel_input::PixelRect>& rects)
{
    for (const panel_input::PixelRect& rect : rects) {
        RECT client{rect.left, rect.top, rect.right, rect.bottom};
        InvalidateRect(window, &client, TRUE);
    }
}

// GetKeyState sets the high bit while the key is down, so a negative value means held as of the
// message being handled.
bool KeyHeld(int key)
{
    return GetKeyState(key) < 0;
}

int Slot(IntegerSlot slot)
{
    return static_cast<int>(slot);
}

// Keys with no case here become Other, which PanelKeyDown decides about along with the Shift and
// Control state.
panel_input::PanelKey PanelKeyOf(WPARAM key)
{
    using panel_input::PanelKey;
    switch (key) {
    case VK_SPACE: return PanelKey::Space;
    case VK_PRIOR: return PanelKey::PageUp;
    case VK_NEXT: return PanelKey::PageDown;
    case VK_HOME: return PanelKey::Home;
    case VK_END: return PanelKey::End;
    case VK_LEFT: return PanelKey::Left;
    case VK_RIGHT: return PanelKey::Right;
    case VK_UP: return PanelKey::Up;
    case VK_DOWN: return PanelKey::Down;
    case VK_INSERT: return PanelKey::Insert;
    case 'C': return PanelKey::C;
    default: return PanelKey::Other;
    }
}

}  // namespace

// Without a caret (the panel is unfocused) there is nothing to place. The x offset is the measured
// pixel width from the line's start to the caret column. With no lines the width is 0, so the
// caret sits at the start of the text area.
void CFilePanel::PlaceCaret()
{
    if (!caretCreated_)
        return;
    PanelText text(Handle(), host_.Results(), side_, styleFonts_, stylePitches_, expandedLine_);
    const bool hasLines = text.HasLines();
    const int width = hasLines ? text.layout.WidthTo(caretLine_, caretColumn_) : 0;
    const panel_input::ClientPoint point = panel_input::CaretClientPosition(
        GeometryOf(*this, OptionOn(Slot(IntegerSlot::ShowLineNumbers))), hasLines, caretLine_, width);
    SetCaretPos(point.x, point.y);
}

// The early return on an unchanged selection skips the repaint, the caret move and the scrolling.
// The old and new selections are both needed to work out which rectangles changed, so the repaint
// is queued before the fields change. The braces end this PanelText before MakeSelectionVisible
// builds its own.
void CFilePanel::SetSelection(int anchorLine, int anchorColumn, int caretLine, int caretColumn, bool makeVisible,
                              bool caretOnly)
{
    const panel_input::PanelSelection before{anchorLine_, anchorColumn_, caretLine_, caretColumn_};
    const panel_input::PanelSelection after{anchorLine, anchorColumn, caretLine, caretColumn};
    if (before == after)
        return;
    {
        PanelText text(Handle(), host_.Results(), side_, styleFonts_, stylePitches_, expandedLine_);
        if (text.HasLines()) {
            const panel_input::PanelGeometry geometry = GeometryOf(*this, OptionOn(Slot(IntegerSlot::ShowLineNumbers)));
            InvalidateRects(Handle(), panel_input::SelectionRepaintRects(before, after, geometry, text.layout));
        }
    }
    // The fields must be stored before PlaceCaret and MakeSelectionVisible, which read them.
    anchorLine_ = anchorLine;
    anchorColumn_ = anchorColumn;
    caretLine_ = caretLine;
    caretColumn_ = caretColumn;
    PlaceCaret();
    if (makeVisible)
        MakeSelectionVisible(caretOnly);
    // Paints the queued rectangles at once, so during a drag the highlight keeps up with the
    // pointer.
    UpdateWindow(Handle());
    WriteLineNumberField();
    if (CFilePanelBorder* border = host_.Border(side_))
        border->UpdateChangeButtons();
}

// Collapses the selection to column 0 of the line, with no scrolling. The other panel uses this to
// follow along without pulling this panel's view.
void CFilePanel::PlaceCaretQuietly(int line)
{
    // Nothing else is redrawn, but a focused panel must not go on showing a
    // highlight or a caret where the selection no longer is.
    if (focused_)
        InvalidateSelection();
    // Anchor and caret become equal, so afterwards HasSelection has nothing to show.
    caretLine_ = anchorLine_ = line;
    caretColumn_ = anchorColumn_ = 0;
    PlaceCaret();
    WriteLineNumberField();
}

void CFilePanel::WriteLineNumberField()
{
    HWND field = host_.LineNumberField(side_);
    if (!field)
        return;
    // The caret's line while there are results, nothing before the first.
    const std::string text = host_.Results() ? std::to_string(caretLine_ + 1) : std::string();
    // Skips an unchanged text, so the field's own caret and selection are left alone on most
    // updates.
    if (WindowText(field) == text)
        return;
    // The user may be working in the field: keep its own selection.
    DWORD start = 0;
    DWORD end = 0;
    SendMessageA(field, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    SetWindowTextA(field, text.c_str());
    SendMessageA(field, EM_SETSEL, start, end);
    // After the text is replaced, the restored caret may lie outside the field's visible part;
    // this brings it back into view.
    SendMessageA(field, EM_SCROLLCARET, 0, 0);
}

// The delta is how far the contents move on screen, so the positions change by its negative. For
// example, dy of -48 raises verticalPosition_ by 48 and shifts the pixels up 48.
void CFilePanel::MakeSelectionVisible(bool caretOnly)
{
    panel_input::ScrollDelta delta;
    {
        PanelText text(Handle(), host_.Results(), side_, styleFonts_, stylePitches_, expandedLine_);
        if (!text.HasLines())
            return;
        const panel_input::PanelSelection selection{anchorLine_, anchorColumn_, caretLine_, caretColumn_};
        delta = panel_input::SelectionVisibleScroll(
            selection, caretOnly, GeometryOf(*this, OptionOn(Slot(IntegerSlot::ShowLineNumbers))), text.layout);
    }
    if (delta.IsNone())
        return;
    // The boxes stay at the right edge while the text moves under them.
    if (delta.dx != 0 && OptionOn(Slot(IntegerSlot::EnableMerging)))
        InvalidateMergeBoxColumn();
    verticalPosition_ -= delta.dy;
    horizontalPosition_ -= delta.dx;
    ScrollContents(delta.dx, delta.dy);
    if (delta.dy != 0)
        SetVerticalBarPosition();
    if (delta.dx != 0)
        SetHorizontalBarPosition();
    // The other panel is moved to match the new vertical position.
    LinkOtherPanel();
}

// GoToLine picks both the new vertical position and the selection. The vertical scroll is done
// here, then SetSelection scrolls any remaining distance to bring the caret into view.
void CFilePanel::GoToLine(int line)
{
    const panel_input::GoToLineResult target =
        panel_input::GoToLine(GeometryOf(*this, OptionOn(Slot(IntegerSlot::ShowLineNumbers))), line);
    if (target.verticalPosition != verticalPosition_) {
        const int oldPosition = verticalPosition_;
        verticalPosition_ = target.verticalPosition;
        // Going from position 100 to 160 scrolls the contents by -60, that is up.
        ScrollContents(0, oldPosition - verticalPosition_);
        SetVerticalBarPosition();
        LinkOtherPanel();
    }
    const panel_input::PanelSelection& selection = target.selection;
    SetSelection(selection.anchorLine, selection.anchorColumn, selection.caretLine, selection.caretColumn, true, true);
}

// With testOnly set, this reports whether a move exists and changes nothing. With fromCentre set,
// only the view scrolls and the caret stays where it is. Otherwise GoToLine moves the caret to the
// block.
bool CFilePanel::MoveToBlock(int direction, bool fromCentre, bool testOnly)
{
    const DiffResults* results = host_.Results();
    if (!results)
        return false;
    panel_input::PanelBlocks blocks;
    blocks.blocks = results->GetBlocks();
    blocks.blockCount = results->GetBlockCount();
    blocks.side = side_;
    blocks.lineCount = static_cast<int32_t>(results->GetLineCount(side_));
    const panel_input::BlockMove move = panel_input::MoveToBlock(
        blocks, GeometryOf(*this, OptionOn(Slot(IntegerSlot::ShowLineNumbers))), caretLine_, direction, fromCentre);
    if (!move.moves || testOnly)
        return move.moves;
    if (!fromCentre) {
        GoToLine(move.goToLine);
        return true;
    }
    const int oldPosition = verticalPosition_;
    verticalPosition_ = move.verticalPosition;
    ScrollContents(0, oldPosition - verticalPosition_);
    SetVerticalBarPosition();
    LinkOtherPanel();
    return true;
}

// A negative result from panel_input::ToggleMergeBox means no box changed, and the caller then
// treats the click or key as its own. From the keyboard hitTest is false and the line is the
// caret's.
bool CFilePanel::ToggleMergeBox(int line, bool hitTest, int x, int y)
{
    const DiffResults* results = host_.Results();
    if (!results)
        return false;
    panel_input::MergeBoxToggle request;
    request.side = side_;
    request.line = line;
    request.hitTest = hitTest;
    request.x = x;
    request.y = y;
    request.shift = KeyHeld(VK_SHIFT);
    request.lineHeight = lineHeight_;
    request.verticalPosition = verticalPosition_;
    request.clientWidth = clientWidth_;
    if (panel_input::ToggleMergeBox(results->GetBlocks(), results->GetBlockCount(), request, host_.MergeSelection()) <
        0)
        return false;
    RedrawMergeOverlay();
    // The merge selection belongs to the host and is shared by both panels. Without Shift, the
    // other panel's overlay is redrawn as well.
    if (!request.shift) {
        if (CFilePanel* other = host_.Panel(1 - side_))
            other->RedrawMergeOverlay();
    }
    return true;
}

void CFilePanel::HitTest(int x, int y, bool extend)
{
    PanelText text(Handle(), host_.Results(), side_, styleFonts_, stylePitches_, expandedLine_);
    if (!text.HasLines())
        return;
    const panel_input::PanelGeometry geometry = GeometryOf(*this, OptionOn(Slot(IntegerSlot::ShowLineNumbers)));
    const int32_t line = std::min(panel_input::HitTestLine(geometry, y), text.lines.LineCount() - 1);
    const int32_t column = text.layout.ColumnAt(line, panel_input::HitTestTextX(geometry, x));
    const panel_input::CaretState state{{anchorLine_, anchorColumn_, caretLine_, caretColumn_}, desiredColumn_};
    // With extend set the anchor stays put, as for Shift+click or a drag. desiredColumn_ is what
    // vertical keys later try to return to.
    const panel_input::CaretState next = panel_input::CaretAfterHit(state, {line, column}, extend);
    desiredColumn_ = next.desiredColumn;
    const panel_input::PanelSelection& selection = next.selection;
    SetSelection(selection.anchorLine, selection.anchorColumn, selection.caretLine, selection.caretColumn, true, true);
}

void CFilePanel::OnKeyDown(WPARAM key)
{
    using panel_input::PanelKeyAction;
    const panel_input::CaretState state{{anchorLine_, anchorColumn_, caretLine_, caretColumn_}, desiredColumn_};
    // For example, 400 pixels with 16-pixel lines gives 25. A line height of 0 gives 0 instead of
    // dividing by zero.
    const int linesPerPage = lineHeight_ > 0 ? clientHeight_ / lineHeight_ : 0;
    panel_input::PanelKeyOutcome outcome;
    {
        PanelText text(Handle(), host_.Results(), side_, styleFonts_, stylePitches_, expandedLine_);
        outcome = panel_input::PanelKeyDown(state, PanelKeyOf(key), KeyHeld(VK_SHIFT), KeyHeld(VK_CONTROL),
                                            linesPerPage, text.layout);
    }
    switch (outcome.action) {
    case PanelKeyAction::Unhandled:
    case PanelKeyAction::Nothing: break;
    case PanelKeyAction::MoveCaret: {
        desiredColumn_ = outcome.state.desiredColumn;
        const panel_input::PanelSelection& selection = outcome.state.selection;
        SetSelection(selection.anchorLine, selection.anchorColumn, selection.caretLine, selection.caretColumn, true,
                     true);
        break;
    }
    // Acts as a click on the caret line's box, without testing a point against it.
    case PanelKeyAction::ToggleMergeBox: ToggleMergeBox(caretLine_, false, 0, 0); break;
    case PanelKeyAction::MoveToBlock: MoveToBlock(outcome.blockDirection, false, false); break;
    // Going through the scroll handlers means their limits and the linking of the other panel
    // apply here too.
    case PanelKeyAction::Scroll:
        // One arrow step of the scroll bars, so the limits and linking are theirs.
        if (outcome.scrollY != 0)
            OnVerticalScroll(outcome.scrollY < 0 ? SB_LINEUP : SB_LINEDOWN, 0);
        if (outcome.scrollX != 0)
            OnHorizontalScroll(outcome.scrollX < 0 ? SB_LINELEFT : SB_LINERIGHT, 0);
        break;
    case PanelKeyAction::Copy: Copy(); break;
    }
}

void CFilePanel::OnLeftButtonDown(int x, int y)
{
    SetFocus(Handle());
    const int planeY = y + verticalPosition_;
    if (OptionOn(Slot(IntegerSlot::EnableMerging)) && planeY >= 0 && planeY < documentHeight_ && lineHeight_ > 0 &&
        ToggleMergeBox(planeY / lineHeight_, true, x, y))
        return;
    HitTest(x, y, KeyHeld(VK_SHIFT));
    // Capture keeps mouse moves arriving after the pointer leaves the window, so dragging past an
    // edge goes on selecting.
    SetCapture(Handle());
    // A double click also arrives here, so the flag stops the same panel being registered twice.
    if (!dragging_) {
        host_.RegisterIdleHandler(this);
        dragging_ = true;
    }
}

void CFilePanel::OnMouseMove(int x, int y)
{
    if (GetCapture() == Handle())
        HitTest(x, y, true);
}

void CFilePanel::OnLeftButtonUp()
{
    if (GetCapture() == Handle())
        ReleaseCapture();
    if (dragging_) {
        host_.UnregisterIdleHandler(this);
        dragging_ = false;
    }
}

// Returning true asks the ticker to drop this entry, which happens once capture is lost. While the
// pointer is outside the client area, each tick extends the selection toward it, and
// SetSelection's scrolling moves the text. Inside the window, OnMouseMove already does the work.
bool CFilePanel::OnIdleTick()
{
    if (GetCapture() != Handle()) {
        // The ticker drops this entry when told so.
        dragging_ = false;
        return true;
    }
    POINT cursor;
    if (GetCursorPos(&cursor) && ScreenToClient(Handle(), &cursor)) {
        const RECT client = ClientRect();
        if (!PtInRect(&client, cursor))
            HitTest(cursor.x, cursor.y, true);
    }
    return false;
}

// Over a merge box the cursor is the arrow. Returning false leaves the choice to the default
// handling.
bool CFilePanel::OnSetCursor()
{
    POINT cursor;
    if (!GetCursorPos(&cursor) || !ScreenToClient(Handle(), &cursor))
        return false;
    for (const RECT& box : mergeBoxes_) {
        if (PtInRect(&box, cursor)) {
            SetCursor(LoadCursorA(nullptr, IDC_ARROW));
            return true;
        }
    }
    return false;
}

void CFilePanel::InvalidateSelection()
{
    // An empty selection has no highlight to repaint.
    if (!HasSelection())
        return;
    PanelText text(Handle(), host_.Results(), side_, styleFonts_, stylePitches_, expandedLine_);
    if (!text.HasLines())
        return;
    const panel_input::PanelSelection selection{anchorLine_, anchorColumn_, caretLine_, caretColumn_};
    // Start and End order the span, so a selection dragged upward repaints the same rectangles as
    // one dragged down.
    const panel_input::TextSpan span{selection.Start(), selection.End()};
    InvalidateRects(Handle(), panel_input::SpanRepaintRects(
                                  span, GeometryOf(*this, OptionOn(Slot(IntegerSlot::ShowLineNumbers))), text.layout));
}

void CFilePanel::OnSetFocus()
{
    focused_ = true;
    host_.SetActiveSide(side_);
    if (CFilePanelBorder* border = host_.Border(side_))
        InvalidateRect(border->Handle(), nullptr, TRUE);
    // The caret is 2 pixels wide and one line tall. If CreateCaret fails, caretCreated_ stays
    // false and PlaceCaret does nothing.
    if (!caretCreated_ && CreateCaret(Handle(), nullptr, 2, lineHeight_)) {
        caretCreated_ = true;
        PlaceCaret();
        ShowCaret(Handle());
    }
    // The highlight is repainted so it takes the focused look.
    InvalidateSelection();
}

void CFilePanel::OnKillFocus()
{
    focused_ = false;
    // The border is repainted so it no longer shows this panel as focused.
    if (CFilePanelBorder* border = host_.Border(side_))
        InvalidateRect(border->Handle(), nullptr, TRUE);
    if (caretCreated_) {
        HideCaret(Handle());
        DestroyCaret();
        caretCreated_ = false;
    }
    InvalidateSelection();

    // Moves the other panel's caret to the line that corresponds to this caret, so a switch to
    // that panel continues from the matching place.
    const DiffResults* results = host_.Results();
    CFilePanel* other = host_.Panel(1 - side_);
    if (!results || !other)
        return;
    const BlockListView blocks{results->GetBlocks(), results->GetBlockCount()};
    other->PlaceCaretQuietly(CorrespondingCaretLine(blocks, side_, caretLine_,
                                                    static_cast<int>(results->GetLineCount(side_)),
                                                    static_cast<int>(results->GetLineCount(1 - side_))));
}

void CFilePanel::ShowContextMenu(POINT screenPoint)
{
    // The menu resource is loaded on each right click and destroyed after TrackPopupMenu returns.
    // The submenu is picked by side.
    HMENU menus = LoadMenuA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDR_CONTEXT_MENUS));
    if (!menus)
        return;
    const int position = side_ == 0 ? CONTEXT_MENU_FIRST_FILE : CONTEXT_MENU_SECOND_FILE;
    if (HMENU menu = GetSubMenu(menus, position))
        TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_RIGHTBUTTON, screenPoint.x, screenPoint.y, 0,
                       GetAncestor(Handle(), GA_ROOT), nullptr);
    DestroyMenu(menus);
}
