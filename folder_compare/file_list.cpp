#include "file_list.h"

#include <windows.h>

#include "name_filters.h"

namespace {

// Links (junctions, symbolic links, Unix links seen through Wine) can lead a
// folder back to one of its ancestors. Such a folder is listed like any other
// but not entered: its contents are already being listed above it, and
// entering it would never end. Links to anywhere else are followed. Where a
// folder's identity cannot be read, this depth keeps the walk finite and the
// stack safe; a folder at it is listed but not entered either. No real tree
// comes near it: its paths would be far longer than the ANSI find functions
// take.
const size_t kMaxWalkDepth = 256;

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
    HANDLE folder = CreateFileA(path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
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

FileList::FileList(void* stopEvent) : stopEvent_(stopEvent) {}

void FileList::Scan(const std::string& folderPath, bool listFolders, bool recurse, const std::string& ignoreFilter,
                    const std::string& includeFilter)
{
    entries_.clear();
    listFolders_ = listFolders;
    recurse_ = recurse;
    ignoreFilter_ = ignoreFilter;
    includeFilter_ = includeFilter;
    // A walk that throws leaves these behind; every scan starts afresh.
    walkPath_.clear();
    walkDepth_ = 0;
    Walk(folderPath, std::string());
}

void FileList::Walk(std::string folderPath, const std::string& relativePrefix)
{
    if (!folderPath.empty() && folderPath.back() != '\\' && folderPath.back() != ':')
        folderPath += '\\';

    if (walkDepth_ >= kMaxWalkDepth)
        return;
    FolderIdentity identity;
    const bool identified =
        ReadFolderIdentity(folderPath, identity.volumeSerial, identity.fileIndex, identity.creationTime);
    if (identified) {
        for (const FolderIdentity& ancestor : walkPath_)
            if (ancestor.volumeSerial == identity.volumeSerial && ancestor.fileIndex == identity.fileIndex &&
                ancestor.creationTime == identity.creationTime)
                return;
        walkPath_.push_back(identity);
    }
    ++walkDepth_;

    const std::string searchSpecification = folderPath + "*";
    WIN32_FIND_DATAA found;
    HANDLE first = FindFirstFileExA(searchSpecification.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr,
                                    FIND_FIRST_EX_LARGE_FETCH);
    if (first == INVALID_HANDLE_VALUE) {
        const DWORD systemError = GetLastError();
        throw Error{Error::CannotList, searchSpecification, systemError};
    }
    SearchHandle search(first);
    do {
        if (stopEvent_ && WaitForSingleObject(static_cast<HANDLE>(stopEvent_), 0) == WAIT_OBJECT_0)
            throw Error{Error::Stopped, std::string(), 0};
        if (IsDotOrDotDot(found.cFileName))
            continue;
        const bool isFolder = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        std::string name = found.cFileName;
        if (isFolder)
            name += '\\';
        if (!PassesFilters(name, ignoreFilter_, includeFilter_))
            continue;
        if (!isFolder || listFolders_)
            entries_.push_back(relativePrefix + name);
        if (isFolder && recurse_)
            Walk(folderPath + name, relativePrefix + name);
    } while (FindNextFileA(search.Get(), &found));
    // A listing cut short is an error, not the end of the folder.
    const DWORD systemError = GetLastError();
    if (systemError != ERROR_NO_MORE_FILES)
        throw Error{Error::CannotList, searchSpecification, systemError};

    --walkDepth_;
    if (identified)
        walkPath_.pop_back();
}
