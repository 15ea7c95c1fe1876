/*
 * Copies a plan's files in stages: the shell copies each source to a fresh temporary name in its
 * target's folder, the sizes are checked, and only then is each staged file renamed onto its
 * target. RunSafeCopy asks the option callbacks about replacements and missing folders first.
 * FolderMaker records the folders it creates, so that a failed copy can remove the empty ones.
 * WritingDiagnosis probes each target folder for the reason when staged copies fall short.
 */
#include "folder_compare/safe_copy.h"

#include <shellapi.h>

#include "foundation/system_error_text.h"

namespace {

std::wstring ParentOf(const std::wstring& path)
{
    size_t slash = path.find_last_of(L'\\');
    // A path with no backslash has no parent and gives an empty string.
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
}

bool FileExists(const std::wstring& path)
{
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool FileSize(const std::wstring& path, uint64_t& size)
{
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data) ||
        (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return false;
    // The size comes in two 32-bit halves; a folder or an unreadable path gives false.
    size = (static_cast<uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    return true;
}

// A copied file keeps its source's attributes; a read-only one would refuse
// to go.
void RemoveFile(const std::wstring& path)
{
    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileW(path.c_str());
}

std::string ErrorText(DWORD code)
{
    std::string text = GetSystemErrorText(code).c_str();
    // Trailing line breaks and spaces are cut so that each reason ends its line in a message.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.pop_back();
    return text;
}

// A name in the target's folder that nothing uses yet.
std::wstring StagingName(const std::wstring& target, int index)
{
    const std::wstring folder = ParentOf(target);
    // The process id keeps the staging names of two running copies of the program apart.
    const std::wstring stem = folder + L"\\~lumaro-" + std::to_wstring(GetCurrentProcessId()) + L"-";
    for (int attempt = 0;; ++attempt) {
        // For index 3 the first try ends in -3.tmp, then -3-1.tmp, -3-2.tmp and so on while those
        // names exist.
        std::wstring name = stem + std::to_wstring(index) + (attempt ? L"-" + std::to_wstring(attempt) : L"") + L".tmp";
        if (!FileExists(name))
            return name;
    }
}

std::wstring DoubleZeroList(const std::vector<std::wstring>& paths)
{
    std::wstring list;
    for (const std::wstring& path : paths) {
        list += path;
        list += L'\0';
    }
    // SHFileOperationW takes each list as names each ended by a null, with one more null closing
    // the whole list.
    list += L'\0';
    return list;
}

// The shell's copy, with its progress window; true when it reports success.
bool ShellCopy(const std::vector<std::wstring>& from, const std::vector<std::wstring>& to,
               const SafeCopyOptions& options)
{
    const std::wstring fromList = DoubleZeroList(from);
    const std::wstring toList = DoubleZeroList(to);
    SHFILEOPSTRUCTW operation{};
    operation.hwnd = options.owner;
    operation.wFunc = FO_COPY;
    operation.pFrom = fromList.c_str();
    operation.pTo = toList.c_str();
    // FOF_MULTIDESTFILES pairs the n-th source with the n-th name in pTo, rather than copying
    // everything into one folder.
    operation.fFlags = FOF_MULTIDESTFILES | FOF_NOCONFIRMMKDIR;
    operation.lpszProgressTitle = options.progressTitle.c_str();
    // A nonzero result and an aborted operation both count as failure.
    return SHFileOperationW(&operation) == 0 && !operation.fAnyOperationsAborted;
}

// Why files could not be written, where a folder says so: one that takes no
// new file.
std::string WritingDiagnosis(const CopyPlan& plan)
{
    std::string diagnosis;
    std::vector<std::wstring> checked;
    for (const PlannedFile& file : plan.files) {
        const std::wstring folder = ParentOf(file.target);
        bool seen = false;
        for (const std::wstring& other : checked)
            seen = seen || lstrcmpiW(other.c_str(), folder.c_str()) == 0;
        if (seen)
            continue;
        checked.push_back(folder);
        const std::wstring probe = StagingName(file.target, -1);
        // CREATE_NEW with FILE_FLAG_DELETE_ON_CLOSE makes a file that vanishes when its handle
        // closes; only a failure leaves a trace, as the folder and its error.
        HANDLE handle = CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (handle == INVALID_HANDLE_VALUE)
            diagnosis += "\n" + NarrowPath(folder) + ": " + ErrorText(GetLastError());
        else
            CloseHandle(handle);
    }
    return diagnosis;
}

class FolderMaker {
public:
    // Makes the folders in order; false (with the reason) at the first that fails.
    bool Make(const std::vector<std::wstring>& folders, std::string& failure)
    {
        for (const std::wstring& folder : folders) {
            if (CreateDirectoryW(folder.c_str(), nullptr)) {
                made_.push_back(folder);
                continue;
            }
            const DWORD error = GetLastError();
            // An existing folder is accepted but not added to made_, so RemoveEmpty never removes
            // it.
            if (error == ERROR_ALREADY_EXISTS && (GetFileAttributesW(folder.c_str()) & FILE_ATTRIBUTE_DIRECTORY))
                continue;
            failure = "The folder " + NarrowPath(folder) + " could not be created: " + ErrorText(error);
            return false;
        }
        return true;
    }

    // Removes the folders made here that are still empty, deepest first.
    void RemoveEmpty()
    {
        for (auto it = made_.rbegin(); it != made_.rend(); ++it)
            RemoveDirectoryW(it->c_str());
        made_.clear();
    }

private:
    std::vector<std::wstring> made_;
};

}  // namespace

SafeCopyOutcome RunSafeCopy(const CopyPlan& plan, const SafeCopyOptions& options)
{
    SafeCopyOutcome outcome;
    if (!plan.problems.empty()) {
        for (const std::string& problem : plan.problems)
            outcome.message += (outcome.message.empty() ? "" : "\n") + problem;
        return outcome;
    }
    std::vector<PlannedFile> files;
    std::vector<std::wstring> existing;
    for (const PlannedFile& file : plan.files)
        if (FileExists(file.target))
            existing.push_back(file.target);
    // When nothing would be replaced, or there is no callback, every file is copied.
    const ReplaceChoice choice = existing.empty() || !options.confirmReplacements
                                     ? ReplaceChoice::ReplaceAll
                                     : options.confirmReplacements(existing);
    if (choice == ReplaceChoice::Stop) {
        outcome.declined = true;
        return outcome;
    }
    for (const PlannedFile& file : plan.files)
        if (choice == ReplaceChoice::ReplaceAll || !FileExists(file.target))
            files.push_back(file);

    if (!plan.missingFolders.empty() && options.allowFolderCreation &&
        !options.allowFolderCreation(plan.missingFolders)) {
        outcome.declined = true;
        return outcome;
    }
    FolderMaker folders;
    if (!folders.Make(plan.missingFolders, outcome.message)) {
        // Folders made before the failure are taken away again; Make has already set the message.
        folders.RemoveEmpty();
        return outcome;
    }
    if (files.empty()) {
        // Every file was skipped or the plan had none; the folders are made and nothing else
        // remains to do.
        outcome.complete = true;
        return outcome;
    }

    std::vector<std::wstring> sources, staged;
    for (size_t i = 0; i < files.size(); ++i) {
        sources.push_back(files[i].source);
        // The index keeps apart the staged names of files bound for the same folder.
        staged.push_back(StagingName(files[i].target, static_cast<int>(i)));
    }

    // The shell may stop half-way through a file (a full disk) and leave it,
    // or report success for a copy it did not make: every staged copy must
    // be there and as long as its source.
    bool allStaged = ShellCopy(sources, staged, options);
    // The loop stops at the first staged copy that is missing or differs in size from its source.
    for (size_t i = 0; allStaged && i < staged.size(); ++i) {
        uint64_t copied = 0, source = 0;
        allStaged = FileSize(staged[i], copied) && FileSize(sources[i], source) && copied == source;
    }
    if (!allStaged) {
        for (const std::wstring& path : staged)
            if (FileExists(path))
                RemoveFile(path);
        folders.RemoveEmpty();
        outcome.message = "Copying stopped before every file was complete. Nothing in the destination was changed." +
                          WritingDiagnosis(plan);
        return outcome;
    }

    // A rename within the folder: the target is either the old file or the
    // whole new one. A read-only target was agreed to be replaced.
    std::string failures;
    for (size_t i = 0; i < files.size(); ++i) {
        const std::wstring& target = files[i].target;
        const DWORD attributes = GetFileAttributesW(target.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
            SetFileAttributesW(target.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
        if (MoveFileExW(staged[i].c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING)) {
            ++outcome.filesPlaced;
            continue;
        }
        const DWORD error = GetLastError();
        // On failure the target gets its read-only attribute back, and its staged copy is removed.
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
            SetFileAttributesW(target.c_str(), attributes);
        RemoveFile(staged[i]);
        failures += "\n" + NarrowPath(target) + ": " + ErrorText(error);
    }
    outcome.complete = failures.empty();
    if (!outcome.complete)
        outcome.message = "These files could not be replaced and are unchanged:" + failures;
    return outcome;
}
