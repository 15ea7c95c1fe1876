/*
 * Keeps the folder list's row tree and the bookkeeping around it. AddRow links rows one by one in
 * published order through InsertRow, using the rule functions at the top to decide whether each is
 * hidden or revealed. Expand, Collapse and SetRowVisible change the shown count and shift the top,
 * focus and anchor indexes by the number of rows that appear or vanish. A visibility change can
 * leave a position on a row that is no longer shown, so ReapplyRules and HideSelected finish with
 * FixPositions. A re-test copies the selected shown retestable rows into an info, and its states
 * are later written back under that info's lock.
 */
#include "folder_compare/folder_results_model.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <system_error>
#include <utility>

#include "folder_compare/folder_retest_rules.h"
#include "foundation/kx_exceptions.h"

namespace {

// A null item, as passed for a side that is not real, never matches, so the rule tests need no
// null checks of their own.
bool HasState(const FolderItem* item, uint8_t state)
{
    return item && item->state == state;
}

// Locking can throw std::system_error; that is rethrown as KxExResourceAcquisitionFailed.
std::unique_lock<std::mutex> TakeLock(std::mutex& mutex)
{
    try {
        return std::unique_lock<std::mutex>(mutex);
    } catch (const std::system_error&) {
        throw KxExResourceAcquisitionFailed();
    }
}

}  // namespace

bool FolderRowRules::IsHiddenName(const std::string& path) const
{
    return std::find(hiddenNames.begin(), hiddenNames.end(), path) != hiddenNames.end();
}

void FolderRowRules::AddHiddenName(const std::string& path)
{
    if (!IsHiddenName(path))
        hiddenNames.push_back(path);
}

void FolderRowRules::RemoveHiddenName(const std::string& path)
{
    auto found = std::find(hiddenNames.begin(), hiddenNames.end(), path);
    if (found != hiddenNames.end())
        hiddenNames.erase(found);
}

// Each test returns as soon as it matches. For example, an unchanged first side with
// showUnchangedFiles on returns Shown without reaching the one-sided test.
HideReason::Value GetHideReason(const EntryPair& pair, const FolderRowRules& rules)
{
    // A side that is only the folder an entry would be in is treated as absent, so its name and
    // state are ignored.
    const FolderItem* first = pair.FirstIsReal() ? pair.first : nullptr;
    const FolderItem* second = pair.SecondIsReal() ? pair.second : nullptr;
    if ((first && rules.IsHiddenName(first->name)) || (second && rules.IsHiddenName(second->name)))
        return HideReason::ByUser;
    if (HasState(first, FolderItemState::Unchanged) || HasState(second, FolderItemState::Unchanged))
        return rules.showUnchangedFiles ? HideReason::Shown : HideReason::Unchanged;
    if (HasState(first, FolderItemState::Removed) || HasState(second, FolderItemState::Inserted))
        return rules.showInsertedRemoved ? HideReason::Shown : HideReason::InsertedRemoved;
    return HideReason::Shown;
}

// Show-all reveals any hidden reason, but show-hidden reveals only ByUser. For example, Unchanged
// under show-hidden alone stays Unchanged and so stays hidden.
HideReason::Value GetEffectiveReason(const EntryPair& pair, const FolderRowRules& rules)
{
    HideReason::Value reason = GetHideReason(pair, rules);
    if (reason == HideReason::Shown)
        return reason;
    if (rules.showAll || (rules.showHidden && reason == HideReason::ByUser))
        return HideReason::Revealed;
    return reason;
}

FolderResultsModel::~FolderResultsModel()
{
    Clear();
}

// The next sibling is read before the row is deleted. Clearing retest_ makes ApplyRetestResults
// ignore any re-test prepared before this call.
void FolderResultsModel::Clear()
{
    FileNode* row = firstTopLevel_;
    while (row) {
        FileNode* next = FileNode::From(row->GetNextSibling());
        delete row;
        row = next;
    }
    firstTopLevel_ = nullptr;
    lastAdded_ = nullptr;
    shownCount_ = 0;
    top_ = focus_ = anchor_ = Position();
    selection_.ClearAll();
    retest_ = nullptr;
}

FolderResultsModel::FileNode* FolderResultsModel::GetFirstShown() const
{
    if (!firstTopLevel_ || firstTopLevel_->IsVisible())
        return firstTopLevel_;
    return FileNode::From(firstTopLevel_->GetNextVisibleSibling());
}

