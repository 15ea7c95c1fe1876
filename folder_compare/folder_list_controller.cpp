/*
 * Turns scroll bar, wheel, key, click and drag input into changes on the results model, and tells
 * the surface which rows to redraw, repaint or scroll. Scrolling clamps the top row to 0 ...
 * MaxTopIndex, using the page size from SetRowsPerPage, and leftover wheel distance is kept
 * between calls. A mouse gesture is OnClick, then any number of OnDrag calls, then OnButtonUp; the
 * control and shift state and the toggle value saved at the click steer the drags and the final
 * anchor. Key and menu selection commit at once, while drag selection stays pending until
 * OnButtonUp.
 */
#include "folder_compare/folder_list_controller.h"

#include <algorithm>

namespace {

// How far a new row looks back for the rows it changes before it gives up
// and has the whole window repainted, which costs no more than one paint.
constexpr int kStaleSearchLimit = 64;

bool HasSide(const FolderListFileNode* row, int side)
{
    const EntryPair* pair = row->GetPair();
    return side == 0 ? pair->FirstIsReal() : pair->SecondIsReal();
}

// The earliest row whose tree lines a new last row changes: on each side the
// row has, the nearest earlier sibling with an entry on that side (its line
// now continues down), or else the parent (it gains a box or a line). Null
// when that cannot be told cheaply, or when it is every row.
const FolderListFileNode* FirstStaleRow(const FolderListFileNode* row)
{
    bool needed[2] = {HasSide(row, 0), HasSide(row, 1)};
    const CListNode* earliest = row;
    int steps = 0;
    for (const CListNode* sibling = row->GetPrevVisibleSibling(); sibling && (needed[0] || needed[1]);
         sibling = sibling->GetPrevVisibleSibling()) {
        // The 65th sibling examined gives up, and the null result makes the caller repaint from
        // the top row.
        if (++steps > kStaleSearchLimit)
            return nullptr;
        for (int side = 0; side < 2; ++side) {
            // One sibling can settle both sides at once; the walk continues only while some side
            // is still unsettled.
            if (needed[side] && HasSide(FolderListFileNode::From(const_cast<CListNode*>(sibling)), side)) {
                needed[side] = false;
                earliest = sibling;
            }
        }
    }
    // If a side found no earlier sibling, the parent is earlier than any sibling already found, so
    // it replaces them.
    if (needed[0] || needed[1])
        earliest = row->GetParentNode();
    // A top-level row with an unsettled side has no parent, so earliest is null here and every row
    // counts as stale.
    return earliest ? FolderListFileNode::From(const_cast<CListNode*>(earliest)) : nullptr;
}

}  // namespace

int FolderListController::MaxTopIndex() const
{
    // A page size of 0 counts as 1. With 100 shown rows and 20 per page the result is 80; with 10
    // rows it is 0.
    return std::max(0, model_.GetShownCount() - std::max(1, rowsPerPage_));
}

void FolderListController::ScrollRows(int delta)
{
    // Without shown rows or a top row there is no position to move from.
    if (model_.GetShownCount() == 0 || !model_.GetTopRow())
        return;
    const int top = model_.GetTopIndex();
    // The result is clamped on both ends: top 75, delta +10 and maximum 80 give 80, so the actual
    // move is 5.
    const int newTop = std::max(0, std::min(top + delta, MaxTopIndex()));
    if (newTop == top)
        return;
    model_.SetTopRowAt(model_.GetRowAtIndex(newTop), newTop);
    // The surface gets the move that was actually made, not the requested delta, so drawn contents
    // stay in step with the model.
    surface_.ScrollContents(newTop - top);
    surface_.UpdateScrollBar();
}

void FolderListController::SetTopIndex(int index)
{
    ScrollRows(index - model_.GetTopIndex());
}

void FolderListController::EnsureVisible(int index)
{
    if (index < 0 || !model_.GetTopRow())
        return;
    const int top = model_.GetTopIndex();
    const int page = std::max(1, rowsPerPage_);
    if (index < top)
        ScrollRows(index - top);
    else if (index >= top + page)
        ScrollRows(index - (top + page - 1));
}

void FolderListController::EnsureFocusVisible()
{
    if (model_.GetFocusRow())
        EnsureVisible(model_.GetFocusIndex());
}

void FolderListController::ClampTop()
{
    if (model_.GetTopRow() && model_.GetTopIndex() > MaxTopIndex())
        ScrollRows(MaxTopIndex() - model_.GetTopIndex());
}

