// Folder jobs on their worker thread through the job registry, over small
// trees on disk: rows, states, progress, the final reports, re-tests, stops,
// a missing folder and files that cannot be read.
#include <windows.h>
#include <gtest/gtest.h>
#include <io.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/diff_errors.h"
#include "engine/diff_results.h"
#include "engine/io_error.h"
#include "folder_compare/folder_comparison_request.h"
#include "folder_compare/folder_comparison_thread.h"
#include "folder_compare/folder_jobs.h"
#include "folder_compare/folder_retest_info.h"
#include "folder_compare/report_handoff.h"
#include "foundation/system_error_text.h"
#include "options/settings_store.h"
#include "shell/jobs/job_registry.h"
#include "shell/jobs/job_report_window.h"

namespace {

// Every report it is given, in order, as short texts.
class RecordingOwner : public JobOwner {
public:
    // Each report becomes one text in events: the end, progress with its percent, or ready. Status
    // texts are kept separately and do not appear in events.
    void JobFinished(int jobId) override { events.push_back("end " + std::to_string(jobId)); }
    void OnJobStatusText(int, const char* text) override
    {
        statusTexts.push_back(text);
        // The hooks let a test act at a chosen report, such as setting the stop event when the
        // first scanning text arrives.
        if (onStatus)
            onStatus(text);
    }
    void OnJobProgress(int, int percent) override
    {
        progress.push_back(percent);
        events.push_back("progress " + std::to_string(percent));
    }
    void OnJobResultsReady(int) override
    {
        events.push_back("ready");
        if (onReady)
            onReady();
    }

    // True once the last event is the job's end; rfind at position 0 tests for a prefix.
    bool Finished() const { return !events.empty() && events.back().rfind("end", 0) == 0; }
    // The last n events.
    std::vector<std::string> Last(size_t n) const
    {
        // min keeps the start inside the list when fewer than n events were recorded.
        return std::vector<std::string>(events.end() - std::min(n, events.size()), events.end());
    }

    std::vector<std::string> events;
    std::vector<std::string> statusTexts;
    std::vector<int> progress;
    std::function<void(const std::string&)> onStatus;
    std::function<void()> onReady;
};

// 2001-01-01 and a day later, as FILETIME values.
constexpr uint64_t kOldTime = 126227808000000000ULL;
// One day in FILETIME's 100-nanosecond units: 86400 seconds times 10^7 is 864000000000.
constexpr uint64_t kNewTime = kOldTime + 864000000000ULL;

// Writes the text, closes the file so all of it is written, then reopens it only to set the
// last-write time, split into the low and high 32 bits of a FILETIME.
void WriteFile(const std::string& path, const std::string& text, uint64_t time)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr) << path;
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
    HANDLE handle = CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(handle, INVALID_HANDLE_VALUE) << path;
    FILETIME written;
    written.dwLowDateTime = static_cast<DWORD>(time);
    written.dwHighDateTime = static_cast<DWORD>(time >> 32);
    EXPECT_TRUE(SetFileTime(handle, nullptr, nullptr, &written));
    CloseHandle(handle);
}

// Removes depth first; failures are ignored.
void DeleteTree(const std::string& folder)
{
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::string name = found.cFileName;
            if (name == "." || name == "..")
                continue;
            const std::string path = folder + "\\" + name;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                DeleteTree(path);
            else
                DeleteFileA(path.c_str());
        } while (FindNextFileA(search, &found));
        FindClose(search);
    }
    RemoveDirectoryA(folder.c_str());
}

// Holds a file open without sharing, as another program may: nobody else
// can open it until this goes.
class HeldFile {
public:
    // Share mode 0: every other open of the file fails with a sharing violation until this object
    // goes.
    explicit HeldFile(const std::string& path)
        : handle_(CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr))
    {}
    ~HeldFile()
    {
        if (handle_ != INVALID_HANDLE_VALUE)
            CloseHandle(handle_);
    }
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;
    bool Held() const { return handle_ != INVALID_HANDLE_VALUE; }

private:
    HANDLE handle_;
};

// The reason a failure gives for a system error.
std::string ReasonOf(DWORD error)
{
    // Failure reasons are the system text without its final full stop, so expected reasons are
    // built the same way.
    return WithoutFinalStop(GetSystemErrorText(error).c_str());
}

