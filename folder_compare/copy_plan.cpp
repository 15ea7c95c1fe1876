/*
 * Works out a CopyPlan before anything is written. PlanCopy resolves both roots to full paths and
 * passes each joined source and target to a Planner. The Planner checks that the source still
 * exists with the kind its relative path names, records missing target folders parent first, walks
 * folders recursively, and collects each file once with its size. Every obstacle becomes one line
 * in plan.problems. CheckFreeSpace then groups the planned files by the free-space figures of
 * their nearest existing folder and adds a problem for each group that needs more than is free.
 */
#include "folder_compare/copy_plan.h"

#include <cstdio>
#include <map>
#include <set>
#include <tuple>

#include "folder_compare/copy_file_list.h"
#include "folder_compare/folder_item.h"
#include "foundation/ui_text.h"

namespace {

// Free space is counted in whole blocks of this size, the usual cluster.
constexpr uint64_t kBlock = 4096;

bool Exists(DWORD attributes)
{
    return attributes != INVALID_FILE_ATTRIBUTES;
}

bool IsFolder(DWORD attributes)
{
    return Exists(attributes) && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

std::wstring FullPath(const std::wstring& path)
{
    // A call with no buffer returns the size needed including the terminating zero; 0 means
    // failure, and the input path is returned unchanged.
    DWORD needed = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (needed == 0)
        return path;
    std::wstring full(needed, L'\0');
    DWORD length = GetFullPathNameW(path.c_str(), needed, &full[0], nullptr);
    // A success returns the length without the zero; a result not below needed is treated as
    // failure, and the input path is used.
    full.resize(length < needed ? length : 0);
    return full.empty() ? path : full;
}

std::wstring ParentOf(const std::wstring& path)
{
    // Only backslashes split: "C:\a\b" gives "C:\a", "C:\a" gives "C:", and a name without a
    // backslash gives an empty string.
    size_t slash = path.find_last_of(L'\\');
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
}

std::wstring Lowered(std::wstring text)
{
    // Set keys are lowered so paths differing only in case count as one entry.
    if (!text.empty())
        CharLowerBuffW(&text[0], static_cast<DWORD>(text.size()));
    return text;
}

std::string SizeText(uint64_t bytes)
{
    char text[64];
    // Below 1 MB sizes round up to whole KB, so 1500 bytes gives "2 KB"; from 1 MB on one decimal
    // is shown, so 1572864 gives "1.5 MB".
    if (bytes < 1024 * 1024)
        std::snprintf(text, sizeof text, "%llu KB", static_cast<unsigned long long>((bytes + 1023) / 1024));
    else
        std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(bytes) / (1024.0 * 1024.0));
    return text;
}

// One Planner serves all entries of a PlanCopy. Its sets persist between entries, so a folder and
// a file inside it that are both named are planned once, and known folders are not checked on disk
// again.
class Planner {
public:
    explicit Planner(CopyPlan& plan) : plan_(plan) {}

    void AddEntry(const std::wstring& source, const std::wstring& target, const std::string& relative)
    {
        // The kind wanted comes from the relative path and is checked against the disk, so an
        // entry that changed since the comparison is reported, not copied.
        const bool wantFolder = IsFolderPath(relative);
        const DWORD attributes = GetFileAttributesW(source.c_str());
        if (!Exists(attributes)) {
            plan_.problems.push_back(NarrowPath(source) + " no longer exists.");
            return;
        }
        if (IsFolder(attributes) != wantFolder) {
            plan_.problems.push_back(NarrowPath(source) +
                                     (wantFolder ? " is no longer a folder." : " is now a folder."));
            return;
        }
        // The target's parent must be usable first; if it is not, the entry is dropped and the
        // problem is already recorded.
        if (!NeedFolder(ParentOf(target)))
            return;
        if (wantFolder)
            AddFolder(source, target);
        else
            AddFile(source, target);
    }

private:
    // Records the folder and its missing ancestors for creation; false when
    // a file stands in the way.
    bool NeedFolder(const std::wstring& folder)
    {
        // An empty path or a drive such as "C:" ends the climb and is taken as present.
        if (folder.empty() || folder.back() == L':' || folders_.count(Lowered(folder)))
            return true;
        const DWORD attributes = GetFileAttributesW(folder.c_str());
        if (Exists(attributes) && !IsFolder(attributes)) {
            plan_.problems.push_back("The file " + NarrowPath(folder) + " stands where a folder is needed.");
            return false;
        }
        if (!Exists(attributes)) {
            // The parent is handled first, so each missing folder lands after its parent: with
            // "D:\x" and "D:\x\y" both missing, "D:\x" is listed first.
            if (!NeedFolder(ParentOf(folder)))
                return false;
            plan_.missingFolders.push_back(folder);
        }
        // Existing folders are recorded too, so later entries below them skip the disk check.
        folders_.insert(Lowered(folder));
        return true;
    }