void FolderListController::OnScrollBar(ScrollCode code, int thumb)
{
    const int page = std::max(1, rowsPerPage_);
    switch (code) {
    case ScrollCode::LineUp: ScrollRows(-1); break;
    case ScrollCode::LineDown: ScrollRows(1); break;
    case ScrollCode::PageUp: ScrollRows(-page); break;
    case ScrollCode::PageDown: ScrollRows(page); break;
    case ScrollCode::ThumbPosition:
    case ScrollCode::ThumbTrack: SetTopIndex(thumb); break;
    case ScrollCode::Top: SetTopIndex(0); break;
    case ScrollCode::Bottom: SetTopIndex(MaxTopIndex()); break;
    }
}

void FolderListController::OnWheel(int delta)
{
    wheelRemainder_ += delta;
    // Wheel distance adds up until it reaches one row's step in either direction.
    if (wheelRemainder_ > -kWheelStep && wheelRemainder_ < kWheelStep)
        return;
    // Division and remainder both truncate toward zero, so the sign is kept: 120 gives 3 rows and
    // leaves 24, and -120 gives -3 and leaves -24.
    const int rows = wheelRemainder_ / kWheelStep;
    wheelRemainder_ %= kWheelStep;
    // Turning the wheel away from the user moves the contents down.
    ScrollRows(-rows);
}

void FolderListController::Expand(FileNode* row)
{
    if (!row || row->IsExpanded())
        return;
    // The index is read before the model changes; it is -1 when the row is not shown, and then
    // nothing is repainted.
    const int index = model_.GetIndexOfRow(row);
    model_.Expand(row);
    surface_.UpdateScrollBar();
    // Expanding never shortens the list, but ClampTop runs before the repaint so that the repaint
    // uses the final top index.
    ClampTop();
    if (index >= 0)
        surface_.InvalidateFrom(index);
    surface_.LayoutChanged(row);
}

void FolderListController::Collapse(FileNode* row)
{
    if (!row || !row->IsExpanded())
        return;
    // Rows above the collapsed row keep their place, so the repaint starts at the row itself.
    const int index = model_.GetIndexOfRow(row);
    model_.Collapse(row);
    surface_.UpdateScrollBar();
    ClampTop();
    if (index >= 0)
        surface_.InvalidateFrom(index);
    surface_.LayoutChanged(row);
}

void FolderListController::ExpandAncestors(FileNode* row)
{
    FileNode* closed = nullptr;
    // Stops at the nearest closed ancestor; if every ancestor is already open, nothing changes.
    for (CListNode* ancestor = row->GetParentNode(); ancestor && !closed; ancestor = ancestor->GetParentNode()) {
        if (!FileNode::From(ancestor)->IsExpanded())
            closed = FileNode::From(ancestor);
    }
    if (!closed)
        return;
    model_.ExpandAncestors(row);
    surface_.UpdateScrollBar();
    ClampTop();
    // Opened ancestors may lie above the window, so everything from the top row is repainted.
    surface_.InvalidateFrom(model_.GetTopIndex());
    surface_.LayoutChanged(closed);
}

void FolderListController::FixPositions()
{
    model_.FixPositions();
    ClampTop();
    surface_.UpdateScrollBar();
    surface_.InvalidateFrom(model_.GetTopIndex());
}

int FolderListController::IndexBefore(const FileNode* row, const FileNode* from, int fromIndex)
{
    int index = fromIndex;
    // Each step back lowers the index by one; for example, a focus row at 12 whose parent is three
    // rows up gives 9.
    for (const CListNode* node = from; node && node != row; node = node->GetPrevShown())
        --index;
    return index;
}

void FolderListController::OnRowAdded(FileNode* row, int shownBefore)
{
    const int count = model_.GetShownCount();
    if (count == shownBefore) {
        // Inside a closed folder: only that folder's box or icon may change,
        // and the folder is the last shown row.
        CListNode* parent = row->GetParentNode();
        // The new row can only change its parent's box or icon, so nothing is drawn when the row
        // is hidden or the parent is not itself on screen.
        if (row->IsVisible() && parent && FileNode::From(parent)->IsShown())
            surface_.InvalidateFrom(count - 1);
        return;
    }
    surface_.UpdateScrollBar();
    // More than the row itself: folders opened for it.
    if (count - shownBefore > 1 || !row->IsShown()) {
        surface_.InvalidateFrom(model_.GetTopIndex());
        return;
    }
    // The row is the last shown row; walk back to the first stale row
    // unless the top row comes first, which makes every drawn row stale.
    const FileNode* stale = FirstStaleRow(row);
    if (!stale) {
        surface_.InvalidateFrom(model_.GetTopIndex());
        return;
    }
    // The new row sits at count - 1, and the index drops by one for each row walked back toward
    // the stale row.
    int index = count - 1;
    for (const CListNode* node = row; node != stale; node = node->GetPrevShown(), --index) {
        // Meeting the top row, or running out of rows, before the stale row means the stale row is
        // above the window.
        if (!node || node == model_.GetTopRow()) {
            surface_.InvalidateFrom(model_.GetTopIndex());
            return;
        }
    }
    surface_.InvalidateFrom(index);
}

