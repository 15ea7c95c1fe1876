#include "tools/lumaro-diff/folder_run.h"

#include <windows.h>

#include <string>

#include "engine/diff_constants.h"
#include "folder_compare/folder_comparison_request.h"
#include "folder_compare/folder_failures.h"
#include "folder_compare/folder_jobs.h"
#include "folder_compare/folder_row_text.h"
#include "folder_compare/report_handoff.h"
#include "options/settings_store.h"
#include "shell/jobs/job_owner.h"
#include "shell/jobs/job_registry.h"
#include "tools/lumaro-diff/output_buffer.h"

namespace {

// The settings a folder comparison reads, from the command line.
void ApplyOptions(const CommandLineOptions& options, CSettingsStore& settings)
{
    settings.SetInteger(IntegerSlot::RecursiveFolderComparisonNegated, options.recurse ? 0 : 1);
    settings.SetInteger(IntegerSlot::UseFileFilter, options.ignoreFilter.empty() ? 0 : 1);
    settings.SetString(StringSlot::FileFilter, options.ignoreFilter.c_str());
    settings.SetInteger(IntegerSlot::UseIncludeFileFilter, options.includeFilter.empty() ? 0 : 1);
    settings.SetString(StringSlot::IncludeFileFilter, options.includeFilter.c_str());
    settings.SetInteger(IntegerSlot::PerformThoroughComparison, options.quick ? 0 : 1);
    int whitespace = 0;
    if (options.flags & DiffConstants::IgnoreLeading)
        whitespace = 2;
    else if (options.flags & DiffConstants::IgnoreAll)
        whitespace = 1;
    settings.SetInteger(IntegerSlot::IgnoreWhitespace, whitespace);
    settings.SetInteger(IntegerSlot::IgnoreCase, (options.flags & DiffConstants::IgnoreCase) ? 1 : 0);
    settings.SetInteger(IntegerSlot::ExpandTabs, options.tabWidth >= 0 ? 1 : 0);
    if (options.tabWidth >= 0)
        settings.SetInteger(IntegerSlot::ExpandTabsTo, options.tabWidth);
}

// Prints rows as the job publishes them, a batch at a time, and notes when
// the job has ended.
class RowPrinter : public JobOwner {
public:
    RowPrinter(FolderComparisonRequest& request, FILE* out) : request_(request), out_(out) {}

    // False when writing failed.
    bool Finish() { return out_.Finish(); }

    void OnJobResultsReady(int) override { PrintNewRows(); }
    void JobFinished(int) override
    {
        PrintNewRows();
        finished = true;
    }

    bool finished = false;
    bool differs = false;

private:
    void PrintNewRows()
    {
        std::lock_guard<std::mutex> lock(request_.Lock());
        for (; printed_ < request_.RowCount(); ++printed_) {
            const EntryPair& row = request_.Row(printed_);
            const std::string text = FolderRowText(row);
            out_.Append(text);
            differs = differs || FolderRowDiffers(row);
        }
        out_.Finish();
    }

    FolderComparisonRequest& request_;
    OutputBuffer out_;
    size_t printed_ = 0;
};

}  // namespace

int RunFolderComparison(const CommandLineOptions& options, FILE* out, FILE* err)
{
    CSettingsStore settings;
    ApplyOptions(options, settings);
    JobRegistry registry(settings);
    // The worker's reports are taken here rather than by a window: a
    // program that makes no window does not wait for Wine's desktop process.
    // Gone before the registry, once the worker has ended.
    ReportHandoff reports;

    auto* request = new FolderComparisonRequest(options.firstPath, options.secondPath);
    RowPrinter printer(*request, out);
    int status = 2;
    try {
        StartFolderComparisonJob(registry, &printer, 0, request, reports);
        reports.HandleUntil(registry, [&printer] { return printer.finished; });
        // Everything that could not be listed or read, once, after the rows.
        for (const std::string& message : FolderFailureMessages(request->failures))
            std::fprintf(err, "lumaro-diff: %s\n", message.c_str());
        status = !request->failures.empty() ? 2 : printer.differs ? 1 : 0;
    } catch (...) {
        registry.StopAllJobs();
        std::fputs("lumaro-diff: the folder comparison could not be started\n", err);
    }
    request->Release();
    if (!printer.Finish()) {
        std::fputs("lumaro-diff: write error\n", err);
        return 2;
    }
    return status;
}
