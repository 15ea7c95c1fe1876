#include "folder_compare/listing_feeds.h"

#include <chrono>

namespace {

template <typename T>
void MoveAppend(std::vector<T>& from, std::vector<T>& to)
{
    if (to.empty()) {
        to.swap(from);
        return;
    }
    to.reserve(to.size() + from.size());
    for (T& item : from)
        to.push_back(std::move(item));
    from.clear();
}

}  // namespace

ListingFeeds::ListingFeeds()
{
    feeds_[0].owner_ = this;
    feeds_[1].owner_ = this;
}

void ListingFeeds::Feed::Add(std::vector<std::string>&& paths, std::vector<EntryInfo>&& infos)
{
    Batch batch{std::move(paths), std::move(infos)};
    std::lock_guard<std::mutex> guard(owner_->lock_);
    pendingEntries_ += batch.paths.size();
    pending_.batches.push_back(std::move(batch));
    owner_->Arrived(pendingEntries_ >= kWakeEntries);
}

void ListingFeeds::Feed::AddFailure(const FileList::Failure& failure)
{
    std::lock_guard<std::mutex> guard(owner_->lock_);
    pending_.failures.push_back(failure);
    owner_->Arrived(false);
}

void ListingFeeds::Feed::End()
{
    std::lock_guard<std::mutex> guard(owner_->lock_);
    ended_ = true;
    owner_->Arrived(true);
}

void ListingFeeds::Arrived(bool wake)
{
    news_ = true;
    // Only a worker that sleeps is woken, and only for a full batch or a
    // listing's end: what else comes waits for its next look, at most its
    // wait's timeout later. A tree hands over at every folder, and under
    // Wine each wake-up is a round trip to its server.
    if (waiting_ && wake)
        arrived_.notify_one();
}

bool ListingFeeds::Take(int side, Arrivals& into)
{
    std::lock_guard<std::mutex> guard(lock_);
    Feed& feed = feeds_[side];
    MoveAppend(feed.pending_.batches, into.batches);
    feed.pendingEntries_ = 0;
    MoveAppend(feed.pending_.failures, into.failures);
    return feed.ended_;
}

void ListingFeeds::WaitForMore(unsigned milliseconds)
{
    std::unique_lock<std::mutex> guard(lock_);
    if (!news_) {
        waiting_ = true;
        arrived_.wait_for(guard, std::chrono::milliseconds(milliseconds), [this] { return news_; });
        waiting_ = false;
    }
    news_ = false;
}
