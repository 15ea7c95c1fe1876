#pragma once
#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "folder_compare/folder_failures.h"
#include "folder_compare/folder_item.h"

// What a folder comparison job works on and publishes: the two folders, what
// could not be listed or read, the two result trees and the rows in order. Shared by the view and the running job
// through a reference count; the worker adds items and rows under the lock, the view reads rows below the published
// count under the same lock.
class FolderComparisonRequest {
public:
    // Error flags; the failures say which paths and why.
    // A compared folder that does not exist (the path names nothing).
    static constexpr int32_t kFirstNotFound = 1;
    static constexpr int32_t kSecondNotFound = 2;
    // A folder that exists but could not be listed, or a sub-folder of it.
    static constexpr int32_t kFirstUnlistable = 4;
    static constexpr int32_t kSecondUnlistable = 8;
    // The two listings could not be matched (the difference engine failed,
    // typically out of memory); the rows published before the failure stay.
    static constexpr int32_t kMatchingFailed = 16;
    // A compared folder that names a file.
    static constexpr int32_t kFirstNotAFolder = 32;
    static constexpr int32_t kSecondNotAFolder = 64;
    // A pair of files whose contents could not be compared (its rows are in
    // state Error).
    static constexpr int32_t kPairsFailed = 128;

    FolderComparisonRequest(std::string firstFolder, std::string secondFolder);
    FolderComparisonRequest(const FolderComparisonRequest&) = delete;
    FolderComparisonRequest& operator=(const FolderComparisonRequest&) = delete;

    void AddRef();
    // Frees the request, both trees and every row with the last reference.
    void Release();

    std::mutex& Lock() { return lock_; }

    // The job's stop signal (a manual-reset event handle, not owned), stored
    // by whoever starts the job.
    void* stopEvent = nullptr;
    const std::string firstFolder;
    const std::string secondFolder;
    // Written by the worker before its final reports; read after them.
    int32_t errorFlags = 0;
    // Every path that could not be listed or read, once, in the order met:
    // the first folder's listing, the second's, then the pairs in row order.
    std::vector<FolderFailure> failures;

    // Under the lock.
    FolderItem* FirstRoot() const { return roots_[0]; }
    FolderItem* SecondRoot() const { return roots_[1]; }
    // Makes both roots (empty name, state None, expanded).
    void CreateRoots();
    // A new item owned by the request (not yet linked anywhere).
    FolderItem* NewItem();
    // Appends a row and counts it published.
    void Publish(const EntryPair& row);
    size_t RowCount() const { return rows_.size(); }
    const EntryPair& Row(size_t index) const { return rows_[index]; }

private:
    ~FolderComparisonRequest();

    std::atomic<int32_t> references_{1};
    std::mutex lock_;
    FolderItem* roots_[2] = {nullptr, nullptr};
    // Deques: what they hold never moves as they grow, and a big comparison's
    // items and rows come in a few blocks instead of one allocation each.
    std::deque<FolderItem> items_;
    std::deque<EntryPair> rows_;
};
