#pragma once
#include "folder_compare/folder_results_model.h"

// What the list's rules ask of the window that shows them.
class FolderListSurface {
public:
    using FileNode = FolderResultsModel::FileNode;

    virtual ~FolderListSurface() = default;
    // Draws one row at once (it lies inside the window or not at all).
    virtual void RedrawRow(FileNode* row, int index) = 0;
    // Repaints from that row's top to the bottom of the window; an index at
    // or above the top row repaints everything.
    virtual void InvalidateFrom(int index) = 0;
    // The top row moved by that many rows (down when positive): move what
    // is drawn and paint the band it uncovers.
    virtual void ScrollContents(int rows) = 0;
    virtual void UpdateScrollBar() = 0;
    // Rows were expanded or collapsed by the user.
    virtual void LayoutChanged(FileNode* row) = 0;
};

// The folder list's behaviour without the window: scrolling by rows, the
// keys, clicks and drags and what they select, expanding and collapsing,
// and which rows a newly added row makes stale. It changes the model and
// tells the surface what to redraw.
//
// Selection: a click or a key decides the selection at once; a drag keeps
// what it changes pending until the button goes up, so that moving back
// over rows gives them back their earlier state.
class FolderListController {
public:
    using FileNode = FolderResultsModel::FileNode;

    enum class Key { Up, Down, PageUp, PageDown, Home, End, Left, Right };
    // Scroll bar requests, numbered as the platform numbers them.
    enum class ScrollCode {
        LineUp = 0,
        LineDown = 1,
        PageUp = 2,
        PageDown = 3,
        ThumbPosition = 4,
        ThumbTrack = 5,
        Top = 6,
        Bottom = 7
    };
    static constexpr int kWheelStep = 32;  // wheel distance per row: a notch of 120 moves 3

    FolderListController(FolderResultsModel& model, FolderListSurface& surface) : model_(model), surface_(surface) {}

    FolderResultsModel& Model() { return model_; }

    // Rows that fit in the client area (height / 16).
    void SetRowsPerPage(int rows) { rowsPerPage_ = rows; }
    int RowsPerPage() const { return rowsPerPage_; }
    // The greatest top index: the last page full.
    int MaxTopIndex() const;

    // --- Scrolling ---
    // Moves the top row by delta rows, within 0 ... MaxTopIndex.
    void ScrollRows(int delta);
    void SetTopIndex(int index);
    // Scrolls the least distance that brings the row into the window.
    void EnsureVisible(int index);
    void EnsureFocusVisible();
    // Scrolls back after rows went away, so that the last page is full.
    void ClampTop();
    void OnScrollBar(ScrollCode code, int thumb);
    void OnWheel(int delta);
    int WheelRemainder() const { return wheelRemainder_; }

    // --- The tree ---
    void Expand(FileNode* row);
    // Also deselects every row inside.
    void Collapse(FileNode* row);
    void ExpandAncestors(FileNode* row);
    // After the rows' visibility changed: focus, anchor and top onto shown
    // rows, the top clamped, the scroll bar updated, everything repainted.
    void FixPositions();
    // After the model added a row: what it changed on screen. shownBefore
    // is the shown count before the row came.
    void OnRowAdded(FileNode* row, int shownBefore);

    // --- Selection ---
    // Exactly the rows a ... b (either order) selected, every other row not.
    void SelectRange(int a, int b);
    // During a drag from the anchor: rows anchor ... newIndex pending at
    // value, the rest of the rows the drag covered back to what they were.
    void DragSelect(int anchor, int newIndex, int oldIndex, bool value);
    // The left button went down on a row.
    void OnClick(FileNode* row, int index, bool control, bool shift);
    // The mouse moved to a row while the button is down.
    void OnDrag(FileNode* row, int index);
    void OnButtonUp();
    // Before a context menu: a row that is not selected becomes the only one.
    void SelectForMenu(FileNode* row, int index);
    // Focus on the row; with shift the range from the anchor is selected,
    // otherwise the row alone becomes anchor and selection.
    void MoveFocus(FileNode* row, int index, bool shift);
    // Puts focus and anchor on the first row when there is no focus row;
    // false when there was none.
    bool EnsureFocus();

    // --- Keys ---
    void OnKey(Key key, bool shift);
    // "+" expands, "-" collapses the focus row.
    void OnChar(char character);

private:
    void RedrawIfShown(FileNode* row, int index);
    // The index of a row reached by walking back from a known row and index.
    static int IndexBefore(const FileNode* row, const FileNode* from, int fromIndex);

    FolderResultsModel& model_;
    FolderListSurface& surface_;
    int rowsPerPage_ = 0;
    int wheelRemainder_ = 0;
    bool clickControl_ = false;
    bool clickShift_ = false;
    bool toggleValue_ = true;
};
