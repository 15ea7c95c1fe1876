/*
 * Holds one comparison window's state and drives its comparisons. StartComparison hands a new
 * request to a worker job through the shared services, and OnComparisonComplete takes the outcome
 * back: it closes the window, reports a failure, or replaces the owned results and titles and
 * tells the views. CompareNow runs the same outcome path synchronously for automation callers. The
 * query methods read the owned results with range checks that give -1 or an empty string.
 * StartComparison needs SetServices to have provided a job registry.
 */
#include "engine/jobs/file_comparison_doc.h"

#include <vector>

#include "engine/comparison_request.h"
#include "engine/diff_block.h"
#include "engine/diff_constants.h"
#include "engine/diff_results.h"
#include "engine/jobs/diff_thread.h"
#include "engine/jobs/file_comparison_job.h"
#include "foundation/text_shortening.h"
#include "framework/automation_lock.h"
#include "options/settings_store.h"
#include "shell/jobs/job_registry.h"

namespace {

// Shared by every document and replaced as a whole by SetServices.
FileComparisonServices services;

// Length passed to AbbreviateMiddle for each path in the window title.
constexpr int kTitlePathLength = 32;

// Comparison flags of the whitespace option: 1 ignores all, 2 leading only.
int WhitespaceFlags(long option, bool ignoreLineEndings)
{
    if (option == 1)
        return DiffConstants::IgnoreAll | (ignoreLineEndings ? DiffConstants::IgnoreLineEndings : 0);
    if (option == 2)
        return DiffConstants::IgnoreLeading;
    return 0;
}

std::string TitlePart(const KxString& path)
{
    // An empty path shows as "?", so a title can read "? and b.txt".
    if (path.IsEmpty())
        return "?";
    return AbbreviateMiddle(path.c_str(), kTitlePathLength, "...").c_str();
}

}  // namespace

void CFileComparisonDoc::SetServices(FileComparisonServices newServices)
{
    services = std::move(newServices);
}

CFileComparisonDoc::CFileComparisonDoc()
{
    // Paired with the Unlock in the destructor.
    automation_lock::Lock();
}

CFileComparisonDoc::~CFileComparisonDoc()
{
    // The registry may be unset when SetServices was never given one; the job is cancelled before
    // the results are freed.
    if (services.jobs)
        services.jobs->CancelJobs(this, 0);
    DestroyResults();
    automation_lock::Unlock();
}

void CFileComparisonDoc::DestroyResults()
{
    delete results_;
    results_ = nullptr;
}

void CFileComparisonDoc::StartComparison(const KxString& first, const KxString& second, bool closeOnError,
                                         bool closeIfIdentical, bool updateAtStart)
{
    closeOnError_ = closeOnError;
    closeIfIdentical_ = closeIfIdentical;
    updateAtStart_ = updateAtStart;
    // Cancels an earlier job of this document first, since every job here uses id 0.
    services.jobs->CancelJobs(this, 0);
    complete_ = false;
    requestedFirst_ = first;
    requestedSecond_ = second;
    // The worker takes its flags from the same options as it starts.
    requestFlags_ = services.settings ? DiffThread::ComparisonFlags(*services.settings) : -1;
    auto* request = new ComparisonRequest;
    request->firstPath = first;
    request->secondPath = second;
    // The request carries its own results object; once the job starts, both belong to the worker
    // until the completion report.
    request->results = new DiffResults;
    try {
        StartFileComparisonJob(*services.jobs, this, 0, request);
    } catch (...) {
        // The job never started: nothing else will free the request.
        delete request->results;
        delete request;
        // Marks the document complete again, so GetRequestedPath falls back to the shown paths.
        complete_ = true;
        throw;
    }
    if (updateAtStart)
        UpdateAllViews(nullptr, HintComparisonStarted);
}