void FolderListController::RedrawIfShown(FileNode* row, int index)
{
    if (row && index >= 0)
        surface_.RedrawRow(row, index);
}

void FolderListController::SelectRange(int a, int b)
{
    const int low = std::min(a, b);
    const int high = std::max(a, b);
    CListSelection& selection = model_.Selection();
    int index = 0;
    // Every shown row is visited with its index; only rows whose state flips are redrawn.
    for (CListNode* node = model_.GetFirstShown(); node; node = node->GetNextShown(), ++index) {
        FileNode* row = FileNode::From(node);
        const bool inside = index >= low && index <= high;
        const bool selected = selection.IsSelected(row);
        if (selected && !inside) {
            selection.Erase(row);
            surface_.RedrawRow(row, index);
        } else if (!selected && inside) {
            // New selections go into the pending layer, which the caller commits later or which
            // OnButtonUp commits.
            selection.SetPending(row, true);
            surface_.RedrawRow(row, index);
        }
    }
}

void FolderListController::DragSelect(int anchor, int newIndex, int oldIndex, bool value)
{
    // The span also covers the previous drag end, so rows that the last drag step included but
    // this one does not are reset. For example, anchor 5, old 9 and new 7 visit rows 5 ... 9: rows
    // 5 ... 7 are set pending, and rows 8 and 9 drop their pending change.
    const int low = std::max(0, std::min({anchor, newIndex, oldIndex}));
    const int high = std::max({anchor, newIndex, oldIndex});
    const int rangeLow = std::min(anchor, newIndex);
    const int rangeHigh = std::max(anchor, newIndex);
    CListSelection& selection = model_.Selection();
    CListNode* node = model_.GetRowAtIndex(low);
    for (int index = low; node && index <= high; node = node->GetNextShown(), ++index) {
        FileNode* row = FileNode::From(node);
        const bool before = selection.IsSelected(row);
        if (index >= rangeLow && index <= rangeHigh) {
            if (before != value)
                selection.SetPending(row, value);
        } else {
            selection.ErasePending(row);
        }
        // A row is redrawn only when its effective selection changed.
        if (selection.IsSelected(row) != before)
            surface_.RedrawRow(row, index);
    }
}

void FolderListController::OnClick(FileNode* row, int index, bool control, bool shift)
{
    // Kept for the drags and the button-up of this gesture.
    clickControl_ = control;
    clickShift_ = shift;
    FileNode* oldFocus = model_.GetFocusRow();
    const int oldIndex = model_.GetFocusIndex();
    if (control) {
        // A control click flips the row, and the flipped value is also what a following
        // control-drag applies.
        toggleValue_ = !model_.Selection().IsSelected(row);
        model_.Selection().SetPending(row, toggleValue_);
        model_.SetFocusRowAt(row, index);
        model_.SetAnchorRowAt(row, index);
    } else {
        model_.SetFocusRowAt(row, index);
        // A shift click keeps the anchor and selects from it to the row; without an anchor it acts
        // as a plain click.
        if (shift && model_.GetAnchorRow()) {
            SelectRange(model_.GetAnchorIndex(), index);
        } else {
            model_.SetAnchorRowAt(row, index);
            SelectRange(index, index);
        }
    }
    // The former focus row is redrawn so that it loses its focus mark.
    RedrawIfShown(oldFocus, oldIndex);
    RedrawIfShown(row, index);
    EnsureVisible(index);
}

void FolderListController::OnDrag(FileNode* row, int index)
{
    FileNode* oldFocus = model_.GetFocusRow();
    const int oldIndex = model_.GetFocusIndex();
    // A drag that stays on the focus row does nothing.
    if (!row || (row == oldFocus && index == oldIndex))
        return;
    model_.SetFocusRowAt(row, index);
    const int anchor = model_.GetAnchorRow() ? model_.GetAnchorIndex() : index;
    // With no earlier focus (index -1), the row itself stands in for the old end. A plain drag
    // selects; a control-drag applies the value chosen at the click.
    DragSelect(anchor, index, oldIndex >= 0 ? oldIndex : index, clickControl_ ? toggleValue_ : true);
    RedrawIfShown(oldFocus, oldIndex);
    RedrawIfShown(row, index);
    EnsureVisible(index);
}