// Compares the failures in order; a list of another length or in another order fails.
void ExpectFailures(const std::vector<FolderFailure>& failures, const std::vector<FolderFailure>& expected)
{
    ASSERT_EQ(failures.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(failures[i].kind, expected[i].kind) << i;
        EXPECT_EQ(failures[i].path, expected[i].path) << i;
        EXPECT_EQ(failures[i].otherPath, expected[i].otherPath) << i;
        EXPECT_EQ(failures[i].reason, expected[i].reason) << i;
    }
}

// A state for a side with no real item in the row is not checked; 0 is given there.
struct ExpectedRow {
    const char* name;
    uint16_t kind;
    uint16_t depth;
    uint8_t firstState, secondState;
};

// The paths a job showed: the first of them, then any of the later ones in
// their order.
void ExpectShownInOrder(const std::vector<std::string>& shown, const std::vector<std::string>& paths)
{
    // Each shown path must be found after the one before it, so a repeat or a step back fails
    // while skipped paths are allowed; the first shown must be the first path.
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), paths.front());
    auto next = paths.begin();
    for (const std::string& text : shown) {
        next = std::find(next, paths.end(), text);
        ASSERT_NE(next, paths.end()) << text << " shown out of order";
        ++next;
    }
}

class FolderComparisonThreadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The report window must exist, because reports reach the owner through it.
        ASSERT_NE(reports.Handle(), nullptr);
        // Quick comparison by default; tests that need the file text compared switch to thorough.
        settings.SetInteger(IntegerSlot::PerformThoroughComparison, 0);

        char temp[MAX_PATH];
        GetTempPathA(MAX_PATH, temp);
        // Only the process id names the root, and TearDown deletes it after each test.
        root = std::string(temp) + "lumaro_folder_job_" + std::to_string(GetCurrentProcessId());
        first = root + "\\one";
        second = root + "\\two";
        CreateDirectoryA(root.c_str(), nullptr);
        // Both sides get same.txt and sub\inner.txt with equal text and time. changed.txt differs
        // in size, newer.txt only in time, removed.txt is only in the first side and inserted.txt
        // only in the second.
        for (const std::string& side : {first, second}) {
            CreateDirectoryA(side.c_str(), nullptr);
            CreateDirectoryA((side + "\\sub").c_str(), nullptr);
            WriteFile(side + "\\same.txt", "same\n", kOldTime);
            WriteFile(side + "\\sub\\inner.txt", "inner\n", kOldTime);
        }
        WriteFile(first + "\\changed.txt", "abc\n", kOldTime);
        WriteFile(second + "\\changed.txt", "abcd\n", kOldTime);
        WriteFile(first + "\\newer.txt", "text\n", kOldTime);
        WriteFile(second + "\\newer.txt", "text\n", kNewTime);
        WriteFile(first + "\\removed.txt", "gone\n", kOldTime);
        WriteFile(second + "\\inserted.txt", "new\n", kOldTime);
    }
    void TearDown() override
    {
        // Messages are pumped while waiting, so reports queued to the window are delivered and the
        // jobs can end; the tree is deleted only after the registry holds no jobs.
        EXPECT_TRUE(PumpMessagesUntil([this] { return registry.JobCount() == 0; }, 20000)) << "workers did not end";
        DeleteTree(root);
    }

    // Runs a comparison job to its end; the caller releases the request.
    FolderComparisonRequest* Compare(const std::string& one, const std::string& two)
    {
        // The request is made here and handed to the job; the test releases it when done with it.
        auto* request = new FolderComparisonRequest(one, two);
        StartFolderComparisonJob(registry, &owner, 0, request);
        // Waits up to 20 seconds while pumping messages; a timeout only fails the expectation, and
        // the request is still returned.
        EXPECT_TRUE(PumpMessagesUntil([this] { return registry.JobCount() == 0; }, 20000));
        return request;
    }

    void ExpectRows(FolderComparisonRequest& request, const std::vector<ExpectedRow>& expected)
    {
        // Rows are read under the request's lock.
        std::lock_guard<std::mutex> lock(request.Lock());
        ASSERT_EQ(request.RowCount(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            const EntryPair& row = request.Row(i);
            const ExpectedRow& e = expected[i];
            EXPECT_EQ(row.RealItem()->name, e.name) << i;
            EXPECT_EQ(row.kind, e.kind) << e.name;
            EXPECT_EQ(row.depth, e.depth) << e.name;
            // Only real items are checked, so the expected state given for a missing side is
            // ignored.
            if (row.FirstIsReal()) {
                EXPECT_EQ(row.first->state, e.firstState) << e.name;
            }
            if (row.SecondIsReal()) {
                EXPECT_EQ(row.second->state, e.secondState) << e.name;
            }
        }
    }

    // Declared in dependency order: the registry takes the settings and the report window takes
    // the registry, and members are built in the order they are declared.
    CSettingsStore settings;
    JobRegistry registry{settings};
    JobReportWindow reports{registry};
    RecordingOwner owner;
    std::string root, first, second;
};

