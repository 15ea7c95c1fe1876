#include "folder_compare/file_list.h"

#include <windows.h>

#include <algorithm>
#include <deque>
#include <numeric>

#include "folder_compare/entry_info_windows.h"
#include "folder_compare/folder_matching.h"
#include "folder_compare/name_filters.h"

namespace {

// Links (junctions, symbolic links, Unix links seen through Wine; all of them
// reparse points) can lead a folder back to one of its ancestors. Such a
// folder is listed like any other but not entered: its contents are already
// being listed above it, and entering it would never end. Links to anywhere
// else are followed. Only a walk that went through a link can meet an
// ancestor again, so identities are read there alone: most trees have no
// links and pay nothing. Where a folder's identity cannot be read, this depth
// keeps the walk finite and the stack safe; a folder at it is listed but not
// entered either. No real tree comes near it: its paths would be far longer
// than the ANSI find functions take.
const size_t kMaxWalkDepth = 256;

// Entries go to a sink in batches of at most this many: small enough that
// their storage is reused from batch to batch rather than fresh memory each
// time, large enough that handing over costs nothing per entry.
const size_t kHandOverBatch = 4096;

class SearchHandle {
public:
    explicit SearchHandle(HANDLE handle) : handle_(handle) {}
    ~SearchHandle()
    {
        if (handle_ != INVALID_HANDLE_VALUE)
            FindClose(handle_);
    }
    SearchHandle(const SearchHandle&) = delete;
    SearchHandle& operator=(const SearchHandle&) = delete;
    HANDLE Get() const { return handle_; }

private:
    HANDLE handle_;
};

bool IsDotOrDotDot(const char* name)
{
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// folderPath ends in a backslash, ":" or is empty. False when the folder
// cannot be opened or its file system gives no index.
bool ReadFolderIdentity(const std::string& folderPath, uint32_t& volumeSerial, uint64_t& fileIndex,
                        uint64_t& creationTime)
{
    const std::string path = folderPath + ".";
    HANDLE folder =
        CreateFileA(path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (folder == INVALID_HANDLE_VALUE)
        return false;
    BY_HANDLE_FILE_INFORMATION info;
    const bool read = GetFileInformationByHandle(folder, &info) != FALSE;
    CloseHandle(folder);
    if (!read)
        return false;
    volumeSerial = info.dwVolumeSerialNumber;
    fileIndex = (uint64_t(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    creationTime = (uint64_t(info.ftCreationTime.dwHighDateTime) << 32) | info.ftCreationTime.dwLowDateTime;
    return fileIndex != 0;
}

}  // namespace

FileList::FileList(StopSignal& stop) : stop_(stop) {}

void FileList::Scan(const std::string& folderPath, bool listFolders, bool recurse, const std::string& ignoreFilter,
                    const std::string& includeFilter)
{
    entries_.clear();
    infos_.clear();
    failures_.clear();
    listFolders_ = listFolders;
    recurse_ = recurse;
    ignoreFilter_ = ignoreFilter;
    includeFilter_ = includeFilter;
    // A walk that throws leaves this behind; every scan starts afresh.
    walkPath_.clear();
    batchPaths_.clear();
    batchInfos_.clear();
    try {
        Walk(folderPath, std::string(), false);
    } catch (...) {
        HandOver();  // what was listed before the walk ended stays listed
        throw;
    }
    HandOver();
}

void FileList::Append(std::string path, const EntryInfo& info)
{
    if (!sink_) {
        entries_.push_back(std::move(path));
        infos_.push_back(info);
        return;
    }
    batchPaths_.push_back(std::move(path));
    batchInfos_.push_back(info);
    if (batchPaths_.size() >= kHandOverBatch)
        HandOver();
}

void FileList::HandOver()
{
    if (!sink_ || batchPaths_.empty())
        return;
    sink_->Add(std::move(batchPaths_), std::move(batchInfos_));
    batchPaths_.clear();
    batchInfos_.clear();
}

void FileList::RecordFailure(const Failure& failure)
{
    failures_.push_back(failure);
    if (sink_) {
        HandOver();
        sink_->AddFailure(failure);
    }
}

bool FileList::FolderIdentity::operator==(const FolderIdentity& other) const
{
    return volumeSerial == other.volumeSerial && fileIndex == other.fileIndex && creationTime == other.creationTime;
}

bool FileList::IsIdentified(WalkedFolder& folder)
{
    if (!folder.identityRead) {
        folder.identityRead = true;
        folder.identified = ReadFolderIdentity(folder.path, folder.identity.volumeSerial, folder.identity.fileIndex,
                                               folder.identity.creationTime);
    }
    return folder.identified;
}

bool FileList::LeadsBackToAncestor()
{
    WalkedFolder& folder = walkPath_.back();
    if (!IsIdentified(folder))
        return false;
    for (size_t i = 0; i + 1 < walkPath_.size(); ++i)
        if (IsIdentified(walkPath_[i]) && walkPath_[i].identity == folder.identity)
            return true;
    return false;
}

void FileList::Walk(std::string folderPath, const std::string& relativePrefix, bool throughLink)
{
    if (!folderPath.empty() && folderPath.back() != '\\' && folderPath.back() != ':')
        folderPath += '\\';

    if (walkPath_.size() >= kMaxWalkDepth)
        return;
    walkPath_.emplace_back();
    walkPath_.back().path = folderPath;
    if (throughLink && LeadsBackToAncestor()) {
        walkPath_.pop_back();
        return;
    }

    // A folder can take long to list: what came before it goes on first.
    HandOver();
    const std::string searchSpecification = folderPath + "*";
    WIN32_FIND_DATAA found;
    HANDLE first = FindFirstFileExA(searchSpecification.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch,
                                    nullptr, FIND_FIRST_EX_LARGE_FETCH);
    if (first == INVALID_HANDLE_VALUE) {
        const DWORD systemError = GetLastError();
        // Nothing of the tree can be listed: the caller tells why.
        if (relativePrefix.empty())
            throw Error{Error::CannotList, folderPath, systemError};
        // One sub-folder that cannot be listed leaves the rest of the tree
        // as it is.
        RecordFailure({folderPath, relativePrefix, systemError});
        walkPath_.pop_back();
        return;
    }
    // The folder's entries are read whole and sorted before any is handed
    // on, so that the listing comes out sorted and can be paired while the
    // walk goes on.
    struct Child {
        std::string name;  // folders end in a backslash
        EntryInfo info;
        bool isFolder;
        bool isLink;
    };
    // A deque grows without moving what it holds, and the sort orders
    // indexes: a big folder's entries are written once, which under Wine,
    // where every fresh page costs a fault, is most of what listing costs.
    std::deque<Child> children;
    {
        SearchHandle search(first);
        do {
            if (stop_.IsSet())
                throw Error{Error::Stopped, std::string(), 0};
            if (IsDotOrDotDot(found.cFileName))
                continue;
            const bool isFolder = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
            std::string name = found.cFileName;
            if (isFolder)
                name += '\\';
            if (!PassesFilters(name, ignoreFilter_, includeFilter_))
                continue;
            children.push_back({std::move(name), EntryInfoOf(found), isFolder,
                                (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0});
        } while (FindNextFileA(search.Get(), &found));
        // A listing cut short is a failure, not the end of the folder.
        const DWORD systemError = GetLastError();
        if (systemError != ERROR_NO_MORE_FILES)
            RecordFailure({folderPath, relativePrefix, systemError});
    }
    // Names equal but for letter case keep the order the system gave them.
    std::vector<uint32_t> order(children.size());
    std::iota(order.begin(), order.end(), 0u);
    std::sort(order.begin(), order.end(), [&children](uint32_t a, uint32_t b) {
        const int compared = CompareNamesIgnoringCase(children[a].name, children[b].name);
        return compared != 0 ? compared < 0 : a < b;
    });
    for (const uint32_t index : order) {
        const Child& child = children[index];
        if (stop_.IsSet())
            throw Error{Error::Stopped, std::string(), 0};
        if (!child.isFolder || listFolders_)
            Append(relativePrefix + child.name, child.info);
        if (child.isFolder && recurse_)
            Walk(folderPath + child.name, relativePrefix + child.name, throughLink || child.isLink);
    }
    walkPath_.pop_back();
}
