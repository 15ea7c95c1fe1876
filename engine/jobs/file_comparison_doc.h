#pragma once
#include <windows.h>

#include <functional>
#include <string>

#include "engine/diff_errors.h"
#include "foundation/kx_string.h"
#include "framework/document.h"
#include "shell/jobs/job_owner.h"

class CSettingsStore;
class DiffResults;
struct DiffBlock;
class JobRegistry;

// What file comparison documents need of the application: the job registry
// that runs their comparisons, the settings, and a message box that the main
// frame serialises.
struct FileComparisonServices {
    JobRegistry* jobs = nullptr;
    const CSettingsStore* settings = nullptr;
    std::function<void(const std::string& text, const std::string& caption, UINT style)> showMessage;
};

// The document behind a file comparison window: the two paths, the panel
// titles and the current results. Comparisons run on worker threads; the
// newest request's outcome replaces the results on the user-interface thread.
class CFileComparisonDoc : public Document, public JobOwner {
public:
    enum Hint : long {
        HintComparisonStarted = 0,
        HintComparisonDone = 1,
        HintOptionsChanged = 2,
        HintTitlesChanged = 4,
    };

    static void SetServices(FileComparisonServices services);

    // Each document keeps a program that serves other programs running.
    CFileComparisonDoc();
    ~CFileComparisonDoc() override;

    void StartComparison(const KxString& first, const KxString& second, bool closeOnError, bool closeIfIdentical,
                         bool updateAtStart);
    void OnComparisonComplete(int jobId, DiffResults* results, DiffErrors::Type error, int result,
                              const KxString& first, const KxString& second) override;
    void SetPanelTitles(const KxString& first, const KxString& second);
    // Compares the same files again when the options now give other
    // comparison flags than the shown results were made with (not results
    // that automation asked for with flags of its own). True when it started.
    bool CompareAgainIfFlagsChanged();

    KxString GetPath(int side) const { return side == 0 ? firstPath_ : secondPath_; }
    // The paths of the comparison under way, else those shown: what the
    // window is about to show once nothing else is asked of it.
    KxString GetRequestedPath(int side) const
    {
        return complete_ ? GetPath(side) : (side == 0 ? requestedFirst_ : requestedSecond_);
    }
    KxString GetPanelTitle(int side) const { return side == 0 ? firstTitle_ : secondTitle_; }
    bool IsComparisonComplete() const { return complete_; }
    // The last request asked for its window to show it was waiting.
    bool UpdatesAtStart() const { return updateAtStart_; }
    const DiffResults* GetResults() const { return results_; }
    DiffErrors::Type GetLastError() const { return lastError_; }

    // A document another program made without windows: a failed comparison
    // is answered to that program, never shown in a box that would hold up
    // its call.
    void AnswerFailuresToCaller() { failuresToCaller_ = true; }

    // Synchronous comparisons and queries for automation callers. They never
    // throw: failures give -1, an empty string or the error code.
    long CompareFiles(const KxString& first, const KxString& second, long expandTabs, long ignoreWhitespace,
                      long ignoreCase);
    long CompareFiles2(const KxString& first, const KxString& second);
    long GetComparisonResult() const;
    long GetComparisonError() const { return lastError_; }
    long GetNumberOfChanges() const;
    long GetChangeStartLine(long file, long change) const;
    long GetChangeLength(long file, long change) const;
    long GetNumberOfLines(long file) const;
    long GetLineState(long file, long line) const;
    long GetLineLength(long file, long line) const;
    std::wstring GetLineData(long file, long line) const;

private:
    // The block of a change number, null when out of range or without results.
    const DiffBlock* BlockAt(long file, long change) const;
    long CompareNow(const KxString& first, const KxString& second, int flags, int tabWidth);
    void SetTitleFromPaths();
    void DestroyResults();

    KxString firstPath_, secondPath_;
    KxString requestedFirst_, requestedSecond_;
    DiffResults* results_ = nullptr;
    bool closeOnError_ = false;
    bool closeIfIdentical_ = false;
    bool updateAtStart_ = false;
    bool complete_ = true;
    bool failuresToCaller_ = false;
    DiffErrors::Type lastError_ = DiffErrors::None;
    KxString firstTitle_, secondTitle_;
    // Comparison flags of the request under way and of the shown results; -1
    // for flags that did not come from the options.
    int requestFlags_ = -1;
    int comparedFlags_ = -1;
};