    void AddFile(const std::wstring& source, const std::wstring& target)
    {
        // The target is recorded before the checks, so a repeated target (case ignored) is skipped
        // silently, even one that already failed.
        if (!files_.insert(Lowered(target)).second)
            return;
        WIN32_FILE_ATTRIBUTE_DATA data{};
        if (!GetFileAttributesExW(source.c_str(), GetFileExInfoStandard, &data)) {
            plan_.problems.push_back(NarrowPath(source) + " no longer exists.");
            return;
        }
        // An existing file at the target is allowed; only a folder there is a problem.
        if (IsFolder(GetFileAttributesW(target.c_str()))) {
            plan_.problems.push_back("The folder " + NarrowPath(target) + " stands where a file is to go.");
            return;
        }
        PlannedFile file;
        file.source = source;
        file.target = target;
        file.size = (static_cast<uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
        plan_.files.push_back(file);
    }

    void AddFolder(const std::wstring& source, const std::wstring& target)
    {
        // The target folder itself is planned first, so an empty source folder still gets created.
        if (!NeedFolder(target))
            return;
        WIN32_FIND_DATAW found{};
        HANDLE search = FindFirstFileW((source + L"\\*").c_str(), &found);
        if (search == INVALID_HANDLE_VALUE) {
            // ERROR_FILE_NOT_FOUND means the folder has no entries, which is not a problem; any
            // other failure is.
            if (GetLastError() != ERROR_FILE_NOT_FOUND)
                plan_.problems.push_back("The folder " + NarrowPath(source) + " could not be read.");
            return;
        }
        do {
            const std::wstring name = found.cFileName;
            if (name == L"." || name == L"..")
                continue;
            // Subfolders recurse through AddFolder, so each level's missing target folder is
            // planned before its files.
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                AddFolder(source + L"\\" + name, target + L"\\" + name);
            else
                AddFile(source + L"\\" + name, target + L"\\" + name);
        } while (FindNextFileW(search, &found));
        FindClose(search);
    }

    CopyPlan& plan_;
    std::set<std::wstring> folders_;  // lowered: known to exist or to be created
    std::set<std::wstring> files_;    // lowered targets already planned
};

// The folder a target will be written in, or its nearest existing ancestor.
std::wstring NearestExistingFolder(const std::wstring& target)
{
    std::wstring folder = ParentOf(target);
    // Climbs until a folder exists; the result is empty when none does.
    while (!folder.empty() && !IsFolder(GetFileAttributesW(folder.c_str())))
        folder = ParentOf(folder);
    return folder;
}

}  // namespace

std::wstring WidePath(const std::string& path)
{
    return UiText(path);
}

std::string NarrowPath(const std::wstring& path)
{
    if (path.empty())
        return std::string();
    const int size = static_cast<int>(path.size());
    // CP_ACP is the system's ANSI code page; the first call gives the size, the second fills the
    // text, and a failed size gives an empty string.
    const int needed = WideCharToMultiByte(CP_ACP, 0, path.data(), size, nullptr, 0, nullptr, nullptr);
    if (needed <= 0)
        return std::string();
    std::string text(static_cast<size_t>(needed), '\0');
    WideCharToMultiByte(CP_ACP, 0, path.data(), size, &text[0], needed, nullptr, nullptr);
    return text;
}

CopyPlan PlanCopy(const std::string& sourceRoot, const std::string& destination, const std::vector<std::string>& paths)
{
    CopyPlan plan;
    Planner planner(plan);
    // Both roots are made full, so relative roots resolve against the current folder and the climb
    // in NeedFolder ends at a drive.
    const std::string from = NarrowPath(FullPath(WidePath(sourceRoot)));
    const std::string to = NarrowPath(FullPath(WidePath(destination)));
    for (const std::string& relative : paths) {
        // Trailing separators are dropped so a folder's path names the folder itself: "sub\" under
        // "C:\src" becomes "C:\src\sub".
        const std::wstring source = WidePath(WithoutTrailingSeparators(JoinCopyPath(from, relative)));
        const std::wstring target = WidePath(WithoutTrailingSeparators(JoinCopyPath(to, relative)));
        planner.AddEntry(source, target, relative);
    }
    return plan;
}

void CheckFreeSpace(CopyPlan& plan)
{
    // Folders on one file system report the same figures; a mount inside the
    // tree reports its own.
    using Reading = std::tuple<uint64_t, uint64_t>;
    struct Need {
        std::wstring folder;
        uint64_t bytes = 0;
    };
    std::map<Reading, Need> needs;
    for (const PlannedFile& file : plan.files) {
        const std::wstring folder = NearestExistingFolder(file.target);
        ULARGE_INTEGER available{}, total{};
        // A file with no existing folder, or whose query fails, is left out of the sums.
        if (folder.empty() || !GetDiskFreeSpaceExW((folder + L"\\").c_str(), &available, &total, nullptr))
            continue;
        Need& need = needs[Reading(available.QuadPart, total.QuadPart)];
        // The first file's folder names its group in the message.
        if (need.folder.empty())
            need.folder = folder;
        // Each file is rounded up to whole 4096-byte blocks: 1 byte counts as 4096, 5000 bytes as
        // 8192, and an empty file as 0.
        need.bytes += (file.size + kBlock - 1) / kBlock * kBlock;
    }
    for (const auto& [reading, need] : needs) {
        const uint64_t available = std::get<0>(reading);
        // Only the available bytes are compared; the total serves just to tell file systems apart.
        if (need.bytes > available)
            plan.problems.push_back("There is not enough free space in " + NarrowPath(need.folder) +
                                    ": the files need " + SizeText(need.bytes) + ", " + SizeText(available) +
                                    " are free.");
    }
}