using S = FolderItemState;

TEST_F(FolderComparisonThreadTest, QuickComparisonPublishesRowsWithProgressAndFinalReports)
{
    FolderComparisonRequest* request = Compare(first, second);
    ExpectRows(*request, {
                             {"changed.txt", PairKind::Both, 1, S::Changed, S::Changed},
                             {"inserted.txt", PairKind::SecondOnly, 1, 0, S::Inserted},
                             {"newer.txt", PairKind::Both, 1, S::Changed, S::ChangedNewer},
                             {"removed.txt", PairKind::FirstOnly, 1, S::Removed, 0},
                             {"same.txt", PairKind::Both, 1, S::Unchanged, S::Unchanged},
                             {"sub\\", PairKind::Both, 1, S::Folder, S::Folder},
                             {"sub\\inner.txt", PairKind::Both, 2, S::Unchanged, S::Unchanged},
                         });
    {
        std::lock_guard<std::mutex> lock(request->Lock());
        EXPECT_EQ(request->Row(6).first->parent, request->Row(5).first);
        // newer.txt keeps the second side's later time.
        EXPECT_EQ(request->Row(2).second->time, kNewTime);
        EXPECT_TRUE(request->FirstRoot()->IsExpanded());
    }
    EXPECT_EQ(request->errorFlags, 0);

    // 12 lines: pairs count 2, one-sided rows 1. Rows may be published
    // before both walks have ended, when the total is not known yet; from
    // then on the bar only moves forward, to the end.
    const std::vector<int> rowProgress(owner.progress.begin(), owner.progress.end() - 1);
    ASSERT_FALSE(rowProgress.empty());
    EXPECT_TRUE(std::is_sorted(rowProgress.begin(), rowProgress.end()));
    for (int percent : rowProgress)
        EXPECT_TRUE(percent == 16 || percent == 25 || percent == 41 || percent == 50 || percent == 66 ||
                    percent == 83 || percent == 100)
            << percent;
    // The job ends with full progress, the results ready, the bar reset and then the end.
    EXPECT_EQ(owner.Last(4), (std::vector<std::string>{"progress 100", "ready", "progress 0", "end 0"}));

    // The phases in order; of the compared paths the first is shown and the
    // later ones at most a few times a second, in their order.
    const std::vector<std::string> phases = {"Scanning " + first + "...", "Comparing folder contents...",
                                             "Adding new files...", "Adding removed files...",
                                             "Preparing folder list..."};
    // Paths in row order without the one-sided rows, which are not compared.
    const std::vector<std::string> paths = {"changed.txt", "newer.txt", "same.txt", "sub\\", "sub\\inner.txt"};
    std::vector<std::string> phasesShown, pathsShown;
    // A text that names a compared path goes to one list; every other text is a phase.
    for (const std::string& text : owner.statusTexts)
        (std::find(paths.begin(), paths.end(), text) != paths.end() ? pathsShown : phasesShown).push_back(text);
    EXPECT_EQ(phasesShown, phases);
    ExpectShownInOrder(pathsShown, paths);
    request->Release();
}