// Goes to the last visible top-level row, then descends through open rows into their last visible
// child. An open row with no visible child ends the walk.
FolderResultsModel::FileNode* FolderResultsModel::GetLastShown() const
{
    CListNode* last = firstTopLevel_;
    if (!last)
        return nullptr;
    while (last->GetNextSibling())
        last = last->GetNextSibling();
    if (!last->IsVisible())
        last = last->GetPrevVisibleSibling();
    while (last && last->IsOpen()) {
        CListNode* child = last->GetLastVisibleChild();
        if (!child)
            break;
        last = child;
    }
    return FileNode::From(last);
}

// Counts the shown rows before it by walking back, so the cost grows with the index.
int FolderResultsModel::GetIndexOfRow(const FileNode* row) const
{
    if (!row || !row->IsShown())
        return -1;
    int index = 0;
    for (CListNode* node = row->GetPrevShown(); node; node = node->GetPrevShown())
        ++index;
    return index;
}

// Walks from the known position nearest the index, and a tie keeps the earlier candidate. For
// example, for index 50 with top at 40 and focus at 55, the distances are 50, 10 and 5, so the
// walk starts at the focus and steps back five rows.
FolderResultsModel::FileNode* FolderResultsModel::GetRowAtIndex(int index) const
{
    if (index < 0 || index >= shownCount_)
        return nullptr;
    Position start{GetFirstShown(), 0};
    for (const Position* known : {&top_, &focus_, &anchor_}) {
        if (known->row && std::abs(known->index - index) < std::abs(start.index - index))
            start = *known;
    }
    CListNode* node = start.row;
    for (int i = start.index; node && i < index; ++i)
        node = node->GetNextShown();
    for (int i = start.index; node && i > index; --i)
        node = node->GetPrevShown();
    return FileNode::From(node);
}

void FolderResultsModel::InsertRow(FileNode* previous, FileNode* row)
{
    if (!previous && firstTopLevel_) {
        // Nothing added yet in this pass: continue the top-level chain.
        previous = firstTopLevel_;
        while (previous->GetNextSibling())
            previous = FileNode::From(previous->GetNextSibling());
        while (previous->GetLastChild())
            previous = FileNode::From(previous->GetLastChild());
    }
    if (!previous) {
        firstTopLevel_ = row;
    } else {
        // Any greater depth, even two levels more, makes the row the first child of the previous
        // one.
        int depth = row->GetPair()->depth;
        int previousDepth = previous->GetPair()->depth;
        if (depth > previousDepth) {
            previous->InsertFirstChild(row);
        } else {
            // Same depth, or k levels up: after the previous row's k-th ancestor
            // (a malformed depth stops at the top level).
            CListNode* sibling = previous;
            // For example, previous at depth 3 and the new row at depth 1 give k = 2: climb two
            // parents, then insert after that ancestor.
            for (int k = previousDepth - depth; k > 0 && sibling->GetParentNode(); --k)
                sibling = sibling->GetParentNode();
            sibling->InsertAfter(row);
        }
    }
    // Only shown rows are counted. While top_ is empty, the first shown row added fills it with
    // the count before it as its index, and also fills an empty focus or anchor.
    if (!row->IsShown())
        return;
    if (!top_.row) {
        top_ = {row, shownCount_};
        if (!focus_.row)
            focus_ = top_;
        if (!anchor_.row)
            anchor_ = top_;
    }
    ++shownCount_;
}

// A row that is not shown only has its flag set. For a shown row at index 4 that gains 3 rows, a
// focus at 7 moves to 10, while an anchor at 4 stays.
void FolderResultsModel::Expand(FileNode* row)
{
    if (row->IsExpanded())
        return;
    bool shown = row->IsShown();
    int before = shown ? row->GetShownDescendantCount() : 0;
    row->SetExpanded(true);
    if (!shown)
        return;
    int added = row->GetShownDescendantCount() - before;
    if (added == 0)
        return;
    int rowIndex = GetIndexOfRow(row);
    shownCount_ += added;
    for (Position* position : {&top_, &focus_, &anchor_}) {
        if (position->row && position->index > rowIndex)
            position->index += added;
    }
}

