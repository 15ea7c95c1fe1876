#include "folder_compare/pair_comparer.h"

#include <chrono>

PairComparer::PairComparer(size_t count, Compare compare)
    : count_(count), compare_(std::move(compare)), results_(new std::atomic<int>[count])
{
    for (size_t i = 0; i < count_; ++i)
        results_[i].store(kPending, std::memory_order_relaxed);
    if (count_ >= 2) {
        try {
            helper_ = std::thread(&PairComparer::RunHelper, this);
        } catch (...) {
            // Without a helper the caller compares every pair itself.
        }
    }
}

PairComparer::~PairComparer()
{
    cancelled_.store(true);
    if (helper_.joinable())
        helper_.join();
}

void PairComparer::RunHelper()
{
    std::vector<char> scratch;
    while (!cancelled_.load() && CompareNext(scratch)) {}
}

bool PairComparer::CompareNext(std::vector<char>& scratch)
{
    const size_t index = next_.fetch_add(1);
    if (index >= count_)
        return false;
    int result = kFailed;
    try {
        result = compare_(index, scratch);
    } catch (...) {
        // Compared again when its turn comes, so that the failure goes out
        // of Result in order.
    }
    results_[index].store(result, std::memory_order_release);
    return true;
}

int PairComparer::Result(size_t index)
{
    for (;;) {
        const int result = results_[index].load(std::memory_order_acquire);
        if (result == kFailed)
            return compare_(index, scratch_);
        if (result != kPending)
            return result;
        // Rather than wait, compare a pair further on; only when every pair
        // is taken does the caller wait for the helper's last one.
        if (!CompareNext(scratch_))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}
