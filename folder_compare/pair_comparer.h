#pragma once
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

// Compares the pairs of a folder comparison on two threads: the caller and
// one helper. The caller takes the results in order of their index; whichever
// thread is free compares the next pair that nobody has taken yet, so both
// processors are busy while files are opened and read, which is where a
// thorough comparison spends its time. At most two pairs are in memory at once.
class PairComparer {
public:
    // Compares pair `index` and returns its result (0 or more). Each thread
    // passes its own scratch buffer. A compare that throws is repeated when
    // its result is asked for, and the exception then goes out of Result.
    using Compare = std::function<int(size_t index, std::vector<char>& scratch)>;

    // Starts the helper when there are at least two pairs.
    PairComparer(size_t count, Compare compare);
    // Waits for the helper to finish the pair it is comparing, if any.
    ~PairComparer();
    PairComparer(const PairComparer&) = delete;
    PairComparer& operator=(const PairComparer&) = delete;

    // The result of pair `index`; indexes must be asked for in increasing order.
    int Result(size_t index);

private:
    static constexpr int kPending = -1;
    static constexpr int kFailed = -2;

    // Takes the next untaken pair and compares it; false when none is left.
    bool CompareNext(std::vector<char>& scratch);
    void RunHelper();

    size_t count_;
    Compare compare_;
    std::unique_ptr<std::atomic<int>[]> results_;
    std::atomic<size_t> next_{0};
    std::atomic<bool> cancelled_{false};
    std::vector<char> scratch_;
    std::thread helper_;
};