// The count and index are read before closing, and descendants are deselected even when the row
// itself is not shown.
void FolderResultsModel::Collapse(FileNode* row)
{
    if (!row->IsExpanded())
        return;
    bool shown = row->IsShown();
    int before = shown ? row->GetShownDescendantCount() : 0;
    int rowIndex = shown ? GetIndexOfRow(row) : -1;
    row->SetExpanded(false);
    DeselectDescendants(row);
    if (!shown)
        return;
    int removed = before - row->GetShownDescendantCount();
    shownCount_ -= removed;
    for (Position* position : {&top_, &focus_, &anchor_})
        MoveAfterCollapse(*position, row, rowIndex, removed);
}

// A position inside the closed subtree moves onto the row itself, and later positions move up. For
// example, with a row at 4 losing 3 rows, a focus at 6 becomes 4 and a top at 9 becomes 6.
void FolderResultsModel::MoveAfterCollapse(Position& position, FileNode* row, int rowIndex, int removed)
{
    if (!position.row)
        return;
    if (position.row->IsDescendantOf(row))
        position = {row, rowIndex};
    else if (position.index > rowIndex)
        position.index -= removed;
}

// From the parent up, each Expand of an ancestor that is not yet shown only sets its flag. The
// outermost shown ancestor then counts all rows newly shown at once.
void FolderResultsModel::ExpandAncestors(FileNode* row)
{
    for (CListNode* ancestor = row->GetParentNode(); ancestor; ancestor = ancestor->GetParentNode())
        Expand(FileNode::From(ancestor));
}

// The before and after counts cover the row's whole subtree. The row leaves the selection on
// either change, but its descendants do not.
void FolderResultsModel::SetRowVisible(FileNode* row, bool visible)
{
    if (row->IsVisible() == visible)
        return;
    selection_.Erase(row);
    int before = row->IsShown() ? 1 + row->GetShownDescendantCount() : 0;
    row->SetItemsHidden(!visible);
    int after = row->IsShown() ? 1 + row->GetShownDescendantCount() : 0;
    shownCount_ += after - before;
}

// A row that is not shown, or null, leaves the position empty.
void FolderResultsModel::Place(Position& position, FileNode* row)
{
    int index = GetIndexOfRow(row);
    position = index < 0 ? Position() : Position{row, index};
}

// Searches back in pre-order from the row itself, then forward from the row after it. When no row
// is shown at all, the position is emptied.
void FolderResultsModel::FixPosition(Position& position)
{
    FileNode* row = position.row;
    if (!row)
        return;
    CListNode* found = nullptr;
    for (CListNode* node = row; node && !found; node = node->GetPrevInOrder()) {
        if (FileNode::From(node)->IsShown())
            found = node;
    }
    for (CListNode* node = row->GetNextInOrder(); node && !found; node = node->GetNextInOrder()) {
        if (FileNode::From(node)->IsShown())
            found = node;
    }
    Place(position, FileNode::From(found));
}

void FolderResultsModel::FixPositions()
{
    FixPosition(top_);
    FixPosition(focus_);
    FixPosition(anchor_);
    // Rows that all were hidden and now show again need a top row to be drawn from.
    if (!top_.row)
        Place(top_, GetFirstShown());
}

// Walks every node in pre-order, including hidden rows and rows under closed folders.
size_t FolderResultsModel::GetSelectedCount() const
{
    size_t count = 0;
    for (CListNode* node = firstTopLevel_; node; node = node->GetNextInOrder()) {
        if (IsRowSelected(FileNode::From(node)))
            ++count;
    }
    return count;
}

void FolderResultsModel::DeselectDescendants(const FileNode* row)
{
    // Descendants follow the row in pre-order, up to its next sibling or
    // an ancestor's.
    for (CListNode* node = row->GetNextInOrder(); node && node->IsDescendantOf(row); node = node->GetNextInOrder())
        selection_.Erase(FileNode::From(node));
}

std::vector<FolderResultsModel::FileNode*> FolderResultsModel::GetSelectedShownRows() const
{
    std::vector<FileNode*> rows;
    for (CListNode* node = GetFirstShown(); node; node = node->GetNextShown()) {
        FileNode* row = FileNode::From(node);
        if (IsRowSelected(row))
            rows.push_back(row);
    }
    return rows;
}

