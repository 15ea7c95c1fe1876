/*
 * Tests JobRegistry running real file-comparison threads. Their reports reach a hidden
 * message-only window whose procedure hands them to HandleReport. A replacement global operator
 * delete counts frees of watched addresses, so a test can tell whether the registry freed results,
 * requests or status texts it should not pass on. CountingOwner records each callback and keeps
 * delivered results until it is destroyed. Tests pump messages until JobCount reaches zero, and
 * TearDown waits the same way so that no worker outlives the fixture.
 */
#include "shell/jobs/job_registry.h"

#include <windows.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "engine/diff_constants.h"
#include "engine/jobs/diff_thread.h"
#include "engine/jobs/file_comparison_job.h"
#include "options/settings_store.h"

// Frees of a few watched addresses are counted, on any thread, so that a test
// can tell whether results or texts handed to the registry were destroyed. A
// slot stops watching at the first free: the address may be reused later.
namespace {
// A non-null value that no allocation returns. A freed slot stays taken until UnwatchAll, so a
// later allocation at the same address is not counted.
void* const kFreedMark = reinterpret_cast<void*>(1);
constexpr int kWatchSlots = 8;
std::atomic<void*> g_watched[kWatchSlots];
std::atomic<int> g_freedCount[kWatchSlots];

// Claims the first empty slot with a compare-exchange and resets its count. When all eight slots
// are taken it aborts, so each test must release its slots, as TearDown and the loop below do.
int Watch(void* pointer)
{
    for (int i = 0; i < kWatchSlots; ++i) {
        void* expected = nullptr;
        if (g_watched[i].compare_exchange_strong(expected, pointer)) {
            g_freedCount[i] = 0;
            return i;
        }
    }
    std::abort();
}

void UnwatchAll()
{
    for (auto& slot : g_watched)
        slot = nullptr;
}
}  // namespace

// Every sized and array form forwards here. The exchange to kFreedMark means one slot counts at
// most one free, and only for the address it watched.
void operator delete(void* pointer) noexcept
{
    if (pointer) {
        for (int i = 0; i < kWatchSlots; ++i) {
            void* expected = pointer;
            if (g_watched[i].compare_exchange_strong(expected, kFreedMark))
                ++g_freedCount[i];
        }
    }
    std::free(pointer);
}
void operator delete[](void* pointer) noexcept
{
    operator delete(pointer);
}
void operator delete(void* pointer, std::size_t) noexcept
{
    operator delete(pointer);
}
void operator delete[](void* pointer, std::size_t) noexcept
{
    operator delete(pointer);
}

namespace {

// Copies the paths into std::string so they can be checked after the callback returns.
struct Delivery {
    int jobId;
    DiffResults* results;
    DiffErrors::Type error;
    int result;
    std::string first, second;
};

// Keeps what it is given, so that the test decides when results die.
class CountingOwner : public JobOwner {
public:
    // Deletes the results it was given. Since the fixture owner is destroyed after TearDown has
    // unwatched all slots, these frees are never counted.
    ~CountingOwner() override
    {
        for (const Delivery& d : deliveries)
            delete d.results;
    }
    void OnComparisonComplete(int jobId, DiffResults* results, DiffErrors::Type error, int result,
                              const KxString& first, const KxString& second) override
    {
        deliveries.push_back(Delivery{jobId, results, error, result, first.c_str(), second.c_str()});
    }
    void OnJobStatusText(int, const char* text) override { statusTexts.push_back(text); }
    void OnJobProgress(int, int percent) override { progress.push_back(percent); }
    void OnJobResultsReady(int) override { ++resultsReady; }
    void JobFinished(int) override { ++finished; }

    std::vector<Delivery> deliveries;
    std::vector<std::string> statusTexts;
    std::vector<int> progress;
    int resultsReady = 0;
    int finished = 0;
};

// A hidden window standing in for the main frame: it hands job reports to the
// registry, after an optional look at them.
JobRegistry* g_registry = nullptr;
std::function<void(UINT, WPARAM, LPARAM)> g_beforeReport;

// The hook runs before the registry sees the report, while the reporting job is still listed.
LRESULT CALLBACK ReportWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message >= kFirstJobReport && message <= kLastJobReport && g_beforeReport)
        g_beforeReport(message, wParam, lParam);
    LRESULT result = 0;
    // HandleReport returns true when it consumed the message and writes the message result into
    // result.
    if (g_registry && g_registry->HandleReport(message, wParam, lParam, result))
        return result;
    return DefWindowProcA(window, message, wParam, lParam);
}

