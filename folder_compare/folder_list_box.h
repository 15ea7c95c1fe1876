#pragma once
#include <windows.h>

#include <commctrl.h>

#include "folder_compare/folder_list_box_sink.h"
#include "folder_compare/folder_list_controller.h"
#include "folder_compare/folder_list_geometry.h"
#include "folder_compare/folder_list_images.h"
#include "folder_compare/folder_results_model.h"
#include "framework/window.h"
#include "shell/common/idle_handler.h"

// The list of a folder comparison window: one 16-pixel row per shown row of
// the results tree, the first folder's entry on the left and the second's on
// the right, each with its tree lines, expand box, state icon, name and
// (when asked) timestamp; a vertical scroll bar, the keys and the mouse, a
// multiple selection and the context menu.
//
// The rows, the selection and the positions live in the model; what keys,
// clicks and scrolling do is decided by FolderListController. This window
// draws and carries the decisions out.
class CFolderListBox : public Window, public IdleHandler, private FolderListSurface {
public:
    using FileNode = FolderListFileNode;

    static constexpr char kClassName[] = "Lumaro::FolderListClass";

    CFolderListBox();
    ~CFolderListBox() override;

    // A visible child with a vertical scroll bar, a tab stop and a sunken
    // edge, control identifier IDC_FOLDER_LIST.
    bool Create(HWND parent, const RECT& rect);
    void SetSink(CFolderListBoxSink* sink) { sink_ = sink; }
    static int GetRowHeight() { return folder_list::kRowHeight; }

    // The rows, the selection, the positions and the rules' effects. Change
    // what is drawn through this window's functions, or call FixPositions
    // and repaint after changing the model directly.
    FolderResultsModel& Model() { return model_; }
    const FolderResultsModel& Model() const { return model_; }

    // Deletes every row, resets positions, updates the scroll bar, repaints.
    void Clear();
    // Adds the next published row (FolderResultsModel::AddRow) and repaints
    // the rows it changes. Folders it opens are not reported to the sink:
    // the view lays out again after taking a batch of rows.
    FileNode* AddRow(const EntryPair& pair, const FolderRowRules& rules);
    // Rows added between these set the scroll bar once, at the end, and only
    // when asked: under Wine each setting costs milliseconds, and rows come
    // by the thousand. A scroll bar left stale is set by the next change.
    void BeginRowBatch() { batching_ = true; }
    void EndRowBatch(bool updateScrollBar);
    // The rules changed: applies them again, fixes positions, repaints.
    void ReapplyRules(const FolderRowRules& rules);

    int GetShownCount() const { return model_.GetShownCount(); }
    int GetTopIndex() const { return model_.GetTopIndex(); }
    int GetRowsPerPage() const { return height_ / folder_list::kRowHeight; }
    void SetTopIndex(int index) { controller_.SetTopIndex(index); }
    void EnsureVisible(int index) { controller_.EnsureVisible(index); }
    void ScrollRows(int delta) { controller_.ScrollRows(delta); }
    void InvalidateFrom(int index) override;
    // Draws the row at once when it is inside the window.
    void RedrawRow(FileNode* row);
    // Selects or deselects in the committed layer and redraws the row.
    void SetSelected(FileNode* row, bool selected);
    void Expand(FileNode* row) { controller_.Expand(row); }
    void Collapse(FileNode* row) { controller_.Collapse(row); }
    void ExpandAncestors(FileNode* row) { controller_.ExpandAncestors(row); }
    void SetShowTimestamps(bool show);
    bool ShowsTimestamps() const { return showTimestamps_; }
    // After visibility changes: focus, anchor and top onto shown rows, the
    // scroll bar updated, everything repainted.
    void FixPositions() { controller_.FixPositions(); }

    // What a client point hits (see folder_list::HitTest).
    folder_list::ListHit HitTest(int x, int y, bool clamp) const;
    // Draws one row into any device context, its top-left corner at the
    // rectangle's; the window's width decides where the halves go.
    void DrawRow(HDC dc, FileNode* row, const RECT& rect) const;
    HFONT Font() const;
    bool IsCapturing() const { return capturing_; }

    bool OnIdleTick() override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // FolderListSurface
    void RedrawRow(FileNode* row, int index) override;
    void ScrollContents(int rows) override;
    void UpdateScrollBar() override;
    void LayoutChanged(FileNode* row) override;

    // --- folder_list_box.cpp: creation, size, scroll bar, fonts ---
    static bool RegisterWindowClass();
    void OnSize(int width, int height);
    void OnVerticalScroll(int code);

    // --- folder_list_box_painting.cpp ---
    void OnPaint();
    void DrawHalf(HDC dc, const FileNode* row, int side, int top, bool selected, bool focused) const;
    void DrawLabel(HDC dc, const FolderItem& item, const folder_list::HalfColumns& columns, int top, bool selected,
                   bool focused) const;

    // --- folder_list_box_input.cpp: mouse, keys, focus, context menu ---
    void OnLeftButtonDown(int x, int y, bool doubleClick);
    void OnMouseMove();
    void OnLeftButtonUp();
    void OnKeyDown(WPARAM key);
    void OnChar(WPARAM character);
    void OnContextMenu(POINT screenPoint);
    void StartCapture();
    // Ends the drag: commits what it selected.
    void EndCapture();
    void DragToCursor();
    void RedrawFocusRow();

    FolderResultsModel model_;
    FolderListController controller_;
    CFolderListBoxSink* sink_ = nullptr;
    HFONT font_ = nullptr;             // not owned
    mutable FolderListImages images_;  // drawn from while painting
    int width_ = 0;
    int height_ = 0;
    bool focused_ = false;
    bool capturing_ = false;
    bool idleRegistered_ = false;
    bool showTimestamps_ = false;
    bool batching_ = false;
    bool scrollBarStale_ = false;
};
