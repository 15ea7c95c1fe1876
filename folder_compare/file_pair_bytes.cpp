/*
 * Decides whether two files hold the same bytes. Both files are opened through a handle wrapper
 * that keeps each open's error. If either open fails, the result is Unreadable and carries both
 * errors. Without compareBytes the default Different stands once both are open. Otherwise the
 * caller's buffer is split into two 64 KiB halves, and the files are read in lockstep until a
 * block differs, a read fails, or both end together.
 */
#include "folder_compare/file_pair_bytes.h"

#include <windows.h>

#include <cstring>

namespace {

class ReadableFile {
public:
    explicit ReadableFile(const std::string& path)
        : handle_(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_FLAG_SEQUENTIAL_SCAN, nullptr)),
          error_(handle_ == INVALID_HANDLE_VALUE ? GetLastError() : 0)
    {}
    ~ReadableFile()
    {
        if (handle_ != INVALID_HANDLE_VALUE)
            CloseHandle(handle_);
    }
    ReadableFile(const ReadableFile&) = delete;
    ReadableFile& operator=(const ReadableFile&) = delete;

    HANDLE Handle() const { return handle_; }
    // 0 once opened.
    DWORD Error() const { return error_; }

private:
    HANDLE handle_;
    DWORD error_;
};

}  // namespace

PairBytes ComparePairBytes(const std::string& firstPath, const std::string& secondPath, bool compareBytes,
                           std::vector<char>& blocks)
{
    PairBytes result;
    // Both files are opened before any error is checked, so an Unreadable result reports the error
    // of each side, not just the first one met.
    const ReadableFile files[2] = {ReadableFile(firstPath), ReadableFile(secondPath)};
    for (int side = 0; side < 2; ++side)
        result.systemError[side] = files[side].Error();
    if (result.systemError[0] != 0 || result.systemError[1] != 0) {
        result.outcome = PairBytes::Unreadable;
        return result;
    }
    if (!compareBytes)
        return result;

    static constexpr DWORD kBlock = 64 * 1024;
    blocks.resize(2 * kBlock);
    char* const block[2] = {blocks.data(), blocks.data() + kBlock};
    for (;;) {
        DWORD read[2] = {0, 0};
        for (int side = 0; side < 2; ++side) {
            if (!ReadFile(files[side].Handle(), block[side], kBlock, &read[side], nullptr)) {
                result.systemError[side] = GetLastError();
                result.outcome = PairBytes::Unreadable;
                return result;
            }
        }
        // Unequal lengths or bytes return the default Different. Equal reads of zero mean both
        // files ended together: two 100 KiB files match after reads of 64 and 36 KiB, then 0 and
        // 0.
        if (read[0] != read[1] || std::memcmp(block[0], block[1], read[0]) != 0)
            return result;
        if (read[0] == 0) {
            result.outcome = PairBytes::Same;
            return result;
        }
    }
}