// A program without windows takes the reports on its own thread: the same
// reports in the same order as through the report window, and the same rows.
TEST_F(FolderComparisonThreadTest, ReportsHandedOverAreTheReportWindowsReports)
{
    // The run through the report window gives the reference events.
    FolderComparisonRequest* throughWindow = Compare(first, second);
    const std::vector<std::string> windowEvents = owner.events;
    owner.events.clear();
    owner.statusTexts.clear();

    auto* request = new FolderComparisonRequest(first, second);
    {
        // The handoff delivers the reports on this thread until the owner has seen the end, and it
        // goes before the registry count is checked.
        ReportHandoff handoff;
        StartFolderComparisonJob(registry, &owner, 0, request, handoff);
        handoff.HandleUntil(registry, [this] { return owner.Finished(); });
    }
    EXPECT_EQ(registry.JobCount(), 0u);
    // Progress waits until both walks have ended, which depends on timing:
    // the other reports must match one for one.
    const auto withoutProgress = [](std::vector<std::string> events) {
        events.erase(std::remove_if(events.begin(), events.end(),
                                    [](const std::string& event) { return event.rfind("progress", 0) == 0; }),
                     events.end());
        return events;
    };
    EXPECT_EQ(withoutProgress(owner.events), withoutProgress(windowEvents));
    // The first and last status texts match the window run even though progress is left out.
    EXPECT_EQ(owner.statusTexts.front(), "Scanning " + first + "...");
    EXPECT_EQ(owner.statusTexts.back(), "Preparing folder list...");
    {
        // Each request has its own lock, and both are held to read the two row lists side by side.
        std::lock_guard<std::mutex> windowLock(throughWindow->Lock());
        std::lock_guard<std::mutex> lock(request->Lock());
        ASSERT_EQ(request->RowCount(), throughWindow->RowCount());
        for (size_t i = 0; i < request->RowCount(); ++i) {
            const EntryPair& row = request->Row(i);
            const EntryPair& expected = throughWindow->Row(i);
            EXPECT_EQ(row.RealItem()->name, expected.RealItem()->name) << i;
            EXPECT_EQ(row.kind, expected.kind) << i;
            EXPECT_EQ(row.depth, expected.depth) << i;
            EXPECT_EQ(row.first->state, expected.first->state) << i;
            EXPECT_EQ(row.second->state, expected.second->state) << i;
        }
    }
    throughWindow->Release();
    request->Release();
}

// Rows published faster than the window could take them one by one reach it
// in a few batches, every row once and in order, all of them before the end.
TEST_F(FolderComparisonThreadTest, ManyRowsReachTheWindowInBatches)
{
    // 200 more files on each side, equal in text and time, add 200 rows to the 7, for 207.
    for (int i = 0; i < 200; ++i)
        for (const std::string& side : {first, second})
            WriteFile(side + "\\many" + std::to_string(1000 + i) + ".txt", "x\n", kOldTime);
    std::vector<size_t> seen;
    FolderComparisonRequest* request = new FolderComparisonRequest(first, second);
    // Called at each results-ready report; it records how many rows had arrived by then.
    owner.onReady = [&] {
        std::lock_guard<std::mutex> lock(request->Lock());
        seen.push_back(request->RowCount());
    };
    StartFolderComparisonJob(registry, &owner, 0, request);
    ASSERT_TRUE(PumpMessagesUntil([this] { return registry.JobCount() == 0; }, 20000));
    ASSERT_FALSE(seen.empty());
    // The last ready report sees all 207 rows.
    EXPECT_EQ(seen.back(), 207u);
    // At most 207/8 + 1 = 26 batches. Each batch but the last adds at least 8 rows, and the first
    // holds at least 8 unless all rows came in one.
    EXPECT_LE(seen.size(), 207u / 8 + 1);
    EXPECT_GE(seen.front(), seen.size() > 1 ? 8u : 0u);
    for (size_t i = 1; i < seen.size(); ++i)
        EXPECT_GE(seen[i] - seen[i - 1], i + 1 < seen.size() ? 8u : 0u) << "batch " << i;
    request->Release();
}

TEST_F(FolderComparisonThreadTest, ThoroughComparisonDecidesByText)
{
    // Thorough comparison reads the text, so a difference in time alone no longer makes a pair
    // differ.
    settings.SetInteger(IntegerSlot::PerformThoroughComparison, 1);
    FolderComparisonRequest* request = Compare(first, second);
    std::lock_guard<std::mutex> lock(request->Lock());
    ASSERT_EQ(request->RowCount(), 7u);
    EXPECT_EQ(request->Row(0).first->state, S::Changed);  // changed.txt: other text
    EXPECT_EQ(request->Row(0).second->state, S::Changed);
    EXPECT_EQ(request->Row(2).first->state, S::Unchanged);  // newer.txt: same text, later time
    EXPECT_EQ(request->Row(2).second->state, S::Unchanged);
    request->Release();
}

