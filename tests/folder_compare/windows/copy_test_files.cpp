/*
 * Gives the copy tests real folders on disk. Each CopyTestFolder makes a fresh folder, named by
 * the process id and a running count, under the temporary folder or a given base. Tests write
 * files into it, which creates any parent folders first, and the whole tree is removed when the
 * object goes. Snapshot records every folder and file under the root with a short, readable
 * fingerprint of its contents, so a test can check that a tree ended as expected or did not
 * change. The free helpers read whole files, check whether paths exist and make repeatable test
 * bytes from a seed.
 */
#include "tests/folder_compare/windows/copy_test_files.h"

#include <cstdint>
#include <vector>

#include "folder_compare/copy_plan.h"

namespace {

// Removes depth first, contents before the folder, because RemoveDirectoryW removes only an empty
// folder. Failures are ignored, so anything that cannot be removed stays where it is.
void RemoveTree(const std::wstring& folder)
{
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = found.cFileName;
            if (name == L"." || name == L"..")
                continue;
            const std::wstring path = folder + L"\\" + name;
            // A read-only file cannot be deleted, so that flag is cleared first and the other
            // attributes are kept.
            SetFileAttributesW(path.c_str(), found.dwFileAttributes & ~FILE_ATTRIBUTE_READONLY);
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveTree(path);
            else
                DeleteFileW(path.c_str());
        } while (FindNextFileW(search, &found));
        FindClose(search);
    }
    RemoveDirectoryW(folder.c_str());
}

// Adds each entry under folder to entries, keyed by prefix plus its name. Folders get a trailing
// backslash and an empty value, and files get their Fingerprint. Example: a file x.txt inside d
// gives the keys "d\" and "d\x.txt". A folder that cannot be searched adds nothing.
void Collect(const std::wstring& folder, const std::string& prefix, std::map<std::string, std::string>& entries)
{
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        const std::wstring name = found.cFileName;
        if (name == L"." || name == L"..")
            continue;
        const std::string relative = prefix + NarrowPath(name);
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            entries[relative + "\\"] = "";
            // The folder's key, with its trailing backslash, becomes the prefix of everything
            // inside it.
            Collect(folder + L"\\" + name, relative + "\\", entries);
        } else {
            entries[relative] = Fingerprint(ReadWhole(NarrowPath(folder + L"\\" + name)));
        }
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

}  // namespace

CopyTestFolder::CopyTestFolder(const std::string& base)
{
    // Counts the folders made in this process, so two in one process get different names; the
    // process id keeps parallel test processes apart.
    static int count = 0;
    std::string parent = base;
    if (parent.empty()) {
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        parent = NarrowPath(temp);
    }
    if (parent.back() != '\\')
        parent += '\\';
    root_ = parent + "lumaro_copy_" + std::to_string(GetCurrentProcessId()) + "_" + std::to_string(++count);
    CreateDirectoryW(WidePath(root_).c_str(), nullptr);
}

CopyTestFolder::~CopyTestFolder()
{
    RemoveTree(WidePath(root_));
}

// Creates each level in turn: "a\b" makes root\a, then root\a\b. A failure on a level that already
// exists is ignored. Empty pieces from doubled or trailing backslashes are skipped, and an empty
// path creates nothing.
void CopyTestFolder::MakeFolder(const std::string& relative) const
{
    std::string path = root_;
    size_t start = 0;
    while (start <= relative.size()) {
        size_t end = relative.find('\\', start);
        if (end == std::string::npos)
            end = relative.size();
        if (end > start) {
            path += "\\" + relative.substr(start, end - start);
            CreateDirectoryW(WidePath(path).c_str(), nullptr);
        }
        start = end + 1;
    }
}

void CopyTestFolder::Write(const std::string& relative, const std::string& bytes) const
{
    // Only the part before the last backslash names folders; a bare name goes straight into the
    // root.
    const size_t slash = relative.rfind('\\');
    if (slash != std::string::npos)
        MakeFolder(relative.substr(0, slash));
    // CREATE_ALWAYS replaces any existing contents. If the file cannot be created, nothing is
    // written and nothing is reported.
    HANDLE file = CreateFileW(WidePath(*this / relative).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
}

std::map<std::string, std::string> CopyTestFolder::Snapshot() const
{
    std::map<std::string, std::string> entries;
    Collect(WidePath(root_), "", entries);
    return entries;
}

std::string ReadWhole(const std::string& path)
{
    // Sharing read and write lets a file that another handle still has open for writing be read. A
    // file that cannot be opened reads as "<missing>", which then shows in a failed comparison.
    HANDLE file = CreateFileW(WidePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return "<missing>";
    std::string bytes;
    char buffer[65536];
    DWORD got = 0;
    // Reads in 64 KiB pieces until ReadFile fails or returns zero bytes at the end of the file.
    while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0)
        bytes.append(buffer, got);
    CloseHandle(file);
    return bytes;
}

bool PathExists(const std::string& path)
{
    return GetFileAttributesW(WidePath(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string Fingerprint(const std::string& bytes)
{
    // Up to 64 bytes the text itself is the fingerprint; anything longer becomes its size and a
    // 64-bit hash.
    if (bytes.size() <= 64)
        return bytes;
    uint64_t hash = 14695981039346656037ull;
    // Each byte is mixed in by xor and then a multiply that wraps modulo 2^64, so both the bytes
    // and their order change the hash.
    for (char byte : bytes)
        hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ull;
    return std::to_string(bytes.size()) + " bytes, hash " + std::to_string(hash);
}

std::string SomeBytes(size_t size, unsigned seed)
{
    std::string bytes(size, '\0');
    // The seed is spread once before the loop, and seed 0 starts at state 1. Each byte takes bits
    // 16 to 23 of the next state, so the same size and seed give the same bytes.
    unsigned state = seed * 2654435761u + 1;
    for (char& byte : bytes) {
        state = state * 1103515245u + 12345u;
        byte = static_cast<char>(state >> 16);
    }
    return bytes;
}
