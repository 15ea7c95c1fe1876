// The folder window's jobs: the comparison (job 0) and the re-tests (job 1),
// started through the job registry; their rows and results are taken as
// they are published.
#include <mutex>
#include <vector>

#include "folder_compare/folder_comparison_doc.h"
#include "folder_compare/folder_comparison_request.h"
#include "folder_compare/folder_comparison_view.h"
#include "folder_compare/folder_end_message.h"
#include "folder_compare/folder_jobs.h"
#include "folder_compare/folder_list_box.h"
#include "folder_compare/folder_retest_info.h"
#include "folder_compare/folder_status_bar.h"
#include "foundation/full_path_name.h"
#include "framework/window.h"
#include "options/settings_store.h"
#include "options/slot_table.h"
#include "shell/jobs/job_registry.h"

// Runs the folder window's two background jobs, the comparison and the re-test, through a job
// registry held in one function-local static, and feeds what they publish into the list, the strip
// and the status bar. Refresh resets the view: it clears the list, zeroes both counters, cancels
// both jobs and releases their data. It then turns the two fields into full paths and starts the
// comparison on a new request. RetestSelected starts a re-test on info that the list model
// prepares. TakeResults copies rows added since the last call, and JobFinished takes the
// remainder, clears the running flag and reports failures once.
FolderComparisonServices& CFolderComparisonView::Services()
{
    static FolderComparisonServices services;
    return services;
}

void CFolderComparisonView::SetServices(const FolderComparisonServices& services)
{
    // The static instance is replaced as a whole, and every later call to Services sees the new
    // values.
    Services() = services;
}

void CFolderComparisonView::ReleaseRequest()
{
    if (request_) {
        // The pointer is nulled after Release, so a second call does nothing.
        request_->Release();
        request_ = nullptr;
    }
}

void CFolderComparisonView::ReleaseRetest()
{
    if (retest_) {
        retest_->Release();
        retest_ = nullptr;
    }
}

void CFolderComparisonView::CancelJobs()
{
    if (JobRegistry* jobs = Services().jobs) {
        // Both job ids are cancelled for this view as owner, and a missing registry makes this a
        // no-op.
        jobs->CancelJobs(this, kComparisonJob);
        jobs->CancelJobs(this, kRetestJob);
    }
}

void CFolderComparisonView::UpdateRulesFromSettings()
{
    if (CFolderComparisonDoc* document = GetFolderDocument()) {
        FolderRowRules& rules = document->Rules();
        // The settings hold integers, and any nonzero value turns the rule on.
        rules.showUnchangedFiles = Settings().GetInteger(IntegerSlot::ShowUnchangedFiles) != 0;
        rules.showInsertedRemoved = Settings().GetInteger(IntegerSlot::ShowInsertedRemoved) != 0;
    }
}

void CFolderComparisonView::ApplyRules()
{
    // Rows already in the list are filtered again, and the strip is rebuilt after them because it
    // walks the shown rows.
    if (CFolderComparisonDoc* document = GetFolderDocument())
        list_->ReapplyRules(document->Rules());
    RebuildStrip();
}

void CFolderComparisonView::CompareFolders(const std::string& first, const std::string& second)
{
    // An empty argument keeps what the field already holds, so CompareFolders("", "") reruns the
    // comparison on the current fields.
    if (!first.empty())
        SetWindowTextA(fields_[0], first.c_str());
    if (!second.empty())
        SetWindowTextA(fields_[1], second.c_str());
    Refresh();
}

void CFolderComparisonView::Refresh()
{
    CFolderComparisonDoc* document = GetFolderDocument();
    if (!document || !list_)
        return;
    // The rows point into the request: they go first.
    list_->Clear();
    // Both counters restart so the next request is read from its first row and result.
    rowsTaken_ = 0;
    resultsTaken_ = 0;
    // The jobs are cancelled before their data is released, and TakeResults returns early while
    // request_ is null.
    CancelJobs();
    ReleaseRequest();
    ReleaseRetest();
    comparing_ = retesting_ = false;
    RebuildStrip();

    // A folder typed relative to the working folder means the full path now.
    std::string folders[2];
    const char* placeholders[2] = {kFirstFolderPlaceholder, kSecondFolderPlaceholder};
    for (int side = 0; side < 2; ++side) {
        folders[side] = WindowText(fields_[side]);
        // The placeholder text and an empty field are kept as typed, and a field is rewritten only
        // when its full path differs.
        if (folders[side] != placeholders[side] && !folders[side].empty()) {
            const std::string full = FullPathName(folders[side]);
            if (full != folders[side]) {
                folders[side] = full;
                SetWindowTextA(fields_[side], full.c_str());
            }
        }
    }
    // The document receives the folders even when no registry is set.
    document->SetFolders(folders[0], folders[1]);
    SaveHistories();
    UpdateRulesFromSettings();
    if (CFolderStatusBar* bar = StatusBar())
        bar->SetProgress(0);

    JobRegistry* jobs = Services().jobs;
    // Without a registry the view stays reset, with comparing_ false and no request.
    if (!jobs)
        return;
    comparing_ = true;
    // compared_ stays true after the job ends, and comparedOptions_ keeps the options read when
    // this comparison started.
    compared_ = true;
    comparedOptions_ = ReadFolderComparisonOptions(Settings());
    request_ = new FolderComparisonRequest(folders[0], folders[1]);
    try {
        StartFolderComparisonJob(*jobs, this, kComparisonJob, request_);
    } catch (...) {
        // If starting throws, the flag is cleared and the request released before rethrowing, so
        // the view shows no comparison that never started.
        comparing_ = false;
        ReleaseRequest();
        throw;
    }
    if (Services().updateUserInterface)
        Services().updateUserInterface();
}