// Takes ownership of results: every path below either deletes it or keeps it as results_.
void CFileComparisonDoc::OnComparisonComplete(int, DiffResults* results, DiffErrors::Type error, int result,
                                              const KxString& first, const KxString& second)
{
    complete_ = true;
    lastError_ = error;
    // The shown results now carry the flags of the request they came from, -1 included.
    comparedFlags_ = requestFlags_;
    if (error == DiffErrors::None) {
        // With result 0 and closeIfIdentical_ set, the window closes instead of showing the
        // results.
        if (result == 0 && closeIfIdentical_) {
            delete results;
            OnCloseDocument();
            return;
        }
    } else if (error == DiffErrors::FirstFileMissing || error == DiffErrors::SecondFileMissing ||
               error == DiffErrors::BothFilesMissing) {
        if (closeOnError_) {
            delete results;
            OnCloseDocument();
            return;
        }
    } else {
        // The message gives the system's reason where a file was the cause.
        const std::string cause = results ? results->FailureText(error) : DiffErrors::GetMessage(error);
        delete results;
        std::string text = "While calculating the differences between \"" + std::string(first.c_str()) + "\", and \"" +
                           second.c_str() + "\", " + cause;
        // Documents made for automation get no box; their caller reads the code through
        // GetComparisonError.
        if (services.showMessage && !failuresToCaller_)
            services.showMessage(text, "Lumaro", MB_ICONWARNING | MB_SETFOREGROUND);
        if (closeOnError_)
            OnCloseDocument();
        return;
    }

    // The old results are freed only now, when the new outcome is about to be shown.
    DestroyResults();
    // With both files missing there is nothing to show, so results_ stays null and the queries
    // give -1.
    if (error == DiffErrors::BothFilesMissing)
        delete results;
    else
        results_ = results;
    firstPath_ = first;
    secondPath_ = second;
    SetTitleFromPaths();
    UpdateAllViews(nullptr, HintComparisonDone);
    // A later comparison in this window does not close it on error unless it asks again.
    closeOnError_ = false;
}

void CFileComparisonDoc::SetTitleFromPaths()
{
    // Panel titles, once set, replace the paths in the window title.
    if (!firstTitle_.IsEmpty())
        SetTitle(std::string(firstTitle_.c_str()) + " and " + secondTitle_.c_str());
    else
        SetTitle(TitlePart(firstPath_) + " and " + TitlePart(secondPath_));
}

void CFileComparisonDoc::SetPanelTitles(const KxString& first, const KxString& second)
{
    // Unchanged titles cause no new title and no view update.
    if (std::string(first.c_str()) == firstTitle_.c_str() && std::string(second.c_str()) == secondTitle_.c_str())
        return;
    firstTitle_ = first;
    secondTitle_ = second;
    // Empty titles leave the current window title until the next completed comparison sets it from
    // the paths.
    if (!firstTitle_.IsEmpty())
        SetTitle(std::string(firstTitle_.c_str()) + " and " + secondTitle_.c_str());
    UpdateAllViews(nullptr, HintTitlesChanged);
}

bool CFileComparisonDoc::CompareAgainIfFlagsChanged()
{
    // Nothing is redone while a comparison runs, without shown results, for results whose flags
    // did not come from the options (-1), or without settings or a job registry.
    if (!complete_ || !results_ || comparedFlags_ < 0 || !services.settings || !services.jobs)
        return false;
    // For example, results shown with flags 0 while the case option is now on give different
    // flags, so the files are compared again.
    if (DiffThread::ComparisonFlags(*services.settings) == comparedFlags_)
        return false;
    // Whatever closed the window after its first comparison does not apply
    // to this one.
    StartComparison(firstPath_, secondPath_, false, false, false);
    return true;
}

// Cancels any worker job, compares on the calling thread, and passes the outcome through
// OnComparisonComplete like a worker's report.
long CFileComparisonDoc::CompareNow(const KxString& first, const KxString& second, int flags, int tabWidth)
{
    if (services.jobs)
        services.jobs->CancelJobs(this, 0);
    complete_ = false;
    DiffResults* results = nullptr;
    DiffErrors::Type error = DiffErrors::None;
    int result = 0;
    try {
        results = new DiffResults;
        result = results->LoadAndCompare(0, flags, first.c_str(), second.c_str(), tabWidth);
    } catch (DiffErrors::Type code) {
        error = code;
        result = 0;
    } catch (...) {
        error = DiffErrors::Fatal;
        result = 0;
    }
    // Only a failed allocation leaves no results; then nothing is shown and only the error is
    // stored.
    if (!results) {
        complete_ = true;
        lastError_ = error;
        return error;
    }
    // An automation comparison never closes the window, and its -1 flags keep later option changes
    // from redoing it.
    closeOnError_ = closeIfIdentical_ = updateAtStart_ = false;
    requestFlags_ = -1;
    try {
        OnComparisonComplete(0, results, error, result, first, second);
    } catch (...) {}
    return error;
}