void FolderListController::OnButtonUp()
{
    model_.Selection().Commit();
    // After a shift click the anchor stays where it was; otherwise the anchor moves to where the
    // drag ended, so the next shift click extends from there.
    if (!clickShift_ && model_.GetFocusRow())
        model_.SetAnchorRowAt(model_.GetFocusRow(), model_.GetFocusIndex());
}

void FolderListController::SelectForMenu(FileNode* row, int index)
{
    // Right-clicking a row that is already selected keeps the existing multi-row selection.
    if (!row || model_.Selection().IsSelected(row))
        return;
    FileNode* oldFocus = model_.GetFocusRow();
    const int oldIndex = model_.GetFocusIndex();
    model_.SetFocusRowAt(row, index);
    model_.SetAnchorRowAt(row, index);
    SelectRange(index, index);
    model_.Selection().Commit();
    RedrawIfShown(oldFocus, oldIndex);
    RedrawIfShown(row, index);
}

void FolderListController::MoveFocus(FileNode* row, int index, bool shift)
{
    FileNode* oldFocus = model_.GetFocusRow();
    const int oldIndex = model_.GetFocusIndex();
    model_.SetFocusRowAt(row, index);
    if (shift && model_.GetAnchorRow()) {
        SelectRange(model_.GetAnchorIndex(), index);
    } else {
        model_.SetAnchorRowAt(row, index);
        SelectRange(index, index);
    }
    // Keys settle the selection at once: left pending, it would not yield
    // to Deselect All (which works on the committed layer) and a later
    // control-drag could drop it.
    model_.Selection().Commit();
    RedrawIfShown(oldFocus, oldIndex);
    RedrawIfShown(row, index);
    EnsureVisible(index);
}

bool FolderListController::EnsureFocus()
{
    if (model_.GetFocusRow())
        return true;
    FileNode* first = model_.GetFirstShown();
    if (first) {
        model_.SetFocusRowAt(first, 0);
        model_.SetAnchorRowAt(first, 0);
        surface_.RedrawRow(first, 0);
        EnsureVisible(0);
    }
    // Returns false even after placing focus, so a key press with no focus only places focus and
    // does not move it.
    return false;
}

void FolderListController::OnKey(Key key, bool shift)
{
    if (!EnsureFocus())
        return;
    FileNode* focus = model_.GetFocusRow();
    const int index = model_.GetFocusIndex();
    const int page = std::max(1, rowsPerPage_);
    switch (key) {
    case Key::Up:
        if (CListNode* previous = focus->GetPrevShown())
            MoveFocus(FileNode::From(previous), index - 1, shift);
        break;
    case Key::Down:
        if (CListNode* next = focus->GetNextShown())
            MoveFocus(FileNode::From(next), index + 1, shift);
        break;
    case Key::PageUp: {
        CListNode* node = focus;
        int target = index;
        // Steps back at most one page, stopping at the first row; for example, index 5 with a page
        // of 20 lands on 0.
        for (; target > index - page && node->GetPrevShown(); --target)
            node = node->GetPrevShown();
        MoveFocus(FileNode::From(node), target, shift);
        break;
    }
    case Key::PageDown: {
        CListNode* node = focus;
        int target = index;
        for (; target < index + page && node->GetNextShown(); ++target)
            node = node->GetNextShown();
        MoveFocus(FileNode::From(node), target, shift);
        break;
    }
    case Key::Home: MoveFocus(model_.GetFirstShown(), 0, shift); break;
    case Key::End: MoveFocus(model_.GetLastShown(), model_.GetShownCount() - 1, shift); break;
    case Key::Left:
        // Left collapses an open row; on a closed row it moves to the parent, whose index is found
        // by walking back.
        if (focus->IsExpanded()) {
            Collapse(focus);
        } else if (CListNode* parent = focus->GetParentNode()) {
            FileNode* parentRow = FileNode::From(parent);
            MoveFocus(parentRow, IndexBefore(parentRow, focus, index), shift);
        }
        break;
    case Key::Right:
        // Right acts only on a row with a visible child: it first expands, and a second press
        // moves to the child, which is shown directly below the open row.
        if (CListNode* child = focus->GetFirstVisibleChild()) {
            if (!focus->IsExpanded())
                Expand(focus);
            else
                MoveFocus(FileNode::From(child), index + 1, shift);
        }
        break;
    }
}

void FolderListController::OnChar(char character)
{
    FileNode* focus = model_.GetFocusRow();
    if (!focus)
        return;
    // "+" acts only where there is something to expand.
    if (character == '+' && !focus->IsExpanded() && focus->GetFirstVisibleChild())
        Expand(focus);
    else if (character == '-' && focus->IsExpanded())
        Collapse(focus);
}
