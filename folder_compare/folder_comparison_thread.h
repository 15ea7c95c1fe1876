#pragma once
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "folder_compare/file_list.h"
#include "folder_compare/folder_comparison_request.h"
#include "folder_compare/folder_failures.h"
#include "folder_compare/folder_job_reports.h"
#include "folder_compare/folder_matching.h"
#include "folder_compare/folder_retest_info.h"
#include "folder_compare/listing_feeds.h"
#include "folder_compare/report_pacing.h"
#include "folder_compare/stop_signal.h"
#include "folder_compare/streaming_match.h"
#include "folder_compare/unread_folders.h"
#include "framework/worker_thread.h"

class BackgroundScan;
class CSettingsStore;

// The worker thread of one folder job. It starts, signals its started event
// once its message queue exists, waits for one job message, runs the job
// while sending its reports to the report window (SendMessage: it waits until
// each is handled, and never holds a record's lock meanwhile) or to the
// reports it was given, releases the record's reference and ends. The object
// deletes itself when the thread ends.
class CFolderComparisonThread : public WorkerThread {
public:
    // Thread messages; wParam the record, one reference of which passes to
    // the thread.
    static constexpr UINT kCompareMessage = 0x500;  // FolderComparisonRequest*
    static constexpr UINT kRetestMessage = 0x501;   // CFolderRetestInfo*

    // Reports to the report window; lParam this thread's id.
    static constexpr UINT kJobEndedReport = 0x501;      // wParam 0
    static constexpr UINT kStatusTextReport = 0x502;    // wParam a new[]-made text the receiver deletes[]
    static constexpr UINT kProgressReport = 0x503;      // wParam percent 0-100
    static constexpr UINT kResultsReadyReport = 0x504;  // wParam 0

    // Throws KxExResourceAllocationFailed when the started event cannot be made.
    CFolderComparisonThread(const CSettingsStore& settings, HWND reportWindow);
    // Reports go to `reports` (borrowed; it outlives the job) instead of a window.
    CFolderComparisonThread(const CSettingsStore& settings, FolderJobReports& reports);
    ~CFolderComparisonThread() override;

    // Manual-reset event, signalled when the thread is ready for its job.
    HANDLE StartedEvent() const { return startedEvent_; }

    // What the file system says of one entry; a trailing separator is
    // ignored. systemError, when given, is set to GetLastError where the
    // entry's information could not be read, else to 0.
    static EntryInfo ReadEntryInfo(const std::string& path, uint32_t* systemError = nullptr);
    // folder + relative path, with a backslash between them when the folder
    // as typed has none.
    static std::string JoinFolderPath(const std::string& folder, const std::string& relativePath);
    // A compared folder that names nothing on disk.
    static bool FolderIsMissing(const std::string& folder);

    // Compares two entries: a PairResult (see there), filling in both
    // entries' information. A folder pair is equal. With
    // PerformThoroughComparison the contents decide (0/1). PairError when
    // an entry's information or a file's contents could not be read; what
    // could not be read, and why, is added to `failures`.
    int ComparePair(const std::string& firstPath, const std::string& secondPath, EntryInfo& firstInfo,
                    EntryInfo& secondInfo, std::vector<FolderFailure>& failures);
    // The same for two entries whose information the listing gave, reading
    // into the caller's buffer: safe on any thread. A quick comparison
    // never opens the files.
    int CompareListedPair(const std::string& firstPath, const std::string& secondPath, const EntryInfo& firstInfo,
                          const EntryInfo& secondInfo, std::vector<char>& readBlocks,
                          std::vector<FolderFailure>& failures) const;

protected:
    bool InitInstance() override;
    bool PreTranslateMessage(MSG& message) override;

private:
    // Makes the thread's own copy of the job's stop event.
    void TakeStopEvent(void* jobStopEvent);
    void DropStopEvent();
    // Before each entry; StopRequestedNow between the job's stages.
    bool StopRequested() { return stopSignal_.IsSet(); }
    bool StopRequestedNow() { return stopSignal_.IsSetNow(); }

    // What one side's listing told of each entry (the paths themselves
    // stay in the matching). A search returns an entry's size and times
    // with its name, so the comparison need not look at every entry again.
    struct Listing {
        ListedInfos infos;
        // The folders of this side that could not be listed.
        UnreadFolders unread;
    };

    // What the comparison job keeps of one side while its listing runs.
    struct Side {
        Listing listing;
        bool ended = false;
        std::vector<FolderFailure> failures;  // of the listing, told first
    };

    void RunComparison(FolderComparisonRequest& request);
    // Lists both trees on threads of their own and publishes rows as the
    // entries can be paired, long before the walks end.
    void ListMatchAndPublish(FolderComparisonRequest& request);
    // Takes what a listing found since the last look; at its end, what made
    // it end. False when it was stopped.
    bool TakeListed(int side, const std::string& folder, ListingFeeds& feeds, BackgroundScan& scan,
                    StreamingMatch& match, Side& state, int32_t& errorFlags);
    // Where a listing failed: the flags, the failures and the side's unread
    // folders. error: the failure of the compared folder itself, if any.
    static void RecordListingFailures(const std::string& folder, bool isFirst, const FileList::Error* error,
                                      const std::vector<FileList::Failure>& subFolders, Listing& listing,
                                      int32_t& errorFlags, std::vector<FolderFailure>& failures);
    // Publishes steps [from, to) of the matching. False when stopped.
    bool PublishSteps(FolderComparisonRequest& request, const StreamingMatch& match, Side (&sides)[2],
                      const std::vector<MatchStep>& steps, size_t from, size_t to, ParentStacks& stacks,
                      std::vector<FolderFailure>& pairFailures, uint64_t& done);
    void RunRetest(CFolderRetestInfo& info);

    void Report(UINT report, WPARAM wParam);
    void SendStatus(const std::string& text);
    // The path being compared: shown at most every few tenths of a second,
    // since each report makes the worker wait for the user interface.
    void SendPathStatus(const std::string& path);
    // The status of a kind of block, met once per block.
    void SendBlockStatus(const std::string& text);
    // Sent when the percentage changed (always when `always`).
    void SendProgress(int percent, bool always = false);
    void SendResultsReady();
    void SendFinalReports();
    // Counts one published row or re-tested entry, and tells the view of
    // those not yet told when the pacing says so.
    void CountNotification();

    // Reports sent to a window.
    class WindowReports : public FolderJobReports {
    public:
        explicit WindowReports(HWND window) : window_(window) {}
        void Deliver(UINT report, WPARAM wParam, LPARAM lParam) override;

    private:
        HWND window_;
    };

    const CSettingsStore& settings_;
    WindowReports windowReports_;
    FolderJobReports& reports_;
    HANDLE startedEvent_;
    HANDLE stopEvent_ = nullptr;  // the thread's copy, or the job's own when copying failed
    bool ownsStopEvent_ = false;
    StopSignal stopSignal_;
    ReportPacing pacing_;
    int lastProgress_ = -1;
    // Where files are read side by side; kept from pair to pair, since
    // allocating it afresh for every pair costs the system calls of growing
    // and trimming the heap.
    std::vector<char> readBlocks_;
};