long CFileComparisonDoc::CompareFiles(const KxString& first, const KxString& second, long expandTabs,
                                      long ignoreWhitespace, long ignoreCase)
{
    // Line endings are never ignored here, unlike the worker's flags for whitespace option 1.
    int flags = WhitespaceFlags(ignoreWhitespace, false) | (ignoreCase ? DiffConstants::IgnoreCase : 0);
    return CompareNow(first, second, flags, static_cast<int>(expandTabs));
}

long CFileComparisonDoc::CompareFiles2(const KxString& first, const KxString& second)
{
    long whitespace = 0, ignoreCase = 0;
    if (services.settings) {
        whitespace = services.settings->GetInteger(IntegerSlot::IgnoreWhitespace);
        ignoreCase = services.settings->GetInteger(IntegerSlot::IgnoreCase);
    }
    int flags = WhitespaceFlags(whitespace, false) | (ignoreCase ? DiffConstants::IgnoreCase : 0);
    // Passes a tab width of -1, as the worker does.
    return CompareNow(first, second, flags, -1);
}

long CFileComparisonDoc::GetComparisonResult() const
{
    return results_ ? results_->GetResult() : -1;
}

long CFileComparisonDoc::GetNumberOfChanges() const
{
    return results_ ? static_cast<long>(results_->GetBlockCount()) : -1;
}

const DiffBlock* CFileComparisonDoc::BlockAt(long file, long change) const
{
    // Valid file numbers are 0 and 1, and change numbers run from 0 to one less than the block
    // count.
    if (!results_ || (file != 0 && file != 1) || change < 0 ||
        static_cast<unsigned long>(change) >= results_->GetBlockCount())
        return nullptr;
    return &results_->GetBlocks()[change];
}

long CFileComparisonDoc::GetChangeStartLine(long file, long change) const
{
    const DiffBlock* block = BlockAt(file, change);
    if (!block)
        return -1;
    return static_cast<long>(file == 0 ? block->firstStart : block->secondStart);
}

long CFileComparisonDoc::GetChangeLength(long file, long change) const
{
    const DiffBlock* block = BlockAt(file, change);
    if (!block)
        return -1;
    return static_cast<long>(file == 0 ? block->firstCount : block->secondCount);
}

long CFileComparisonDoc::GetNumberOfLines(long file) const
{
    if (!results_ || (file != 0 && file != 1))
        return -1;
    return static_cast<long>(results_->GetLineCount(static_cast<int>(file)));
}

long CFileComparisonDoc::GetLineState(long file, long line) const
{
    // GetNumberOfLines gives -1 without results or for a bad file number, so every line fails this
    // check then.
    if (GetNumberOfLines(file) <= line || line < 0)
        return -1;
    return results_->GetLineState(static_cast<int>(file), static_cast<uint32_t>(line));
}

long CFileComparisonDoc::GetLineLength(long file, long line) const
{
    if (GetNumberOfLines(file) <= line || line < 0)
        return -1;
    return static_cast<long>(results_->GetLineLength(static_cast<int>(file), static_cast<uint32_t>(line)));
}

std::wstring CFileComparisonDoc::GetLineData(long file, long line) const
{
    long length = GetLineLength(file, line);
    // Empty lines and invalid positions both give an empty string.
    if (length <= 0)
        return std::wstring();
    const char* text = results_->GetLineText(static_cast<int>(file), static_cast<uint32_t>(line));
    // The first call only sizes the output; the second converts the line from the ANSI code page.
    int wide = MultiByteToWideChar(CP_ACP, 0, text, static_cast<int>(length), nullptr, 0);
    if (wide <= 0)
        return std::wstring();
    std::wstring result(static_cast<size_t>(wide), L'\0');
    wide = MultiByteToWideChar(CP_ACP, 0, text, static_cast<int>(length), &result[0], wide);
    // A failed second conversion leaves an empty string.
    result.resize(wide > 0 ? static_cast<size_t>(wide) : 0);
    return result;
}
