#pragma once
#include <windows.h>
#include <commctrl.h>

#include <memory>
#include <string>

#include "file_compare/file_panel_host.h"
#include "file_compare/overview_strip_bitmaps.h"
#include "file_compare/view_layout.h"
#include "framework/view.h"
#include "shell/common/edit_field_drop_target.h"

class CBrowseButton;
class CFileComparisonDoc;
class CFilePanel;
class CFilePanelBorder;
class CFilePrintout;
class CLinesWin;
class CNewFFRWButton;

// The window users compare files in: a row of name fields on top (typed,
// dropped, browsed for or picked from a history), the two bordered panels
// side by side or stacked, the linking lines between them, the overview
// strips beside them and a grip that shares the space. It starts comparisons
// through its document, keeps the panels linked and owns the merge selection
// the panels show.
class CFileComparisonView : public View, public FilePanelHost {
public:
    CFileComparisonView();
    ~CFileComparisonView() override;

    CFileComparisonDoc* GetComparisonDocument() const;

    // Fills the two file-name fields (the command line's files).
    void SetFilePaths(const std::string& first, const std::string& second);
    // For a comparison the user did not type (command line, dropped files):
    // once its results arrive, the first panel takes the focus from the
    // name fields, so that the keys move between changes at once.
    void FocusFirstPanelWhenCompared() { focusPanelWhenCompared_ = true; }
    void Layout();
    void BuildOverviewStrips();

    CBrowseButton* BrowseButton(int side) const { return browseButtons_[side].get(); }
    CBrowseButton* HistoryButton(int side) const { return historyButtons_[side].get(); }
    HWND VerticalBar(int side) const { return verticalBars_[side]; }
    HWND HorizontalBar(int side) const { return horizontalBars_[side]; }
    double SplitPercentage() const { return splitPercentage_; }
    int ActiveSide() const { return activeSide_; }
    // The four texts a merge editor takes over: both field texts and the
    // names it shows for each side.
    std::string HandOverName(int side) const;

    void OnInitialUpdate() override;
    void OnUpdate(View* sender, long hint) override;
    void OnActivateFrame(bool active) override;
    bool OnCommand(UINT id) override;
    bool OnUpdateCommand(CommandState& state) override;

    bool OnPreparePrinting(PrintInfo& info) override;
    void OnBeginPrinting(HDC dc, PrintInfo& info) override;
    void OnPrepareDC(HDC dc, PrintInfo* info) override;
    void OnPrint(HDC dc, PrintInfo& info) override;
    void OnEndPrinting(HDC dc, PrintInfo& info) override;

    // FilePanelHost
    const DiffResults* Results() const override;
    int ComparisonError() const override;
    const CSettingsStore& Settings() const override;
    panel_input::MergeSelection& MergeSelection() override { return mergeSelection_; }
    CFilePanel* Panel(int side) const override { return panels_[side].get(); }
    CFilePanelBorder* Border(int side) const override { return borders_[side].get(); }
    HWND FileNameField(int side) const override { return fileNameFields_[side]; }
    HWND LineNumberField(int side) const override { return lineNumberFields_[side]; }
    bool IsStacked() const override { return stacked_ != 0; }
    void SetActiveSide(int side) override { activeSide_ = side; }
    void RedrawLinkingLines() override;
    void Compare() override;
    void RegisterIdleHandler(IdleHandler* handler) override;
    void UnregisterIdleHandler(IdleHandler* handler) override;
    int ShowMessage(const std::string& text, UINT style) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // --- file_comparison_view.cpp: creation, hints, focus ---
    int OnCreate();
    void CreateSide(int side);
    void FillFieldsFromHistory();
    void OnSetFocus();
    CSettingsStore& WritableSettings() const;

    // --- file_comparison_view_layout.cpp: layout, splitter, painting ---
    void OnSize(UINT sizeType);
    void Relayout();
    bool FrameMaximised() const;
    ViewLayoutInput LayoutInput() const;
    RECT GripRect() const;
    bool OnSetCursor();
    void OnLeftButtonDown(POINT point);
    void OnMouseMove(POINT point);
    void OnLeftButtonUp();
    void OnLeftButtonDoubleClick(POINT point);
    void OnPaint();
    void PaintMaximisedEdges(HDC dc, const RECT& client);
    void PaintPanelTitles(HDC dc);
    void DrawGrip(HDC dc);

    // --- file_comparison_view_commands.cpp: keys, commands, menus ---
    void OnEnter();
    void MoveFocus(bool forward);
    void OpenFile(int side);
    void ShowHistoryMenu(int side);
    void PickHistoryEntry(UINT command);
    void Swap();
    void SetMergeBytes(int side, int mode);
    bool MergingAvailable() const;
    std::string SaveToText(int side) const;
    int FocusedSide() const;

    // --- file_comparison_view_merging.cpp: saving the merged file ---
    bool OnSaveCommand(UINT id);
    bool OnUpdateSaveCommand(CommandState& state);
    // side: the file whose name and line ends the dialog starts with, -1
    // for no name and the first file's line ends.
    void SaveMergedFileOf(int side);

    // --- file_comparison_view_printing.cpp: printing ---
    bool OnPrintCommand(UINT id);
    bool OnUpdatePrintCommand(CommandState& state);

    std::unique_ptr<CFilePanelBorder> borders_[2];
    std::unique_ptr<CFilePanel> panels_[2];
    HWND fileNameFields_[2] = {nullptr, nullptr};
    // The name fields take dropped names and move by path components.
    CEditFieldDropTarget fileNameTargets_[2];
    HWND lineNumberFields_[2] = {nullptr, nullptr};
    std::unique_ptr<CBrowseButton> browseButtons_[2];
    std::unique_ptr<CBrowseButton> historyButtons_[2];
    HWND verticalBars_[2] = {nullptr, nullptr};
    HWND horizontalBars_[2] = {nullptr, nullptr};
    std::unique_ptr<CNewFFRWButton> previousButtons_[2];
    std::unique_ptr<CNewFFRWButton> nextButtons_[2];
    OverviewStripBitmaps overviewStrips_;
    OverviewStripPlacement stripPlacements_[2];
    panel_input::MergeSelection mergeSelection_;
    std::unique_ptr<CLinesWin> linesWindow_;
    std::string titleFontDescription_;
    HFONT titleFont_ = nullptr;
    ChildPlacement grip_;
    double splitPercentage_ = kDefaultSplitPercentage;
    bool draggingSplitter_ = false;
    POINT dragStart_{0, 0};
    HIMAGELIST changeButtonImages_ = nullptr;
    HWND focusBeforeDeactivation_ = nullptr;
    bool focusPanelWhenCompared_ = false;
    int activeSide_ = 0;
    unsigned char stacked_ = 0;
    unsigned char historyMenuSide_ = 0;
    HWND toolTip_ = nullptr;
    // From the start of a print job to its end.
    std::unique_ptr<CFilePrintout> printout_;
};
