#pragma once
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "folder_compare/entry_info.h"
#include "folder_compare/file_list.h"

// Carries what the two listings of a folder comparison find, while they
// walk their trees on threads of their own, to the worker that pairs the
// entries and publishes rows. Each listing hands over batches of entries;
// the worker takes every batch that came since its last look at once. The
// batches are passed on whole, never copied or merged: their storage goes
// back to the heap for the next ones.
class ListingFeeds {
public:
    // Entries of one side in listing order; infos[i] belongs to paths[i].
    struct Batch {
        std::vector<std::string> paths;
        std::vector<EntryInfo> infos;
    };
    // What one side found since the worker last looked.
    struct Arrivals {
        std::vector<Batch> batches;
        std::vector<FileList::Failure> failures;
    };

    // The listing's end of one side.
    class Feed : public FileList::Sink {
    public:
        void Add(std::vector<std::string>&& paths, std::vector<EntryInfo>&& infos) override;
        void AddFailure(const FileList::Failure& failure) override;
        // Nothing more will come; the listing may have failed or been stopped.
        void End();

    private:
        friend class ListingFeeds;
        ListingFeeds* owner_ = nullptr;
        Arrivals pending_;
        size_t pendingEntries_ = 0;
        bool ended_ = false;
    };

    ListingFeeds();
    ListingFeeds(const ListingFeeds&) = delete;
    ListingFeeds& operator=(const ListingFeeds&) = delete;

    Feed& Of(int side) { return feeds_[side]; }

    // Appends what came on the side since the last take to into's lists.
    // True when the side has ended and into now holds all of it.
    bool Take(int side, Arrivals& into);
    // Waits until either side brings a full batch or ends, or the time is up;
    // returns at once when anything came since the last wait.
    void WaitForMore(unsigned milliseconds);

private:
    // Entries that wake a sleeping worker at once.
    static constexpr size_t kWakeEntries = 4096;

    void Arrived(bool wake);

    std::mutex lock_;
    std::condition_variable arrived_;
    bool waiting_ = false;
    bool news_ = false;
    Feed feeds_[2];
};
