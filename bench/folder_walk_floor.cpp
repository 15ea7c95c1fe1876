// The least a folder comparison must ask of the system: list both trees the
// way the comparison does (one search per folder, large fetches, no short
// names), and with --read also open and read every file once. Run under Wine
// by bench/folder_compare.sh, it shows what Wine's own calls cost before any
// comparing is done.
//
// Usage: folder_walk_floor [--read] FOLDER...   (prints entries and bytes read)

#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Totals {
    uint64_t entries = 0;
    uint64_t bytes = 0;
};

void ReadWhole(const std::string& path, std::vector<char>& block, Totals& totals)
{
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    DWORD read = 0;
    while (ReadFile(file, block.data(), static_cast<DWORD>(block.size()), &read, nullptr) && read != 0)
        totals.bytes += read;
    CloseHandle(file);
}

void Walk(const std::string& folder, bool readFiles, std::vector<char>& block, Totals& totals)
{
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileExA((folder + "*").c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr,
                                     FIND_FIRST_EX_LARGE_FETCH);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        const char* name = found.cFileName;
        if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
            continue;
        ++totals.entries;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            Walk(folder + name + "\\", readFiles, block, totals);
        else if (readFiles)
            ReadWhole(folder + name, block, totals);
    } while (FindNextFileA(search, &found));
    FindClose(search);
}

}  // namespace

int main(int argc, char** argv)
{
    bool readFiles = false;
    Totals totals;
    std::vector<char> block(64 * 1024);
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--read") == 0) {
            readFiles = true;
            continue;
        }
        std::string folder = argv[i];
        if (!folder.empty() && folder.back() != '\\')
            folder += '\\';
        Walk(folder, readFiles, block, totals);
    }
    std::printf("%llu entries, %llu bytes read\n", static_cast<unsigned long long>(totals.entries),
                static_cast<unsigned long long>(totals.bytes));
    return 0;
}