TEST_F(FolderComparisonThreadTest, RetestFindsADeletedFileChanged)
{
    auto* info = new CFolderRetestInfo(first, second);
    info->entries.push_back({"same.txt", S::Unchanged, S::Unchanged, nullptr});
    info->entries.push_back({"sub\\inner.txt", S::Changed, S::Changed, nullptr});
    // With the second same.txt gone, that pair differs; sub\inner.txt is equal on disk, so its
    // earlier Changed becomes Unchanged.
    ASSERT_TRUE(DeleteFileA((second + "\\same.txt").c_str()));

    StartRetestJob(registry, &owner, 1, info);
    ASSERT_TRUE(PumpMessagesUntil([this] { return registry.JobCount() == 0; }, 20000));
    {
        std::lock_guard<std::mutex> lock(info->Lock());
        EXPECT_EQ(info->done, 2u);
        EXPECT_EQ(info->entries[0].firstState, S::Changed);
        EXPECT_EQ(info->entries[0].secondState, S::Changed);
        EXPECT_EQ(info->entries[1].firstState, S::Unchanged);
        EXPECT_EQ(info->entries[1].secondState, S::Unchanged);
    }
    ExpectShownInOrder(owner.statusTexts, {"same.txt", "sub\\inner.txt"});
    // Progress is per entry: half after the first of the two, full after the second.
    EXPECT_EQ(owner.events, (std::vector<std::string>{"progress 50", "progress 100", "ready", "progress 0", "end 1"}));
    info->Release();
}

TEST_F(FolderComparisonThreadTest, StopDuringTheListingsPublishesNothing)
{
    auto* request = new FolderComparisonRequest(first, second);
    // Stops the job at its first status text, before the listings have ended.
    owner.onStatus = [&](const std::string& text) {
        if (text == "Scanning " + first + "...")
            SetEvent(static_cast<HANDLE>(request->stopEvent));
    };
    StartFolderComparisonJob(registry, &owner, 0, request);
    ASSERT_TRUE(PumpMessagesUntil([this] { return registry.JobCount() == 0; }, 20000));
    {
        std::lock_guard<std::mutex> lock(request->Lock());
        EXPECT_EQ(request->RowCount(), 0u);
    }
    EXPECT_EQ(request->errorFlags, 0);
    EXPECT_TRUE(request->failures.empty());
    // Only the first side's scanning text was shown before the stop.
    EXPECT_EQ(owner.statusTexts.size(), 1u);
    // Only ready, the reset and the end; no progress, as no rows were published.
    EXPECT_EQ(owner.events, (std::vector<std::string>{"ready", "progress 0", "end 0"}));
    request->Release();
}

TEST_F(FolderComparisonThreadTest, MissingFolderIsToldApartAndTheOtherSideIsListed)
{
    const std::string missing = root + "\\nothing";
    // The first folder is missing, so only the second side is listed: its six entries.
    FolderComparisonRequest* request = Compare(missing, second);
    EXPECT_EQ(request->errorFlags, FolderComparisonRequest::kFirstNotFound);
    ExpectFailures(request->failures, {{FolderFailure::FolderNotFound, missing, "", ""}});
    {
        std::lock_guard<std::mutex> lock(request->Lock());
        ASSERT_EQ(request->RowCount(), 6u);
        for (size_t i = 0; i < request->RowCount(); ++i) {
            EXPECT_EQ(request->Row(i).kind, PairKind::SecondOnly);
            // Folders of the second side are Folder and files Inserted.
            EXPECT_EQ(request->Row(i).second->state,
                      IsFolderPath(request->Row(i).second->name) ? S::Folder : S::Inserted);
        }
    }
    request->Release();

    // A path that names a file exists, but is no folder to list.
    FolderComparisonRequest* file = Compare(first, second + "\\same.txt");
    EXPECT_EQ(file->errorFlags, FolderComparisonRequest::kSecondNotAFolder);
    ExpectFailures(file->failures, {{FolderFailure::NotAFolder, second + "\\same.txt", "", ""}});
    file->Release();
}

