#pragma once
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "folder_compare/folder_failures.h"

// A re-test of listed pairs: which relative paths to compare again, and the
// states found for each, written by the worker under the lock while the
// view takes the finished ones (below the done count).
class CFolderRetestInfo {
public:
    // How a row of the folder list is known to a re-test; the row converts
    // back from it.
    class Retestable {
    public:
        virtual ~Retestable() = default;
    };

    struct RetestEntry {
        std::string path;  // relative path of the pair
        int32_t firstState = 0;
        int32_t secondState = 0;
        Retestable* row = nullptr;
    };

    CFolderRetestInfo(std::string firstFolder, std::string secondFolder);
    CFolderRetestInfo(const CFolderRetestInfo&) = delete;
    CFolderRetestInfo& operator=(const CFolderRetestInfo&) = delete;

    void AddRef();
    void Release();

    std::mutex& Lock() { return lock_; }

    void* stopEvent = nullptr;  // manual-reset event handle, not owned
    const std::string firstFolder;
    const std::string secondFolder;

    // Under the lock.
    std::vector<RetestEntry> entries;
    size_t done = 0;
    // The files that could not be read, in entry order (their entries are
    // in state Error).
    std::vector<FolderFailure> failures;

private:
    ~CFolderRetestInfo();

    std::atomic<int32_t> references_{1};
    std::mutex lock_;
};
