#include "folder_compare/folder_comparison_thread.h"

#include <malloc.h>

#include <cstring>
#include <map>
#include <mutex>
#include <new>

#include "engine/diff_constants.h"
#include "engine/diff_errors.h"
#include "engine/diff_results.h"
#include "engine/io_error.h"
#include "engine/jobs/diff_thread.h"
#include "folder_compare/background_scan.h"
#include "folder_compare/entry_info_windows.h"
#include "folder_compare/file_list.h"
#include "folder_compare/file_pair_bytes.h"
#include "folder_compare/pair_comparer.h"
#include "foundation/kx_exceptions.h"
#include "foundation/system_error_text.h"
#include "options/settings_store.h"

namespace {

bool EndsInSeparator(const std::string& path)
{
    return !path.empty() && (path.back() == '\\' || path.back() == '/');
}

// The system's reason for an error code, as a failure tells it.
std::string SystemReason(uint32_t code)
{
    return WithoutFinalStop(GetSystemErrorText(code).c_str());
}

bool MeansNotFound(uint32_t code)
{
    return code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND;
}

// A folder as a failure names it: as walked, without its final separator.
std::string FolderAsNamed(const std::string& walked)
{
    if (walked.size() > 1 && (walked.back() == '\\' || walked.back() == '/') && walked[walked.size() - 2] != ':')
        return walked.substr(0, walked.size() - 1);
    return walked;
}

// What the engine's failure to compare two files says: which file could not
// be read and why, or that the comparison itself failed.
void AddEngineFailure(DiffErrors::Type code, const DiffResults& texts, const std::string& firstPath,
                      const std::string& secondPath, std::vector<FolderFailure>& failures)
{
    int side = -1;
    switch (code) {
    case DiffErrors::FirstFileMissing:
    case DiffErrors::FirstFileUnreadable:
    case DiffErrors::FirstFileNoInfo: side = 0; break;
    case DiffErrors::SecondFileMissing:
    case DiffErrors::SecondFileUnreadable:
    case DiffErrors::SecondFileNoInfo: side = 1; break;
    default: break;
    }
    const FileReadFailure& read = texts.ReadFailure();
    const std::string reason =
        WithoutFinalStop(read.side >= 0 && !read.reason.empty() ? read.reason : DiffErrors::GetMessage(code));
    if (code == DiffErrors::BothFilesMissing) {
        failures.push_back({FolderFailure::FileUnreadable, firstPath, std::string(), reason});
        failures.push_back({FolderFailure::FileUnreadable, secondPath, std::string(), reason});
    } else if (side >= 0) {
        failures.push_back({FolderFailure::FileUnreadable, side == 0 ? firstPath : secondPath, std::string(), reason});
    } else {
        failures.push_back({FolderFailure::FilesNotCompared, firstPath, secondPath, reason});
    }
}

}  // namespace

CFolderComparisonThread::CFolderComparisonThread(const CSettingsStore& settings, HWND reportWindow)
    : settings_(settings),
      windowReports_(reportWindow),
      reports_(windowReports_),
      startedEvent_(CreateEventA(nullptr, TRUE, FALSE, nullptr))
{
    if (!startedEvent_)
        throw KxExResourceAllocationFailed();
}

CFolderComparisonThread::CFolderComparisonThread(const CSettingsStore& settings, FolderJobReports& reports)
    : settings_(settings),
      windowReports_(nullptr),
      reports_(reports),
      startedEvent_(CreateEventA(nullptr, TRUE, FALSE, nullptr))
{
    if (!startedEvent_)
        throw KxExResourceAllocationFailed();
}

