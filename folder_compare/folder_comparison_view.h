#pragma once
#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "folder_compare/folder_comparison_options.h"
#include "folder_compare/folder_list_box_sink.h"
#include "folder_compare/folder_view_layout.h"
#include "framework/view.h"
#include "shell/common/edit_field_drop_target.h"
#include "shell/jobs/job_owner.h"

class CBrowseButton;
class CFolderComparisonDoc;
class CFolderListBox;
class CFolderPrintout;
class CFolderRetestInfo;
class CFolderStatusBar;
class CSettingsStore;
class Document;
class FolderComparisonRequest;
class FrameWindow;
class JobRegistry;

// What the folder window asks of the application, which is built on top of it.
struct FolderComparisonServices {
    JobRegistry* jobs = nullptr;
    // The file comparison documents that are open.
    std::function<std::vector<Document*>()> fileComparisons;
    // A new file comparison document with its window shown, or null.
    std::function<Document*()> openFileComparison;
    // The window that holds the file comparisons.
    std::function<FrameWindow*()> mainFrame;
    // Brings menus, toolbars and panes up to date at once.
    std::function<void()> updateUserInterface;
    // A message box over every window of the program; returns its answer.
    std::function<int(const std::string& text, UINT style, UINT helpId)> showMessage;
};

// The folder comparison window's view: the row list, the two folder fields
// below it with their browse and history buttons, and the overview strip
// beside the list. It runs the comparison (job 0) and the re-tests (job 1)
// and takes their rows as they are published.
class CFolderComparisonView : public View, public CFolderListBoxSink, public JobOwner {
public:
    static constexpr int kComparisonJob = 0;
    static constexpr int kRetestJob = 1;

    static void SetServices(const FolderComparisonServices& services);

    CFolderComparisonView();
    ~CFolderComparisonView() override;

    CFolderComparisonDoc* GetFolderDocument() const;
    CFolderListBox* List() const { return list_.get(); }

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

    // --- What the commands do; also what other programs call ---
    // Each name that is not empty goes into its field; then Refresh.
    void CompareFolders(const std::string& first, const std::string& second);
    // Compares the folders of the fields afresh; a running job is dropped.
    void Refresh();
    // Ends the jobs; the rows already shown stay.
    void Stop();
    void RetestSelected();
    // Each returns how many rows it selected.
    int SelectChangedFiles();
    int SelectAllFiles();
    void DeselectAllFiles();
    // Opens or refreshes a file comparison per selected file row; returns how many.
    int CompareSelectedFiles();
    bool Busy() const { return comparing_ || retesting_; }
    int NumberOfEntries() const;
    int ItemsSelected() const;
    // Rows by their index among the shown rows. Out of range: false, empty, -1.
    bool IsEntrySelected(int index) const;
    void SetEntrySelected(int index, bool selected);
    std::string FileEntryName(int index, int side) const;
    int FileEntryType(int index, int side) const;
    std::string FolderName(int side) const;
    void SetFolderName(int side, const std::string& name);
    void SetPanelTitles(const std::string& first, const std::string& second);
    int ComparisonError() const;

    // --- Reports of the jobs ---
    void JobFinished(int jobId) override;
    void OnJobStatusText(int jobId, const char* text) override;
    void OnJobProgress(int jobId, int percent) override;
    void OnJobResultsReady(int jobId) override;

    // --- The list ---
    void OnListLayoutChanged(FolderListFileNode* row) override;
    void OnOpenRequest(FolderListFileNode* row) override;
    void OnOpenSelected() override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    static FolderComparisonServices& Services();

    // Creation, layout and painting (folder_comparison_view.cpp).
    int OnCreate();
    void OnDestroy();
    void CreateFieldAndButtons(int side);
    void Layout();
    void OnPaint();
    void PaintTitles(HDC dc);
    void RebuildStrip();
    void OnStripClick(POINT point);
    void OnSetFocus();
    CSettingsStore& Settings() const;
    CFolderStatusBar* StatusBar() const;
    void SetStatusText(const std::string& text);

    // Jobs (folder_comparison_view_jobs.cpp).
    void ReleaseRequest();
    void ReleaseRetest();
    void CancelJobs();
    void TakeResults(int jobId);
    void TakeRetestResults();
    void ReportEnd(const std::vector<struct FolderFailure>& failures, const std::string& first,
                   const std::string& second);
    void ApplyRules();
    void UpdateRulesFromSettings();

    // Commands (folder_comparison_view_commands.cpp).
    void OnFieldFocus(HWND field);
    void OnEnter();
    void MoveFocus(bool forward);
    void Browse(int side);
    void ShowHistoryMenu(int side);
    void PickHistoryEntry(UINT command);
    void HideSelected();
    void ToggleShowMode(bool& mode);
    void CopySelected(int sourceSide);
    void ToggleTimestamps();
    bool HasSelectedShownRow(const std::function<bool(FolderListFileNode*)>& test) const;
    void SaveHistories();

    // Printing (folder_comparison_view_printing.cpp).
    bool OnPrintCommand(UINT id);
    bool OnUpdatePrintCommand(CommandState& state);

    std::unique_ptr<CFolderListBox> list_;
    // From the start of a print job to its end.
    std::unique_ptr<CFolderPrintout> printout_;
    HWND fields_[2] = {nullptr, nullptr};
    // The folder fields take dropped names and move by path components.
    CEditFieldDropTarget fieldTargets_[2];
    std::unique_ptr<CBrowseButton> browseButtons_[2];
    std::unique_ptr<CBrowseButton> historyButtons_[2];
    HIMAGELIST buttonImages_ = nullptr;
    HWND toolTip_ = nullptr;
    HFONT font_ = nullptr;
    int historySide_ = 0;
    HWND focusBeforeDeactivation_ = nullptr;
    HWND fieldLosingFocus_ = nullptr;  // the field that lost the focus last

    FolderComparisonRequest* request_ = nullptr;
    CFolderRetestInfo* retest_ = nullptr;
    size_t rowsTaken_ = 0;
    size_t resultsTaken_ = 0;
    bool comparing_ = false;
    bool retesting_ = false;
    // What the shown rows were compared with; unset before the first
    // comparison.
    bool compared_ = false;
    FolderComparisonOptions comparedOptions_;

    FolderViewLayout layout_;
    static constexpr DWORD kLiveUpdateMilliseconds = 250;
    DWORD barsUpdatedAt_ = 0;  // when the scroll bar and strip last caught up with arriving rows
    HBITMAP strip_ = nullptr;
    RECT stripRect_{};  // where the strip is drawn; empty without one
};