void CFolderComparisonView::Stop()
{
    CancelJobs();
    comparing_ = retesting_ = false;
    if (CFolderStatusBar* bar = StatusBar()) {
        bar->SetProgress(0);
        bar->SetMessageText(std::string());  // no file is being compared any more
    }
    RebuildStrip();
    Layout();
    if (Services().updateUserInterface)
        Services().updateUserInterface();
}

void CFolderComparisonView::RetestSelected()
{
    CFolderComparisonDoc* document = GetFolderDocument();
    JobRegistry* jobs = Services().jobs;
    // request_ is kept after the comparison finishes, so a re-test can run on a finished
    // comparison.
    if (!document || !request_ || !jobs)
        return;
    CFolderRetestInfo* info = list_->Model().PrepareRetest(request_->firstFolder, request_->secondFolder);
    // A null info leaves any running re-test as it is.
    if (!info)
        return;
    // A new re-test replaces a running one, never the comparison.
    jobs->CancelJobs(this, kRetestJob);
    ReleaseRetest();
    retest_ = info;
    // The new info's results are counted from its start.
    resultsTaken_ = 0;
    retesting_ = true;
    try {
        StartRetestJob(*jobs, this, kRetestJob, retest_);
    } catch (...) {
        retesting_ = false;
        ReleaseRetest();
        throw;
    }
    if (Services().updateUserInterface)
        Services().updateUserInterface();
}

void CFolderComparisonView::OnJobResultsReady(int jobId)
{
    TakeResults(jobId);
}

void CFolderComparisonView::TakeResults(int jobId)
{
    CFolderComparisonDoc* document = GetFolderDocument();
    if (!document || !list_)
        return;
    // Re-test reports go to TakeRetestResults even when request_ is null.
    if (jobId == kRetestJob) {
        TakeRetestResults();
        return;
    }
    if (!request_)
        return;
    list_->BeginRowBatch();
    {
        // Rows are read under the request's lock, and rowsTaken_ marks where the last batch
        // stopped: with 40 taken and 55 published, rows 40 to 54 are added.
        std::lock_guard<std::mutex> lock(request_->Lock());
        const size_t count = request_->RowCount();
        for (; rowsTaken_ < count; ++rowsTaken_)
            list_->AddRow(request_->Row(rowsTaken_), document->Rules());
    }
    // The scroll bar and the strip (which walks every shown row) follow the
    // rows a few times a second while they pour in; the end of the job
    // brings both up to date.
    const DWORD now = GetTickCount();
    // Unsigned DWORD subtraction keeps the elapsed time right across the tick count's wraparound.
    const bool catchUp = now - barsUpdatedAt_ >= kLiveUpdateMilliseconds;
    list_->EndRowBatch(catchUp);
    if (catchUp) {
        RebuildStrip();
        // The time is read after the rebuild, so the rebuild's own time counts toward the next
        // interval.
        barsUpdatedAt_ = GetTickCount();
    }
}

void CFolderComparisonView::TakeRetestResults()
{
    if (!retest_)
        return;
    std::vector<FolderListFileNode*> changed;
    // The model returns the new count of results taken and lists the rows whose state changed, and
    // only those rows are redrawn.
    resultsTaken_ = list_->Model().ApplyRetestResults(*retest_, resultsTaken_, &changed);
    for (FolderListFileNode* row : changed)
        list_->RedrawRow(row);
    RebuildStrip();
}

void CFolderComparisonView::OnJobStatusText(int, const char* text)
{
    // A null text is shown as an empty one.
    SetStatusText(text ? text : "");
}

void CFolderComparisonView::OnJobProgress(int jobId, int percent)
{
    // Only the comparison drives the progress bar, and re-test progress is ignored.
    if (jobId != kComparisonJob)
        return;
    if (CFolderStatusBar* bar = StatusBar())
        bar->SetProgress(percent);
}

void CFolderComparisonView::JobFinished(int jobId)
{
    CFolderComparisonDoc* document = GetFolderDocument();
    if (!document)
        return;
    // The final batch is taken before the flags are cleared and the end is reported.
    TakeResults(jobId);
    if (list_)
        list_->EndRowBatch(true);  // a scroll bar left stale by the last rows
    RebuildStrip();
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));
    // request_ stays alive after this branch, while retest_ is released below.
    if (jobId == kComparisonJob && request_) {
        comparing_ = false;
        document->SetErrorFlags(request_->errorFlags);
        // The worker wrote its failures before its last report.
        ReportEnd(request_->failures, request_->firstFolder, request_->secondFolder);
        SetStatusText("The folder comparison is complete");
    } else if (jobId == kRetestJob && retest_) {
        retesting_ = false;
        std::vector<FolderFailure> failures;
        {
            // The failures are copied under the lock and the folder names are copied out, because
            // ReportEnd runs after retest_ has been released.
            std::lock_guard<std::mutex> lock(retest_->Lock());
            failures = retest_->failures;
        }
        const std::string first = retest_->firstFolder, second = retest_->secondFolder;
        ReleaseRetest();
        ReportEnd(failures, first, second);
        SetStatusText("The file retest operation is complete");
    }
    if (Services().updateUserInterface)
        Services().updateUserInterface();
}

void CFolderComparisonView::ReportEnd(const std::vector<FolderFailure>& failures, const std::string& first,
                                      const std::string& second)
{
    const FolderEndMessage message = ChooseFolderEndMessage(failures, first, second);
    // A helpId of 0 means there is nothing to tell, so Layout runs instead of a message box.
    if (message.helpId == 0 || !Services().showMessage) {
        Layout();
        return;
    }
    Services().showMessage(message.text, MB_OK | MB_ICONEXCLAMATION | MB_SETFOREGROUND, message.helpId);
}