void CFolderComparisonThread::WindowReports::Deliver(UINT report, WPARAM wParam, LPARAM lParam)
{
    SendMessageA(window_, report, wParam, lParam);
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

EntryInfo CFolderComparisonThread::ReadEntryInfo(const std::string& path, uint32_t* systemError)
{
    std::string name = path;
    if (EndsInSeparator(name))
        name.pop_back();
    // The attributes give what a search would, without opening and scanning
    // the entry's folder for its name.
    WIN32_FILE_ATTRIBUTE_DATA found;
    if (!GetFileAttributesExA(name.c_str(), GetFileExInfoStandard, &found)) {
        if (systemError)
            *systemError = GetLastError();
        return EntryInfo();
    }
    if (systemError)
        *systemError = 0;
    return EntryInfoOf(found);
}

int CFolderComparisonThread::ComparePair(const std::string& firstPath, const std::string& secondPath,
                                         EntryInfo& firstInfo, EntryInfo& secondInfo,
                                         std::vector<FolderFailure>& failures)
{
    uint32_t errors[2] = {0, 0};
    firstInfo = ReadEntryInfo(firstPath, &errors[0]);
    secondInfo = ReadEntryInfo(secondPath, &errors[1]);
    // An entry that is gone makes the pair differ; one whose information
    // cannot be read is not known to be gone.
    bool unreadable = false;
    const std::string* paths[2] = {&firstPath, &secondPath};
    for (int side = 0; side < 2; ++side) {
        if (errors[side] != 0 && !MeansNotFound(errors[side])) {
            failures.push_back(
                {FolderFailure::FileUnreadable, *paths[side], std::string(), SystemReason(errors[side])});
            unreadable = true;
        }
    }
    if (unreadable)
        return PairError;
    return CompareListedPair(firstPath, secondPath, firstInfo, secondInfo, readBlocks_, failures);
}

int CFolderComparisonThread::CompareListedPair(const std::string& firstPath, const std::string& secondPath,
                                               const EntryInfo& firstInfo, const EntryInfo& secondInfo,
                                               std::vector<char>& readBlocks,
                                               std::vector<FolderFailure>& failures) const
{
    if (EndsInSeparator(firstPath) || EndsInSeparator(secondPath))
        return PairEqual;
    const int quick = QuickPairResult(firstInfo, secondInfo);
    if (settings_.GetInteger(IntegerSlot::PerformThoroughComparison) == 0)
        return quick;
    // An entry missing on a side, or a folder where a file was: they differ,
    // and there is nothing to read.
    if (!firstInfo.found || !secondInfo.found || firstInfo.isFolder || secondInfo.isFolder)
        return quick;

    // Both files are opened first: one that cannot be read is named, never
    // given a result it was not compared for. Equal bytes are equal text
    // under any option, so most pairs of a real tree are settled without
    // building a comparison.
    const PairBytes bytes = ComparePairBytes(firstPath, secondPath, firstInfo.size == secondInfo.size, readBlocks);
    if (bytes.outcome == PairBytes::Same)
        return PairEqual;
    if (bytes.outcome == PairBytes::Unreadable) {
        const std::string* paths[2] = {&firstPath, &secondPath};
        for (int side = 0; side < 2; ++side)
            if (bytes.systemError[side] != 0)
                failures.push_back({FolderFailure::FileUnreadable, *paths[side], std::string(),
                                    SystemReason(bytes.systemError[side])});
        return PairError;
    }

    const int tabWidth =
        settings_.GetInteger(IntegerSlot::ExpandTabs) != 0 ? settings_.GetInteger(IntegerSlot::ExpandTabsTo) : -1;
    int result = PairError;
    {
        DiffResults texts;
        try {
            // The results go at once: the files may be mapped rather than copied.
            const int same = texts.LoadAndCompare(DiffResults::Lines, DiffThread::ComparisonFlags(settings_),
                                                  firstPath.c_str(), secondPath.c_str(), tabWidth, true);
            result = same == 0 ? PairEqual : PairDifferent;
        } catch (DiffErrors::Type code) {
            // A file changed since it was opened above, or is too large.
            AddEngineFailure(code, texts, firstPath, secondPath, failures);
        } catch (const std::bad_alloc&) {
            AddEngineFailure(DiffErrors::OutOfMemory, texts, firstPath, secondPath, failures);
        } catch (...) {
            AddEngineFailure(DiffErrors::Fatal, texts, firstPath, secondPath, failures);
        }
    }
    // The engine loaded both files whole: give the memory back before the next pair.
    _heapmin();
    return result;
}

void CFolderComparisonThread::RecordListingFailures(const std::string& folder, bool isFirst,
                                                    const FileList::Error* error,
                                                    const std::vector<FileList::Failure>& subFolders, Listing& listing,
                                                    int32_t& errorFlags, std::vector<FolderFailure>& failures)
{
    using Request = FolderComparisonRequest;
    if (error) {
        // A folder that is not there, or a file, is a typing mistake, told
        // apart from one that is there but cannot be read; only in the last
        // case is this side's part of the other side's entries unknown.
        const DWORD attributes = folder.empty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesA(folder.c_str());
        if (FolderIsMissing(folder)) {
            errorFlags |= isFirst ? Request::kFirstNotFound : Request::kSecondNotFound;
            failures.push_back({FolderFailure::FolderNotFound, folder, std::string(), std::string()});
        } else if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
            errorFlags |= isFirst ? Request::kFirstNotAFolder : Request::kSecondNotAFolder;
            failures.push_back({FolderFailure::NotAFolder, folder, std::string(), std::string()});
        } else {
            errorFlags |= isFirst ? Request::kFirstUnlistable : Request::kSecondUnlistable;
            failures.push_back(
                {FolderFailure::FolderUnlistable, folder, std::string(), SystemReason(error->systemError)});
            listing.unread.Add(std::string());
        }
    }
    for (const FileList::Failure& failure : subFolders) {
        errorFlags |= isFirst ? Request::kFirstUnlistable : Request::kSecondUnlistable;
        const std::string named = failure.relative.empty() ? folder : FolderAsNamed(failure.folder);
        failures.push_back({FolderFailure::FolderUnlistable, named, std::string(), SystemReason(failure.systemError)});
        listing.unread.Add(failure.relative);
    }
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
            std::vector<FolderFailure> failures;
            const int result = ComparePair(JoinFolderPath(info.firstFolder, path),
                                           JoinFolderPath(info.secondFolder, path), firstInfo, secondInfo, failures);
            const PairStates states = StatesOfPairResult(result);
            std::lock_guard<std::mutex> lock(info.Lock());
            info.entries[i].firstState = states.first;
            info.entries[i].secondState = states.second;
            info.failures.insert(info.failures.end(), failures.begin(), failures.end());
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
    if (pacing_.ShowPassing(path, GetTickCount()))
        SendStatus(path);
}