HWND CreateReportWindow()
{
    // The static local registers the class once per process; later fixtures reuse it.
    static const ATOM atom = [] {
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = ReportWindowProc;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = "LumaroJobReportTestWindow";
        return RegisterClassA(&windowClass);
    }();
    EXPECT_NE(atom, 0);
    // HWND_MESSAGE makes a message-only window that is never shown.
    return CreateWindowExA(0, "LumaroJobReportTestWindow", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
}

// Handles messages (including the workers' sent reports) until done() holds
// or the time runs out.
bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs = 20000)
{
    const DWORD start = GetTickCount();
    while (!done()) {
        // Unsigned subtraction keeps the elapsed time right across a GetTickCount wrap.
        if (GetTickCount() - start > timeoutMs)
            return false;
        // Waits up to 20 ms for input instead of spinning. PeekMessage also lets messages sent
        // from worker threads be delivered.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
    return true;
}

std::string WriteTempFile(const char* name, const std::string& text)
{
    char folder[MAX_PATH];
    GetTempPathA(MAX_PATH, folder);
    // The process id in the name keeps test processes from sharing files.
    const std::string path = std::string(folder) + "lumaro_job_" + std::to_string(GetCurrentProcessId()) + "_" + name;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    EXPECT_NE(file, nullptr);
    if (file) {
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
    }
    return path;
}

class JobRegistryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = CreateReportWindow();
        ASSERT_NE(window, nullptr);
        registry.SetReportWindow(window);
        g_registry = &registry;
        // The two files differ only in letter case, which the ignore-case cases rely on.
        upper = WriteTempFile("upper.txt", "Alpha\nBeta\n");
        lower = WriteTempFile("lower.txt", "alpha\nbeta\n");
    }
    void TearDown() override
    {
        // Waits for workers because their reports need the registry and the window alive.
        EXPECT_TRUE(PumpUntil([this] { return registry.JobCount() == 0; })) << "workers did not end";
        g_beforeReport = nullptr;
        g_registry = nullptr;
        DestroyWindow(window);
        DeleteFileA(upper.c_str());
        DeleteFileA(lower.c_str());
        UnwatchAll();
    }

    // The request and its results are handed over to StartFileComparisonJob by the caller.
    ComparisonRequest* NewRequest(const std::string& first, const std::string& second)
    {
        ComparisonRequest* request = new ComparisonRequest;
        request->firstPath = first.c_str();
        request->secondPath = second.c_str();
        request->results = new DiffResults;
        return request;
    }

    bool WaitForAllJobs()
    {
        return PumpUntil([this] { return registry.JobCount() == 0; });
    }

    CSettingsStore settings;
    JobRegistry registry{settings};
    HWND window = nullptr;
    std::string upper, lower;
    CountingOwner owner;
};

TEST_F(JobRegistryTest, NewerJobOfSameOwnerSupersedesOlder)
{
    ComparisonRequest* older = NewRequest(upper, lower);
    ComparisonRequest* newer = NewRequest(upper, upper);
    // Both results are watched. The older job's results must be freed by the registry, while the
    // newer job's results reach the owner untouched.
    const int olderResults = Watch(older->results);
    const int newerResults = Watch(newer->results);
    DiffResults* newerPointer = newer->results;

    StartFileComparisonJob(registry, &owner, 0, older);
    StartFileComparisonJob(registry, &owner, 0, newer);
    // Both jobs are listed before either one has finished.
    EXPECT_EQ(registry.JobCount(), 2u);
    ASSERT_TRUE(WaitForAllJobs());

    ASSERT_EQ(owner.deliveries.size(), 1u);
    EXPECT_EQ(owner.deliveries[0].results, newerPointer);
    EXPECT_EQ(owner.deliveries[0].error, DiffErrors::None);
    // A result of 0 means no differences, and 1 means the files differ, as the settings cases
    // show.
    EXPECT_EQ(owner.deliveries[0].result, 0);  // a file against itself
    EXPECT_EQ(owner.deliveries[0].first, upper);
    EXPECT_EQ(owner.deliveries[0].second, upper);
    EXPECT_EQ(g_freedCount[olderResults], 1);
    EXPECT_EQ(g_freedCount[newerResults], 0);
}

