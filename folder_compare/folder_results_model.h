#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "folder_compare/folder_item.h"
#include "folder_compare/folder_list_file_node.h"
#include "folder_compare/folder_retest_info.h"
#include "folder_compare/list_selection.h"

// What the visibility rules of the folder rows read. The document owns one:
// its show-all and show-hidden modes and the names the user hid (relative
// paths, compared case-sensitively, kept across refreshes); the view copies
// the two options from the settings store into it when a comparison starts
// and when the options change.
struct FolderRowRules {
    bool showUnchangedFiles = true;   // option ShowUnchangedFiles
    bool showInsertedRemoved = true;  // option ShowInsertedRemoved
    bool showAll = false;
    bool showHidden = false;
    std::vector<std::string> hiddenNames;

    bool IsHiddenName(const std::string& path) const;
    // Adds the path unless an equal one is there already.
    void AddHiddenName(const std::string& path);
    // Removes the first equal path.
    void RemoveHiddenName(const std::string& path);
};

// Why a row is hidden.
struct HideReason {
    enum Value {
        Shown = 0,
        Unchanged = 1,        // and unchanged files are not shown
        InsertedRemoved = 2,  // and one-sided entries are not shown
        ByUser = 3,           // its name is in the hidden names
        Revealed = 4,         // one of 1-3, overridden by a show mode
    };
};

// The reason from the rules alone, tested in the order of the values:
// hidden names, then unchanged, then one-sided, each on both sides.
HideReason::Value GetHideReason(const EntryPair& pair, const FolderRowRules& rules);
// The reason after the show-all and show-hidden modes.
HideReason::Value GetEffectiveReason(const EntryPair& pair, const FolderRowRules& rules);
inline bool IsVisibleReason(HideReason::Value reason)
{
    return reason == HideReason::Shown || reason == HideReason::Revealed;
}

// The rows of a folder comparison as the list shows them: the row tree in
// published order, how many rows are shown, the selection, the focus,
// anchor and top rows with their indexes among shown rows (kept up to date
// as rows are added, expanded, collapsed, hidden and shown), and the rules
// that decide which rows are hidden, hiding by the user and re-tests. The
// list window draws it and scrolls; this class knows no pixels.
class FolderResultsModel {
public:
    using FileNode = FolderListFileNode;

    FolderResultsModel() = default;
    FolderResultsModel(const FolderResultsModel&) = delete;
    FolderResultsModel& operator=(const FolderResultsModel&) = delete;
    ~FolderResultsModel();

    // Deletes every row, empties the selection, resets positions and counts.
    // Call it before the request that owns the items is released.
    void Clear();

    // --- The list ---
    FileNode* GetFirstTopLevel() const { return firstTopLevel_; }
    int GetShownCount() const { return shownCount_; }
    FileNode* GetFirstShown() const;
    FileNode* GetLastShown() const;
    // Index among shown rows, or -1 for a row that is not shown.
    int GetIndexOfRow(const FileNode* row) const;
    // The shown row with that index, or null. Walks from the nearest of the
    // first, top, focus and anchor rows, so indexes near the window are cheap.
    FileNode* GetRowAtIndex(int index) const;
    // Links a new row after the previous one by their depths and counts it.
    void InsertRow(FileNode* previous, FileNode* row);

    void Expand(FileNode* row);
    // Also deselects every row below it.
    void Collapse(FileNode* row);
    // Opens every ancestor of the row, from its parent up.
    void ExpandAncestors(FileNode* row);
    // Shows or hides a row through its items' hidden flags, keeping the
    // shown count; a row made invisible leaves the selection. Call
    // FixPositions afterwards.
    void SetRowVisible(FileNode* row, bool visible);
    // Moves focus, anchor and top to shown rows (the nearest before, else
    // after) and recomputes their indexes.
    void FixPositions();

    FileNode* GetTopRow() const { return top_.row; }
    int GetTopIndex() const { return top_.index; }
    FileNode* GetFocusRow() const { return focus_.row; }
    int GetFocusIndex() const { return focus_.index; }
    FileNode* GetAnchorRow() const { return anchor_.row; }
    int GetAnchorIndex() const { return anchor_.index; }
    void SetTopRow(FileNode* row) { Place(top_, row); }
    void SetFocusRow(FileNode* row) { Place(focus_, row); }
    void SetAnchorRow(FileNode* row) { Place(anchor_, row); }
    // The same with an index the caller already knows (it must be the
    // row's), which spares counting the rows before it.
    void SetTopRowAt(FileNode* row, int index) { top_ = {row, row ? index : -1}; }
    void SetFocusRowAt(FileNode* row, int index) { focus_ = {row, row ? index : -1}; }
    void SetAnchorRowAt(FileNode* row, int index) { anchor_ = {row, row ? index : -1}; }

    // Selected in either layer of the selection (a drag in progress counts).
    bool IsRowSelected(const FileNode* row) const { return selection_.IsSelected(row); }
    // In the committed layer.
    void SetSelected(FileNode* row, bool selected) { selection_.SetCommitted(row, selected); }
    void ClearSelection() { selection_.ClearAll(); }
    // Selected rows, shown or not.
    size_t GetSelectedCount() const;
    // Erases every row below this one from both layers.
    void DeselectDescendants(const FileNode* row);
    CListSelection& Selection() { return selection_; }
    const CListSelection& Selection() const { return selection_; }
    // Selected shown rows in display order.
    std::vector<FileNode*> GetSelectedShownRows() const;

    // --- The rules ---
    // Takes the next published pair (it must outlive the row): hides or
    // reveals it by the rules, links it after the last added row and opens
    // its folders when it is a visible file.
    FileNode* AddRow(const EntryPair& pair, const FolderRowRules& rules);
    // After a change of a show mode, of an option or of the hidden names.
    void ReapplyRules(const FolderRowRules& rules);
    // Hides the selected shown rows by name, or, when one of them is hidden
    // by name and only revealed, takes their names out of the hidden names.
    // False when there was nothing to do.
    bool HideSelected(FolderRowRules& rules);

    // The selected shown pairs that can be compared again (both sides real,
    // first side unchanged or changed, or a pair of files that could not be
    // read) in display order, or null when there
    // are none. The caller owns the one reference of the result. Only the
    // info prepared last, and not since cleared, is taken results from.
    CFolderRetestInfo* PrepareRetest(const std::string& firstFolder, const std::string& secondFolder);
    // Writes the states of the entries from `taken` up to the info's done
    // count into the rows' items (states only: rows keep their visibility
    // until the rules are applied again) and returns the new count taken.
    // Rows among them that are shown are added to `shownRows` for redrawing.
    // An info this list did not prepare last (an older re-test, or one whose
    // rows a refresh deleted) changes nothing.
    size_t ApplyRetestResults(CFolderRetestInfo& info, size_t taken, std::vector<FileNode*>* shownRows = nullptr);

private:
    struct Position {
        FileNode* row = nullptr;
        int index = -1;
    };

    void Place(Position& position, FileNode* row);
    void FixPosition(Position& position);
    void MoveAfterCollapse(Position& position, FileNode* row, int rowIndex, int removed);

    FileNode* firstTopLevel_ = nullptr;
    FileNode* lastAdded_ = nullptr;
    int shownCount_ = 0;
    Position top_;
    Position focus_;
    Position anchor_;
    CListSelection selection_;
    // Identifies the re-test whose entries point to rows of this list.
    const CFolderRetestInfo* retest_ = nullptr;
};