void CFolderComparisonThread::SendBlockStatus(const std::string& text)
{
    if (pacing_.ShowRepeated(text, GetTickCount()))
        SendStatus(text);
}

void CFolderComparisonThread::SendStatus(const std::string& text)
{
    pacing_.Shown(text);
    // The receiver frees it with delete[].
    char* copy = new char[text.size() + 1];
    std::memcpy(copy, text.c_str(), text.size() + 1);
    Report(kStatusTextReport, reinterpret_cast<WPARAM>(copy));
}

void CFolderComparisonThread::Report(UINT report, WPARAM wParam)
{
    reports_.Deliver(report, wParam, static_cast<LPARAM>(GetCurrentThreadId()));
}

void CFolderComparisonThread::SendProgress(int percent, bool always)
{
    if (percent == lastProgress_ && !always)
        return;
    lastProgress_ = percent;
    Report(kProgressReport, static_cast<WPARAM>(percent));
}

void CFolderComparisonThread::SendResultsReady()
{
    pacing_.Told(GetTickCount());
    Report(kResultsReadyReport, 0);
}

void CFolderComparisonThread::SendFinalReports()
{
    SendResultsReady();
    SendProgress(0, true);
    Report(kJobEndedReport, 0);
}

void CFolderComparisonThread::CountNotification()
{
    if (pacing_.RowPublished(GetTickCount()))
        SendResultsReady();
}