// A file held open without sharing, or deleted after the listing, cannot
// be read: its pair is neither unchanged nor changed but an error, named
// with the system's reason in row order. A quick comparison never opens a
// file, so holding one changes nothing there.
TEST_F(FolderComparisonThreadTest, AFileThatCannotBeReadIsAnErrorNeverAGuess)
{
    HeldFile held(second + "\\same.txt");
    ASSERT_TRUE(held.Held());

    // Quick comparison decides by size and time without opening files, so the held file gives the
    // same rows as before and no failure.
    FolderComparisonRequest* quick = Compare(first, second);
    EXPECT_EQ(quick->errorFlags, 0);
    EXPECT_TRUE(quick->failures.empty());
    ExpectRows(*quick, {
                           {"changed.txt", PairKind::Both, 1, S::Changed, S::Changed},
                           {"inserted.txt", PairKind::SecondOnly, 1, 0, S::Inserted},
                           {"newer.txt", PairKind::Both, 1, S::Changed, S::ChangedNewer},
                           {"removed.txt", PairKind::FirstOnly, 1, S::Removed, 0},
                           {"same.txt", PairKind::Both, 1, S::Unchanged, S::Unchanged},
                           {"sub\\", PairKind::Both, 1, S::Folder, S::Folder},
                           {"sub\\inner.txt", PairKind::Both, 2, S::Unchanged, S::Unchanged},
                       });
    quick->Release();

    settings.SetInteger(IntegerSlot::PerformThoroughComparison, 1);
    owner.onStatus = [&](const std::string& text) {
        // Acts only at the report of the content phase; other texts pass straight through.
        if (text != "Comparing folder contents...")
            return;
        // The worker waits for this report while the listings go on; they
        // are given time to list sub\ first, so the file goes between its
        // listing and its reading. (Deleted sooner, it is simply not there.)
        Sleep(500);
        // After the pause, deleting the file lets the listings take sub\inner.txt first, so
        // reading it later fails with file not found.
        DeleteFileA((first + "\\sub\\inner.txt").c_str());
    };
    FolderComparisonRequest* thorough = Compare(first, second);
    // Pair errors set kPairsFailed; newer.txt, equal in text, is now Unchanged.
    EXPECT_EQ(thorough->errorFlags, FolderComparisonRequest::kPairsFailed);
    ExpectRows(*thorough, {
                              {"changed.txt", PairKind::Both, 1, S::Changed, S::Changed},
                              {"inserted.txt", PairKind::SecondOnly, 1, 0, S::Inserted},
                              {"newer.txt", PairKind::Both, 1, S::Unchanged, S::Unchanged},
                              {"removed.txt", PairKind::FirstOnly, 1, S::Removed, 0},
                              {"same.txt", PairKind::Both, 1, S::Error, S::Error},
                              {"sub\\", PairKind::Both, 1, S::Folder, S::Folder},
                              {"sub\\inner.txt", PairKind::Both, 2, S::Error, S::Error},
                          });
    // Failures come in row order: same.txt, row 4, before sub\inner.txt, row 6, each with its own
    // system reason.
    ExpectFailures(thorough->failures,
                   {{FolderFailure::FileUnreadable, second + "\\same.txt", "", ReasonOf(ERROR_SHARING_VIOLATION)},
                    {FolderFailure::FileUnreadable, first + "\\sub\\inner.txt", "", ReasonOf(ERROR_FILE_NOT_FOUND)}});
    thorough->Release();
}

