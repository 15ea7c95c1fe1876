/*
 * Lists a folder on a thread of its own. The constructor starts Run, and Run records any exception
 * and ends the feed. Finish joins the thread, lists on the calling thread when no thread could
 * start, and rethrows the stored failure.
 */
#include "folder_compare/background_scan.h"

BackgroundScan::BackgroundScan(HANDLE stopEvent, const std::string& folder, const Options& options,
                               ListingFeeds::Feed* feed)
    : stop_(stopEvent), list_(stop_), folder_(folder), options_(options), feed_(feed)
{
    list_.SetSink(feed_);
    // When std::thread throws, ran_ stays false, which is what makes Finish call Run itself.
    try {
        thread_ = std::thread(&BackgroundScan::Run, this);
    } catch (...) {
        // Listed in Finish instead.
    }
}

BackgroundScan::~BackgroundScan()
{
    if (thread_.joinable()) {
        // Raising the stop signal lets a listing still under way end before the join.
        stop_.Raise();
        thread_.join();
    }
}

void BackgroundScan::Run()
{
    try {
        list_.Scan(folder_, options_.listFolders, options_.recurse, options_.ignoreFilter, options_.includeFilter);
    } catch (...) {
        failure_ = std::current_exception();
    }
    // Finish reads ran_ and failure_ only after the join.
    ran_ = true;
    if (feed_)
        feed_->End();
}

void BackgroundScan::Finish()
{
    if (thread_.joinable())
        thread_.join();
    if (!ran_)
        Run();
    if (failure_)
        std::rethrow_exception(failure_);
}