// The new row stays owned by the model until Clear deletes it.
FolderResultsModel::FileNode* FolderResultsModel::AddRow(const EntryPair& pair, const FolderRowRules& rules)
{
    HideReason::Value reason = GetEffectiveReason(pair, rules);
    auto* row = new FileNode(&pair);
    row->SetItemsHidden(!IsVisibleReason(reason));
    row->SetRevealed(reason == HideReason::Revealed);
    InsertRow(lastAdded_, row);
    lastAdded_ = row;
    // A visible file opens the folders it lies in.
    const FolderItem* item = pair.RealItem();
    // A folder, or a file whose item is hidden, leaves its folders as they were.
    if (item && !item->IsHidden() && !IsFolderPath(item->name))
        ExpandAncestors(row);
    return row;
}

void FolderResultsModel::ReapplyRules(const FolderRowRules& rules)
{
    // Includes rows under closed folders, so they hold the right state when opened.
    for (CListNode* node = firstTopLevel_; node; node = node->GetNextInOrder()) {
        FileNode* row = FileNode::From(node);
        HideReason::Value reason = GetEffectiveReason(*row->GetPair(), rules);
        row->SetRevealed(reason == HideReason::Revealed);
        SetRowVisible(row, IsVisibleReason(reason));
    }
    FixPositions();
}

bool FolderResultsModel::HideSelected(FolderRowRules& rules)
{
    // A single row hidden by name and only revealed switches the whole selection to unhiding.
    // Otherwise any shown row makes the call hide all of them. For example, if every selected row
    // is revealed as Unchanged, nothing is done and the call returns false.
    std::vector<FileNode*> rows = GetSelectedShownRows();
    bool reveal = false;
    bool hide = false;
    for (FileNode* row : rows) {
        HideReason::Value reason = GetHideReason(*row->GetPair(), rules);
        if (reason == HideReason::ByUser) {
            reveal = true;
            break;
        }
        if (reason == HideReason::Shown)
            hide = true;
    }
    if (!reveal && !hide)
        return false;

    // Every name is updated before any visibility changes, and the changes are then applied from
    // the last row back.
    std::vector<std::pair<FileNode*, bool>> changes;
    for (FileNode* row : rows) {
        const std::string& path = row->GetPair()->RealItem()->name;
        if (reveal)
            rules.RemoveHiddenName(path);
        else
            rules.AddHiddenName(path);
        HideReason::Value reason = GetEffectiveReason(*row->GetPair(), rules);
        row->SetRevealed(reason == HideReason::Revealed);
        changes.emplace_back(row, IsVisibleReason(reason));
    }
    for (auto change = changes.rbegin(); change != changes.rend(); ++change)
        SetRowVisible(change->first, change->second);
    FixPositions();
    return true;
}

CFolderRetestInfo* FolderResultsModel::PrepareRetest(const std::string& firstFolder, const std::string& secondFolder)
{
    CFolderRetestInfo* info = nullptr;
    // An info is created only at the first retestable row, so with none the result is null and
    // retest_ keeps its old value.
    for (FileNode* row : GetSelectedShownRows()) {
        const EntryPair& pair = *row->GetPair();
        if (!IsRetestable(pair))
            continue;
        if (!info)
            info = new CFolderRetestInfo(firstFolder, secondFolder);
        // The row pointer is kept so ApplyRetestResults can write the states back to it.
        info->entries.push_back({pair.first->name, pair.first->state, pair.second->state, row});
    }
    if (info)
        retest_ = info;
    return info;
}

size_t FolderResultsModel::ApplyRetestResults(CFolderRetestInfo& info, size_t taken, std::vector<FileNode*>* shownRows)
{
    // Only the info prepared last is applied; for any other info, taken is returned unchanged.
    if (&info != retest_)
        return taken;
    std::unique_lock<std::mutex> lock = TakeLock(info.Lock());
    // Done is clamped to the entry count, and the lock is held for the whole copy. For example,
    // with taken 2 and done 5, entries 2 to 4 are written and 5 is returned; the result never
    // falls below taken.
    size_t done = std::min(info.done, info.entries.size());
    for (size_t i = taken; i < done; ++i) {
        const CFolderRetestInfo::RetestEntry& entry = info.entries[i];
        FileNode* row = FileNode::From(entry.row);
        if (FolderItem* first = row->FirstReal())
            first->state = static_cast<uint8_t>(entry.firstState);
        if (FolderItem* second = row->SecondReal())
            second->state = static_cast<uint8_t>(entry.secondState);
        if (shownRows && row->IsShown())
            shownRows->push_back(row);
    }
    return std::max(taken, done);
}
