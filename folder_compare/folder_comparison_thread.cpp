#include "folder_compare/folder_comparison_thread.h"

#include <malloc.h>

#include <cstring>
#include <new>

#include "engine/diff_constants.h"
#include "engine/diff_errors.h"
#include "engine/diff_results.h"
#include "engine/jobs/diff_thread.h"
#include "folder_compare/background_scan.h"
#include "folder_compare/entry_info_windows.h"
#include "folder_compare/file_list.h"
#include "folder_compare/pair_comparer.h"
#include "foundation/kx_exceptions.h"
#include "options/settings_store.h"

namespace {

bool EndsInSeparator(const std::string& path)
{
    return !path.empty() && (path.back() == '\\' || path.back() == '/');
}

std::string SettingText(const CSettingsStore& settings, StringSlot slot)
{
    const KxString text = settings.GetString(slot);
    return text.c_str() ? std::string(text.c_str()) : std::string();
}

// The message of whatever ended the matching.
const char* MatchingFailureText()
{
    try {
        throw;
    } catch (DiffErrors::Type code) {
        return DiffErrors::GetMessage(code);
    } catch (const std::bad_alloc&) {
        return DiffErrors::GetMessage(DiffErrors::OutOfMemory);
    } catch (...) {
        return DiffErrors::GetMessage(DiffErrors::Fatal);
    }
}

// Whether two files hold the same bytes, read side by side in blocks and
// stopping at the first difference. False when either cannot be read.
// blocks: room for two blocks, kept by the caller from pair to pair.
bool HaveSameBytes(const std::string& firstPath, const std::string& secondPath, std::vector<char>& blocks)
{
    static constexpr DWORD kBlock = 64 * 1024;
    blocks.resize(2 * kBlock);
    char* const block[2] = {blocks.data(), blocks.data() + kBlock};
    HANDLE files[2];
    const std::string* paths[2] = {&firstPath, &secondPath};
    for (int side = 0; side < 2; ++side)
        files[side] = CreateFileA(paths[side]->c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    bool same = files[0] != INVALID_HANDLE_VALUE && files[1] != INVALID_HANDLE_VALUE;
    while (same) {
        DWORD read[2] = {0, 0};
        for (int side = 0; side < 2 && same; ++side)
            same = ReadFile(files[side], block[side], kBlock, &read[side], nullptr) != FALSE;
        if (!same || read[0] != read[1] || std::memcmp(block[0], block[1], read[0]) != 0) {
            same = false;
            break;
        }
        if (read[0] == 0)
            break;
    }
    for (HANDLE file : files)
        if (file != INVALID_HANDLE_VALUE)
            CloseHandle(file);
    return same;
}

}  // namespace

CFolderComparisonThread::CFolderComparisonThread(const CSettingsStore& settings, HWND reportWindow)
    : settings_(settings), reportWindow_(reportWindow), startedEvent_(CreateEventA(nullptr, TRUE, FALSE, nullptr))
{
    if (!startedEvent_)
        throw KxExResourceAllocationFailed();
}

CFolderComparisonThread::~CFolderComparisonThread()
{
    DropStopEvent();
    CloseHandle(startedEvent_);
}

bool CFolderComparisonThread::InitInstance()
{
    // Make the message queue now, so that the job message posted after the
    // started event cannot get lost.
    MSG message;
    PeekMessageA(&message, nullptr, WM_USER, WM_USER, PM_NOREMOVE);
    if (!SetEvent(startedEvent_))
        throw KxExActionFailed();
    return true;
}

bool CFolderComparisonThread::PreTranslateMessage(MSG& message)
{
    if (message.hwnd != nullptr || (message.message != kCompareMessage && message.message != kRetestMessage))
        return false;
    if (message.message == kCompareMessage) {
        if (auto* request = reinterpret_cast<FolderComparisonRequest*>(message.wParam)) {
            TakeStopEvent(request->stopEvent);
            RunComparison(*request);
            DropStopEvent();
            request->Release();
        }
    } else if (auto* info = reinterpret_cast<CFolderRetestInfo*>(message.wParam)) {
        TakeStopEvent(info->stopEvent);
        RunRetest(*info);
        DropStopEvent();
        info->Release();
    }
    PostQuitMessage(0);
    return true;
}

void CFolderComparisonThread::TakeStopEvent(void* jobStopEvent)
{
    HANDLE source = static_cast<HANDLE>(jobStopEvent);
    HANDLE copy = nullptr;
    if (source &&
        DuplicateHandle(GetCurrentProcess(), source, GetCurrentProcess(), &copy, 0, FALSE, DUPLICATE_SAME_ACCESS)) {
        stopEvent_ = copy;
        ownsStopEvent_ = true;
        stopSignal_.Reset(stopEvent_);
        return;
    }
    // The job's own event stays valid until this thread's end report has
    // been handled, so a failed copy costs nothing; failing the job instead
    // would leave its record waiting for an end report forever.
    stopEvent_ = source;
    ownsStopEvent_ = false;
    stopSignal_.Reset(stopEvent_);
}

void CFolderComparisonThread::DropStopEvent()
{
    if (ownsStopEvent_ && stopEvent_)
        CloseHandle(stopEvent_);
    stopEvent_ = nullptr;
    ownsStopEvent_ = false;
    stopSignal_.Reset(nullptr);
}

std::string CFolderComparisonThread::JoinFolderPath(const std::string& folder, const std::string& relativePath)
{
    // "C:\tree" as typed and "x.c" make C:\tree\x.c, as the listing walked it.
    if (folder.empty() || EndsInSeparator(folder) || folder.back() == ':')
        return folder + relativePath;
    return folder + '\\' + relativePath;
}

bool CFolderComparisonThread::FolderIsMissing(const std::string& folder)
{
    if (folder.empty())
        return false;  // the current folder
    if (GetFileAttributesA(folder.c_str()) != INVALID_FILE_ATTRIBUTES)
        return false;
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

EntryInfo CFolderComparisonThread::ReadEntryInfo(const std::string& path)
{
    std::string name = path;
    if (EndsInSeparator(name))
        name.pop_back();
    // The attributes give what a search would, without opening and scanning
    // the entry's folder for its name.
    WIN32_FILE_ATTRIBUTE_DATA found;
    if (!GetFileAttributesExA(name.c_str(), GetFileExInfoStandard, &found))
        return EntryInfo();
    return EntryInfoOf(found);
}

int CFolderComparisonThread::ComparePair(const std::string& firstPath, const std::string& secondPath,
                                         EntryInfo& firstInfo, EntryInfo& secondInfo)
{
    firstInfo = ReadEntryInfo(firstPath);
    secondInfo = ReadEntryInfo(secondPath);
    return CompareListedPair(firstPath, secondPath, firstInfo, secondInfo, readBlocks_);
}

int CFolderComparisonThread::CompareListedPair(const std::string& firstPath, const std::string& secondPath,
                                               const EntryInfo& firstInfo, const EntryInfo& secondInfo,
                                               std::vector<char>& readBlocks) const
{
    if (EndsInSeparator(firstPath) || EndsInSeparator(secondPath))
        return PairEqual;
    int result = QuickPairResult(firstInfo, secondInfo);
    if (settings_.GetInteger(IntegerSlot::PerformThoroughComparison) != 0) {
        const int tabWidth =
            settings_.GetInteger(IntegerSlot::ExpandTabs) != 0 ? settings_.GetInteger(IntegerSlot::ExpandTabsTo) : -1;
        // Equal bytes are equal text under any option: most pairs of a
        // real tree are settled without building a comparison.
        if (firstInfo.found && secondInfo.found && firstInfo.size == secondInfo.size &&
            HaveSameBytes(firstPath, secondPath, readBlocks))
            return PairEqual;
        try {
            DiffResults texts;
            const int same = texts.LoadAndCompare(DiffResults::Lines, DiffThread::ComparisonFlags(settings_),
                                                  firstPath.c_str(), secondPath.c_str(), tabWidth);
            result = same == 0 ? PairEqual : PairDifferent;
        } catch (...) {
            // The quick result stands.
        }
        // The engine loaded both files whole: give the memory back before the next pair.
        _heapmin();
    }
    return result;
}

void CFolderComparisonThread::RunComparison(FolderComparisonRequest& request)
{
    Listing first;
    Listing second;
    bool stopped = false;
    try {
        ScanBoth(request, first, second, stopped);
        if (!stopped && !StopRequestedNow() && (!first.paths.empty() || !second.paths.empty()))
            MatchAndPublish(request, first, second);
    } catch (...) {
        // The engine or the heap failed: end cleanly and tell the view why.
        request.errorFlags |= FolderComparisonRequest::kMatchingFailed;
        request.errorText = MatchingFailureText();
        request.systemError = 0;
    }
    SendFinalReports();
}

void CFolderComparisonThread::ScanBoth(FolderComparisonRequest& request, Listing& first, Listing& second, bool& stopped)
{
    // The slot holds the negation of RecursiveFolderComparison.
    const bool recurse = settings_.GetInteger(IntegerSlot::RecursiveFolderComparisonNegated) == 0;
    const std::string ignoreFilter =
        settings_.GetInteger(IntegerSlot::UseFileFilter) != 0 ? SettingText(settings_, StringSlot::FileFilter) : "";
    const std::string includeFilter = settings_.GetInteger(IntegerSlot::UseIncludeFileFilter) != 0
                                          ? SettingText(settings_, StringSlot::IncludeFileFilter)
                                          : "";
    int32_t errorFlags = 0;
    std::string errorText;
    uint32_t systemError = 0;
    // The second tree is listed alongside the first; its status and its
    // outcome still come second.
    const BackgroundScan::Options options{recurse, recurse, ignoreFilter, includeFilter};
    BackgroundScan secondScan(stopEvent_, request.secondFolder, options);
    FileList firstList(stopSignal_);
    const struct {
        const std::string& folder;
        Listing& listing;
        int32_t notFound;
        int32_t unlistable;
    } sides[] = {
        {request.firstFolder, first, FolderComparisonRequest::kFirstNotFound,
         FolderComparisonRequest::kFirstUnlistable},
        {request.secondFolder, second, FolderComparisonRequest::kSecondNotFound,
         FolderComparisonRequest::kSecondUnlistable},
    };
    for (const auto& side : sides) {
        const bool isFirst = &side == &sides[0];
        SendStatus("Scanning " + side.folder + "...");
        try {
            if (isFirst)
                firstList.Scan(side.folder, recurse, recurse, ignoreFilter, includeFilter);
            else
                secondScan.Finish();
        } catch (const FileList::Error& error) {
            if (error.code == FileList::Error::Stopped) {
                stopped = true;
            } else {
                // A folder that is not there is a typing mistake, told apart
                // from one that is there but cannot be read.
                errorFlags |= FolderIsMissing(side.folder) ? side.notFound : side.unlistable;
            }
            errorText = error.text;
            systemError = error.systemError;
        }
        // Entries listed before a failure stay.
        side.listing.paths.swap(isFirst ? firstList.Entries() : secondScan.Entries());
        side.listing.infos.swap(isFirst ? firstList.Infos() : secondScan.Infos());
        if (stopped)
            break;
    }
    request.errorFlags = errorFlags;
    request.errorText = errorText;
    request.systemError = systemError;
}

void CFolderComparisonThread::MatchAndPublish(FolderComparisonRequest& request, Listing& firstListing,
                                              Listing& secondListing)
{
    SendStatus("Sorting folders...");
    SortPaths(firstListing.paths, firstListing.infos);
    SortPaths(secondListing.paths, secondListing.infos);
    const std::vector<std::string>& first = firstListing.paths;
    const std::vector<std::string>& second = secondListing.paths;
    if (StopRequestedNow())
        return;

    SendStatus("Comparing folders...");
    const PathListMatch match(first, second);
    if (StopRequestedNow())
        return;
    const DiffResults& results = match.Results();

    ParentStacks stacks;
    {
        std::lock_guard<std::mutex> lock(request.Lock());
        request.CreateRoots();
        stacks = StartParentStacks(request);
    }

    SendStatus("Comparing folder contents...");
    const uint64_t total = uint64_t(results.GetLineCount(0)) + results.GetLineCount(1);
    uint64_t done = 0;

    // A thorough comparison reads files: its pairs are compared on two
    // threads, ahead of publishing them in order.
    std::vector<MatchStep> pairs;
    if (settings_.GetInteger(IntegerSlot::PerformThoroughComparison) != 0)
        for (uint32_t b = 0; b < results.GetBlockCount(); ++b) {
            const DiffBlock& block = results.GetBlocks()[b];
            const BlockKind kind = KindOfBlock(results, block);
            if (kind == BlockKind::Unchanged)
                for (const MatchStep& step : StepsOfBlock(block, kind, first, second))
                    pairs.push_back(step);
        }
    const auto compareListed = [&](const MatchStep& step, std::vector<char>& readBlocks) {
        return CompareListedPair(JoinFolderPath(request.firstFolder, first[step.first]),
                                 JoinFolderPath(request.secondFolder, second[step.second]),
                                 firstListing.infos[step.first], secondListing.infos[step.second], readBlocks);
    };
    PairComparer comparer(pairs.size(), [&](size_t index, std::vector<char>& readBlocks) {
        return compareListed(pairs[index], readBlocks);
    });
    size_t pairIndex = 0;

    for (uint32_t b = 0; b < results.GetBlockCount(); ++b) {
        if (StopRequested())
            return;
        const DiffBlock& block = results.GetBlocks()[b];
        const BlockKind kind = KindOfBlock(results, block);
        if (kind == BlockKind::Removed)
            SendStatus("Adding removed files...");
        else if (kind == BlockKind::Inserted)
            SendStatus("Adding new files...");
        for (const MatchStep& step : StepsOfBlock(block, kind, first, second)) {
            if (step.kind == MatchStep::Pair) {
                if (StopRequested())
                    return;
                const std::string& firstName = first[step.first];
                const std::string& secondName = second[step.second];
                SendPathStatus(firstName);
                const EntryInfo& firstInfo = firstListing.infos[step.first];
                const EntryInfo& secondInfo = secondListing.infos[step.second];
                const int result = pairs.empty() ? compareListed(step, readBlocks_) : comparer.Result(pairIndex++);
                const PairStates states = StatesOfPairResult(result);
                AddEntry(request, stacks, states.first, states.second, firstName, secondName, firstInfo, secondInfo);
                done += 2;
            } else if (step.kind == MatchStep::Removed) {
                const std::string& name = first[step.first];
                const EntryInfo& info = firstListing.infos[step.first];
                AddEntry(request, stacks, FolderItemState::Removed, FolderItemState::Removed, name, "", info, info);
                done += 1;
            } else {
                const std::string& name = second[step.second];
                const EntryInfo& info = secondListing.infos[step.second];
                AddEntry(request, stacks, FolderItemState::Inserted, FolderItemState::Inserted, "", name, info, info);
                done += 1;
            }
            SendProgress(ProgressPercent(done, total));
            CountNotification();
        }
    }
    SendStatus("Preparing folder list...");
}

void CFolderComparisonThread::RunRetest(CFolderRetestInfo& info)
{
    size_t count = 0;
    {
        std::lock_guard<std::mutex> lock(info.Lock());
        count = info.entries.size();
    }
    for (size_t i = 0; i < count; ++i) {
        std::string path;
        {
            std::lock_guard<std::mutex> lock(info.Lock());
            path = info.entries[i].path;
        }
        if (StopRequested())
            break;
        SendPathStatus(path);
        try {
            EntryInfo firstInfo, secondInfo;
            const int result = ComparePair(JoinFolderPath(info.firstFolder, path),
                                           JoinFolderPath(info.secondFolder, path), firstInfo, secondInfo);
            const PairStates states = StatesOfPairResult(result);
            std::lock_guard<std::mutex> lock(info.Lock());
            info.entries[i].firstState = states.first;
            info.entries[i].secondState = states.second;
            info.done = i + 1;
        } catch (...) {
            // The entry keeps its old states.
        }
        SendProgress(ProgressPercent(i + 1, count));
        CountNotification();
    }
    SendFinalReports();
}

void CFolderComparisonThread::SendPathStatus(const std::string& path)
{
    constexpr DWORD kPathStatusInterval = 200;  // milliseconds
    const DWORD now = GetTickCount();
    if (pathStatusShown_ && now - lastPathStatusTime_ < kPathStatusInterval)
        return;
    pathStatusShown_ = true;
    lastPathStatusTime_ = now;
    SendStatus(path);
}

void CFolderComparisonThread::SendStatus(const std::string& text)
{
    // The receiver frees it with delete[].
    char* copy = new char[text.size() + 1];
    std::memcpy(copy, text.c_str(), text.size() + 1);
    SendMessageA(reportWindow_, kStatusTextReport, reinterpret_cast<WPARAM>(copy),
                 static_cast<LPARAM>(GetCurrentThreadId()));
}

void CFolderComparisonThread::SendProgress(int percent, bool always)
{
    if (percent == lastProgress_ && !always)
        return;
    lastProgress_ = percent;
    SendMessageA(reportWindow_, kProgressReport, static_cast<WPARAM>(percent),
                 static_cast<LPARAM>(GetCurrentThreadId()));
}

void CFolderComparisonThread::SendResultsReady() const
{
    SendMessageA(reportWindow_, kResultsReadyReport, 0, static_cast<LPARAM>(GetCurrentThreadId()));
}

void CFolderComparisonThread::SendFinalReports()
{
    SendResultsReady();
    SendProgress(0, true);
    SendMessageA(reportWindow_, kJobEndedReport, 0, static_cast<LPARAM>(GetCurrentThreadId()));
}

void CFolderComparisonThread::CountNotification()
{
    notificationCounter_ = (notificationCounter_ + 1) % 8;
    if (notificationCounter_ == 0)
        SendResultsReady();
}