// A file that opens but that the engine cannot take (sizes are 32-bit: a
// sparse file of 4 GiB and more) is an error with the engine's reason.
TEST_F(FolderComparisonThreadTest, AFileTheEngineCannotTakeIsAnErrorWithItsReason)
{
    const std::string huge = first + "\\changed.txt";
    std::FILE* file = std::fopen(huge.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    // Extends the file to 0x100000005 bytes, 2^32 + 5, a size that 32 bits cannot hold.
    ASSERT_EQ(_chsize_s(_fileno(file), 0x100000005LL), 0);
    std::fclose(file);
    DiffResults alone;
    // Comparing the pair directly throws, and its read failure reason is what the job is expected
    // to report.
    EXPECT_THROW(alone.LoadAndCompare(DiffResults::Lines, 0, huge.c_str(), (second + "\\changed.txt").c_str(), -1),
                 DiffErrors::Type);
    // An empty reason would make the later comparison of reasons pass trivially.
    ASSERT_FALSE(alone.ReadFailure().reason.empty());

    // Tabs as they are: the file is read as the one alone was.
    settings.SetInteger(IntegerSlot::PerformThoroughComparison, 1);
    // Tabs are kept as they are, so the job reads the file as the direct comparison did.
    settings.SetInteger(IntegerSlot::ExpandTabs, 0);
    FolderComparisonRequest* request = Compare(first, second);
    {
        std::lock_guard<std::mutex> lock(request->Lock());
        // changed.txt is still the first row.
        ASSERT_EQ(request->Row(0).first->name, "changed.txt");
        EXPECT_EQ(request->Row(0).first->state, S::Error);
        EXPECT_EQ(request->Row(0).second->state, S::Error);
    }
    ExpectFailures(request->failures, {{FolderFailure::FileUnreadable, huge, "", alone.ReadFailure().reason}});
    request->Release();
}

// A re-test reads again: a file held open is an error and named; a file
// that is gone makes its pair differ.
TEST_F(FolderComparisonThreadTest, RetestNamesAFileItCannotRead)
{
    settings.SetInteger(IntegerSlot::PerformThoroughComparison, 1);
    auto* info = new CFolderRetestInfo(first, second);
    // Both pairs start as unchanged.
    info->entries.push_back({"same.txt", S::Unchanged, S::Unchanged, nullptr});
    info->entries.push_back({"sub\\inner.txt", S::Unchanged, S::Unchanged, nullptr});
    // The deleted second same.txt makes that pair Changed with no failure entry, while the held
    // first sub\inner.txt is an Error and named.
    ASSERT_TRUE(DeleteFileA((second + "\\same.txt").c_str()));
    HeldFile held(first + "\\sub\\inner.txt");
    ASSERT_TRUE(held.Held());

    StartRetestJob(registry, &owner, 1, info);
    ASSERT_TRUE(PumpMessagesUntil([this] { return registry.JobCount() == 0; }, 20000));
    {
        std::lock_guard<std::mutex> lock(info->Lock());
        EXPECT_EQ(info->done, 2u);
        EXPECT_EQ(info->entries[0].firstState, S::Changed);
        EXPECT_EQ(info->entries[0].secondState, S::Changed);
        EXPECT_EQ(info->entries[1].firstState, S::Error);
        EXPECT_EQ(info->entries[1].secondState, S::Error);
        // Only the held file is named; the deleted one is not a failure.
        ExpectFailures(info->failures, {{FolderFailure::FileUnreadable, first + "\\sub\\inner.txt", "",
                                         ReasonOf(ERROR_SHARING_VIOLATION)}});
    }
    info->Release();
}

TEST(FolderComparisonThread, EntryInformationAndPaths)
{
    // A separator is added only when the folder does not already end in one.
    EXPECT_EQ(CFolderComparisonThread::JoinFolderPath("C:\\tree", "x.c"), "C:\\tree\\x.c");
    EXPECT_EQ(CFolderComparisonThread::JoinFolderPath("C:\\tree\\", "x.c"), "C:\\tree\\x.c");
    // A bare drive gets no backslash, so the name stays relative to that drive's current folder;
    // an empty folder leaves the name as it is.
    EXPECT_EQ(CFolderComparisonThread::JoinFolderPath("C:", "x.c"), "C:x.c");
    EXPECT_EQ(CFolderComparisonThread::JoinFolderPath("", "x.c"), "x.c");

    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    const std::string folder = std::string(temp) + "lumaro_entry_info_" + std::to_string(GetCurrentProcessId());
    CreateDirectoryA(folder.c_str(), nullptr);
    WriteFile(folder + "\\f.txt", "12345", kNewTime);

    const EntryInfo file = CFolderComparisonThread::ReadEntryInfo(folder + "\\f.txt");
    EXPECT_TRUE(file.found);
    EXPECT_FALSE(file.isFolder);
    EXPECT_EQ(file.size, 5u);
    EXPECT_EQ(file.time, kNewTime);
    // A path with a trailing backslash is read as the folder, and a folder reports size 0.
    const EntryInfo dir = CFolderComparisonThread::ReadEntryInfo(folder + "\\");
    EXPECT_TRUE(dir.found);
    EXPECT_TRUE(dir.isFolder);
    EXPECT_EQ(dir.size, 0u);
    const EntryInfo none = CFolderComparisonThread::ReadEntryInfo(folder + "\\none.txt");
    EXPECT_FALSE(none.found);
    // A missing entry reports a time of 0.
    EXPECT_EQ(none.time, 0u);
    // A path that names nothing counts as a missing folder; an existing folder does not.
    EXPECT_TRUE(CFolderComparisonThread::FolderIsMissing(folder + "\\none"));
    EXPECT_FALSE(CFolderComparisonThread::FolderIsMissing(folder));

    DeleteFileA((folder + "\\f.txt").c_str());
    RemoveDirectoryA(folder.c_str());
}

}  // namespace