TEST_F(JobRegistryTest, JobsOfOtherIdsOrOwnersAreNotSuperseded)
{
    CountingOwner other;
    StartFileComparisonJob(registry, &owner, 0, NewRequest(upper, lower));
    StartFileComparisonJob(registry, &owner, 1, NewRequest(upper, lower));
    StartFileComparisonJob(registry, &other, 0, NewRequest(upper, lower));
    ASSERT_TRUE(WaitForAllJobs());
    ASSERT_EQ(owner.deliveries.size(), 2u);
    // Ids 0 and 1 in either order sum to 1.
    EXPECT_EQ(owner.deliveries[0].jobId + owner.deliveries[1].jobId, 1);
    EXPECT_EQ(other.deliveries.size(), 1u);
}

TEST_F(JobRegistryTest, CancelledOrStoppedJobsDeliverNothing)
{
    // Runs both the cancel path and the stop-all path, each with a new watch that is released at
    // the end of the iteration.
    for (const bool stopAll : {false, true}) {
        ComparisonRequest* request = NewRequest(upper, lower);
        const int results = Watch(request->results);
        StartFileComparisonJob(registry, &owner, 0, request);
        if (stopAll)
            registry.StopAllJobs();
        else
            registry.CancelJobs(&owner, 0);
        ASSERT_TRUE(WaitForAllJobs()) << "stopAll " << stopAll;
        EXPECT_TRUE(owner.deliveries.empty()) << "stopAll " << stopAll;
        // The owner got nothing, so the single counted free comes from the registry.
        EXPECT_EQ(g_freedCount[results], 1) << "stopAll " << stopAll;
        UnwatchAll();
    }
}

TEST_F(JobRegistryTest, FolderReportsReachOnlyLiveJobsAndTextsAreAlwaysFreed)
{
    // While a worker's own end report is being handled its job is still
    // listed: use that moment to send the other reports with its thread id.
    std::vector<int> freedTexts;
    bool inHook = false;
    // Fires on a worker's done report. inHook guards against re-entry, because the hook itself
    // sends a done report for an unknown worker.
    g_beforeReport = [&](UINT message, WPARAM, LPARAM threadId) {
        if (message != kFileComparisonDoneReport || inHook)
            return;
        inHook = true;
        char* text = NewStatusText("Scanning");
        freedTexts.push_back(Watch(text));
        // Status texts are freed by the registry whether or not they reach an owner.
        SendMessageA(window, kJobStatusTextReport, reinterpret_cast<WPARAM>(text), threadId);
        SendMessageA(window, kJobProgressReport, 40, threadId);
        SendMessageA(window, kJobResultsReadyReport, 0, threadId);
        // A report of no known worker.
        char* stray = NewStatusText("stray");
        freedTexts.push_back(Watch(stray));
        SendMessageA(window, kJobStatusTextReport, reinterpret_cast<WPARAM>(stray), threadId + 1);
        // End and done reports of an unknown thread id must reach no owner; finished stays 0 and
        // only one delivery arrives.
        SendMessageA(window, kJobEndedReport, 0, threadId + 1);
        SendMessageA(window, kFileComparisonDoneReport, 0, threadId + 1);
        inHook = false;
    };

    StartFileComparisonJob(registry, &owner, 0, NewRequest(upper, lower));
    ASSERT_TRUE(WaitForAllJobs());
    EXPECT_EQ(owner.statusTexts, std::vector<std::string>{"Scanning"});
    EXPECT_EQ(owner.progress, std::vector<int>{40});
    EXPECT_EQ(owner.resultsReady, 1);
    EXPECT_EQ(owner.finished, 0);
    EXPECT_EQ(owner.deliveries.size(), 1u);

    // The hook fires again when this cancelled job reports, so its texts go to a job that delivers
    // nothing. Those texts must still be freed.
    CountingOwner cancelledOwner;
    StartFileComparisonJob(registry, &cancelledOwner, 0, NewRequest(upper, lower));
    registry.CancelJobs(&cancelledOwner, 0);
    ASSERT_TRUE(WaitForAllJobs());
    EXPECT_TRUE(cancelledOwner.statusTexts.empty());
    EXPECT_TRUE(cancelledOwner.progress.empty());
    EXPECT_EQ(cancelledOwner.resultsReady, 0);
    EXPECT_TRUE(cancelledOwner.deliveries.empty());

    // Two texts per hook run, and the hook ran once for each of the two jobs.
    ASSERT_EQ(freedTexts.size(), 4u);
    for (int slot : freedTexts)
        EXPECT_EQ(g_freedCount[slot], 1) << "slot " << slot;
}

