#pragma once
#include <windows.h>

#include <exception>
#include <string>
#include <thread>
#include <vector>

#include "folder_compare/entry_info.h"
#include "folder_compare/file_list.h"
#include "folder_compare/listing_feeds.h"
#include "folder_compare/stop_signal.h"

// Lists one tree on a thread of its own while the folder worker lists the
// other: the two listings wait on their folders (often on different disks or
// machines) side by side rather than one after the other.
class BackgroundScan {
public:
    struct Options {
        bool listFolders = true;
        bool recurse = true;
        std::string ignoreFilter;
        std::string includeFilter;
    };

    // Starts listing folder; stopEvent (borrowed) stops it as it stops the
    // job. If no thread can be started, the listing happens in Finish. With
    // a feed (borrowed) the entries go there as they are found, and the feed
    // is ended when the listing ends, however it ends.
    BackgroundScan(HANDLE stopEvent, const std::string& folder, const Options& options,
                   ListingFeeds::Feed* feed = nullptr);
    // Stops a listing still under way and waits for its thread.
    ~BackgroundScan();
    BackgroundScan(const BackgroundScan&) = delete;
    BackgroundScan& operator=(const BackgroundScan&) = delete;

    // Waits for the listing. Throws the FileList::Error it ended with, or
    // whatever else it failed with, as a listing on this thread would.
    void Finish();
    // Whether the listing runs on its own thread; if not, only Finish lists.
    bool Started() const { return thread_.joinable() || ran_; }

    // After Finish, also after a failure: the entries found and the folders
    // that could not be listed.
    std::vector<std::string>& Entries() { return list_.Entries(); }
    std::vector<EntryInfo>& Infos() { return list_.Infos(); }
    std::vector<FileList::Failure>& Failures() { return list_.Failures(); }

private:
    void Run();

    StopSignal stop_;
    FileList list_;
    std::string folder_;
    Options options_;
    ListingFeeds::Feed* feed_;
    std::exception_ptr failure_;
    bool ran_ = false;
    std::thread thread_;
};