TEST_F(JobRegistryTest, ReportsOfUnknownWorkersFreeTheirLoad)
{
    ComparisonRequest* request = NewRequest(upper, lower);
    const int results = Watch(request->results);
    const int requestSlot = Watch(request);
    char* text = NewStatusText("nobody");
    const int textSlot = Watch(text);
    // A done report carries the request in wParam. For the unknown thread 4242 the registry frees
    // the request and its results.
    SendMessageA(window, kFileComparisonDoneReport, reinterpret_cast<WPARAM>(request), 4242);
    SendMessageA(window, kJobStatusTextReport, reinterpret_cast<WPARAM>(text), 4242);
    EXPECT_EQ(g_freedCount[results], 1);
    EXPECT_EQ(g_freedCount[requestSlot], 1);
    EXPECT_EQ(g_freedCount[textSlot], 1);
    EXPECT_TRUE(owner.deliveries.empty());
}

TEST_F(JobRegistryTest, OtherMessagesAreNotReports)
{
    LRESULT result = 7;
    // Messages outside the registry's report range are declined, and result keeps its value.
    EXPECT_FALSE(registry.HandleReport(0x4FF, 0, 0, result));
    EXPECT_FALSE(registry.HandleReport(0x505, 0, 0, result));
    EXPECT_EQ(result, 7);
}

TEST_F(JobRegistryTest, WorkerComparesWithFlagsFromSettings)
{
    const std::string missing = upper + ".missing";
    struct Case {
        int ignoreCase;
        const std::string* first;
        const std::string* second;
        DiffErrors::Type error;
        int result;
    };
    // Without ignoring case the files differ (1); ignoring case they match (0). A missing first
    // file is reported as FirstFileMissing.
    const Case cases[] = {
        {0, &upper, &lower, DiffErrors::None, 1},
        {1, &upper, &lower, DiffErrors::None, 0},
        {1, &missing, &lower, DiffErrors::FirstFileMissing, 0},
    };
    for (const Case& c : cases) {
        CountingOwner caseOwner;
        // The flags the worker uses come from settings as they stand when the job starts.
        settings.SetInteger(IntegerSlot::IgnoreCase, c.ignoreCase);
        StartFileComparisonJob(registry, &caseOwner, 0, NewRequest(*c.first, *c.second));
        ASSERT_TRUE(WaitForAllJobs());
        ASSERT_EQ(caseOwner.deliveries.size(), 1u);
        EXPECT_EQ(caseOwner.deliveries[0].error, c.error) << "ignore case " << c.ignoreCase;
        EXPECT_EQ(caseOwner.deliveries[0].result, c.result) << "ignore case " << c.ignoreCase;
    }
}

TEST(DiffThreadTest, FlagsFromWhitespaceAndCaseOptions)
{
    struct Case {
        int whitespace, ignoreCase, flags;
    };
    // Whitespace 1 maps to IgnoreAll plus IgnoreLineEndings, 2 maps to IgnoreLeading, and 3 adds
    // nothing. Any nonzero ignoreCase, such as 5, adds IgnoreCase.
    const Case cases[] = {
        {0, 0, 0},
        {1, 0, DiffConstants::IgnoreAll | DiffConstants::IgnoreLineEndings},
        {2, 0, DiffConstants::IgnoreLeading},
        {3, 0, 0},
        {0, 1, DiffConstants::IgnoreCase},
        {2, 5, DiffConstants::IgnoreLeading | DiffConstants::IgnoreCase},
    };
    for (const Case& c : cases) {
        CSettingsStore settings;
        settings.SetInteger(IntegerSlot::IgnoreWhitespace, c.whitespace);
        settings.SetInteger(IntegerSlot::IgnoreCase, c.ignoreCase);
        EXPECT_EQ(DiffThread::ComparisonFlags(settings), c.flags) << c.whitespace << " " << c.ignoreCase;
    }
}

}  // namespace
