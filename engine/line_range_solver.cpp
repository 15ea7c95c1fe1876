#include "engine/line_range_solver.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <memory>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/diff_constants.h"
#include "engine/diff_errors.h"

namespace {

using middle_snake::Search;
using middle_snake::Split;

inline void CpuRelax()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

// A counter one thread advances and the other waits for. The wait spins
// briefly, since the other thread usually answers within microseconds, and
// then sleeps, so that a busy machine is not made busier.
class StepSignal {
public:
    uint32_t value() const { return value_.load(std::memory_order_acquire); }

    void Set(uint32_t value)
    {
        value_.store(value, std::memory_order_seq_cst);
        if (sleepers_.load(std::memory_order_seq_cst) != 0) {
            std::lock_guard<std::mutex> lock(mutex_);
            wake_.notify_all();
        }
    }

    void WaitUntilNot(uint32_t old)
    {
        for (int spins = 0; spins < 2048; ++spins) {
            if (value() != old)
                return;
            CpuRelax();
        }
        std::unique_lock<std::mutex> lock(mutex_);
        sleepers_.fetch_add(1, std::memory_order_seq_cst);
        wake_.wait(lock, [&] { return value_.load(std::memory_order_seq_cst) != old; });
        sleepers_.fetch_sub(1, std::memory_order_seq_cst);
    }

private:
    std::atomic<uint32_t> value_{0};
    std::atomic<int> sleepers_{0};
    std::mutex mutex_;
    std::condition_variable wake_;
};

// Ranges waiting for a split, shared by both threads until none is left and
// neither thread is working on one.
class SharedRanges {
public:
    void Push(const LineRangeSolver::Range& range)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ranges_.push_back(range);
        wake_.notify_one();
    }

    // False once everything is done (or a thread failed).
    bool Take(LineRangeSolver::Range* range)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        wake_.wait(lock, [this] { return failed_ || !ranges_.empty() || busy_ == 0; });
        if (failed_ || ranges_.empty())
            return false;
        *range = ranges_.back();
        ranges_.pop_back();
        ++busy_;
        return true;
    }

    void Finished()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (--busy_ == 0 && ranges_.empty())
            wake_.notify_all();
    }

    void Fail()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        failed_ = true;
        wake_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<LineRangeSolver::Range> ranges_;
    int busy_ = 0;
    bool failed_ = false;
};

// Vector origins for a range: diagonal x0 - y1 - 1 at the vector's start.
inline uint32_t* Origin(uint32_t* vector, const LineRangeSolver::Range& r)
{
    return vector + (static_cast<ptrdiff_t>(r.y1) - static_cast<ptrdiff_t>(r.x0) + 1);
}

// Splits ranges from the shared list until it is exhausted.
void DrainRanges(const LineRangeSolver& solver, SharedRanges& shared, uint32_t* forward, uint32_t* backward)
{
    LineRangeSolver::Range range;
    while (shared.Take(&range)) {
        try {
            if (solver.TrimOrSettle(range)) {
                const Split split = solver.FindSplit(range, forward, backward);
                shared.Push(LineRangeSolver::Range{split.x, range.x1, split.y, range.y1});
                shared.Push(LineRangeSolver::Range{range.x0, split.x, range.y0, split.y});
            }
        } catch (...) {
            shared.Fail();
            shared.Finished();
            throw;
        }
        shared.Finished();
    }
}

// The second thread. It runs backward steps of the first search on request,
// then drains the shared ranges with vectors of its own.
class Partner {
public:
    enum class Job { BackwardStep, Drain, Quit };

    Partner() : thread_([this] { Run(); }) {}
    ~Partner()
    {
        Post(Job::Quit);
        thread_.join();
    }
    Partner(const Partner&) = delete;
    Partner& operator=(const Partner&) = delete;

    // A backward step of search; with check set it tests for a meeting
    // with the forward diagonals [checkMin, checkMax].
    void PostBackwardStep(Search<uint32_t>* search, bool check, int64_t checkMin, int64_t checkMax)
    {
        search_ = search;
        check_ = check;
        checkMin_ = checkMin;
        checkMax_ = checkMax;
        Post(Job::BackwardStep);
    }

    void PostDrain(const LineRangeSolver* solver, SharedRanges* shared, uint32_t* forward, uint32_t* backward)
    {
        solver_ = solver;
        shared_ = shared;
        drainForward_ = forward;
        drainBackward_ = backward;
        Post(Job::Drain);
    }

    void Wait()
    {
        while (completed_.value() != posted_)
            completed_.WaitUntilNot(posted_ - 1);
    }

    bool hit() const { return hit_; }
    Split split() const { return split_; }
    std::exception_ptr failure() const { return failure_; }

private:
    void Post(Job job)
    {
        job_ = job;
        ++posted_;
        request_.Set(posted_);
    }

    void Run()
    {
        uint32_t seen = 0;
        for (;;) {
            request_.WaitUntilNot(seen);
            ++seen;
            const Job job = job_;
            if (job == Job::BackwardStep) {
                hit_ = search_->BackwardStep(check_, checkMin_, checkMax_, &split_);
            } else if (job == Job::Drain) {
                try {
                    DrainRanges(*solver_, *shared_, drainForward_, drainBackward_);
                } catch (...) {
                    failure_ = std::current_exception();
                }
            }
            completed_.Set(seen);
            if (job == Job::Quit)
                return;
        }
    }

    // Written by the posting thread before the request's release store.
    Job job_ = Job::Quit;
    Search<uint32_t>* search_ = nullptr;
    bool check_ = false;
    int64_t checkMin_ = 0, checkMax_ = 0;
    const LineRangeSolver* solver_ = nullptr;
    SharedRanges* shared_ = nullptr;
    uint32_t* drainForward_ = nullptr;
    uint32_t* drainBackward_ = nullptr;
    uint32_t posted_ = 0;
    // Written by the partner before the completion's release store.
    bool hit_ = false;
    Split split_{0, 0};
    std::exception_ptr failure_;

    StepSignal request_;
    StepSignal completed_;
    std::thread thread_;  // last: starts after every other member is ready
};

// Early steps cover few diagonals: handing them to the partner costs more
// than it saves.
constexpr int64_t kDiagonalsWorthAHandOff = 256;

bool StepsAreWorthAHandOff(const Search<uint32_t>& search)
{
    return (search.fmax - search.fmin) / 2 + 1 >= kDiagonalsWorthAHandOff;
}

// Runs the alternating search on this thread until a split is found (true),
// or, unless untilFound is set, until the steps have grown wide enough to
// share (false).
bool FindSplitAlone(Search<uint32_t>& search, Split* split, bool untilFound)
{
    constexpr auto kOddSplit = middle_snake::OddSplit::AtForwardEnd;
    while (untilFound || !StepsAreWorthAHandOff(search)) {
        if (search.ForwardStep<kOddSplit>(search.odd, search.bmin, search.bmax, split))
            return true;
        if (search.BackwardStep(!search.odd, search.fmin, search.fmax, split))
            return true;
    }
    return false;
}

// The second thread, or null when the system has none to give.
std::unique_ptr<Partner> StartPartner()
{
    try {
        return std::unique_ptr<Partner>(new Partner);
    } catch (const std::system_error&) {
        return nullptr;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

// Goes on with the search with the backward steps on the partner. Step k of
// each search writes diagonals of one parity and its overlap test reads the
// other search's previous step, so the pairs below never touch the same
// entries, and the first meeting found is the one the alternating search
// finds.
Split FindSplitWithPartner(Search<uint32_t>& search, Partner& partner)
{
    constexpr auto kOddSplit = middle_snake::OddSplit::AtForwardEnd;
    Split split{0, 0};
    if (search.odd) {
        // Forward step k (tested against backward step k - 1) beside backward step k.
        for (;;) {
            const int64_t checkMin = search.bmin, checkMax = search.bmax;
            partner.PostBackwardStep(&search, false, 0, 0);
            const bool hit = search.ForwardStep<kOddSplit>(true, checkMin, checkMax, &split);
            partner.Wait();
            if (hit)
                return split;
        }
    }
    // Backward step k (tested against forward step k) beside forward step k + 1.
    search.ForwardStep<kOddSplit>(false, 0, 0, &split);
    for (;;) {
        partner.PostBackwardStep(&search, true, search.fmin, search.fmax);
        search.ForwardStep<kOddSplit>(false, 0, 0, &split);
        partner.Wait();
        if (partner.hit())
            return partner.split();
    }
}

}  // namespace

LineRangeSolver::LineRangeSolver(const uint32_t* X, const uint32_t* Y, uint8_t* const marks[2])
    : X_(X), Y_(Y), marks_{marks[0], marks[1]}
{}

void LineRangeSolver::MarkChanged(int side, uint32_t begin, uint32_t end) const
{
    if (end > begin)
        std::memset(marks_[side] + begin, DiffConstants::Changed, end - begin);
}

bool LineRangeSolver::TrimOrSettle(Range& r) const
{
    while (r.x0 < r.x1 && r.y0 < r.y1 && X_[r.x0] == Y_[r.y0]) {
        ++r.x0;
        ++r.y0;
    }
    while (r.x0 < r.x1 && r.y0 < r.y1 && X_[r.x1 - 1] == Y_[r.y1 - 1]) {
        --r.x1;
        --r.y1;
    }
    if (r.x0 == r.x1) {
        MarkChanged(1, r.y0, r.y1);
        return false;
    }
    if (r.y0 == r.y1) {
        MarkChanged(0, r.x0, r.x1);
        return false;
    }
    return true;
}

middle_snake::Split LineRangeSolver::FindSplit(const Range& r, uint32_t* forward, uint32_t* backward) const
{
    return middle_snake::Find<middle_snake::OddSplit::AtForwardEnd>(X_, Y_, Origin(forward, r), Origin(backward, r),
                                                                    r.x0, r.x1, r.y0, r.y1);
}

void LineRangeSolver::Solve(const Range& range, uint32_t* forward, uint32_t* backward, uint32_t parallelThreshold)
{
    const uint64_t items = static_cast<uint64_t>(range.x1 - range.x0) + (range.y1 - range.y0);
    if (items >= parallelThreshold && std::thread::hardware_concurrency() != 1) {
        SolveOnTwoThreads(range, forward, backward);
    } else {
        SolveOnOneThread(range, forward, backward);
    }
}

void LineRangeSolver::SolveOnOneThread(Range range, uint32_t* forward, uint32_t* backward) const
{
    std::vector<Range> pending;
    try {
        pending.push_back(range);
        while (!pending.empty()) {
            Range r = pending.back();
            pending.pop_back();
            if (!TrimOrSettle(r))
                continue;
            const Split split = FindSplit(r, forward, backward);
            // The first half is solved first: push it last.
            pending.push_back(Range{split.x, r.x1, split.y, r.y1});
            pending.push_back(Range{r.x0, split.x, r.y0, split.y});
        }
    } catch (const std::bad_alloc&) {
        throw DiffErrors::OutOfMemory;
    }
}

void LineRangeSolver::SolveOnTwoThreads(Range range, uint32_t* forward, uint32_t* backward) const
{
    if (!TrimOrSettle(range))
        return;
    Search<uint32_t> search(X_, Y_, Origin(forward, range), Origin(backward, range), range.x0, range.x1, range.y0,
                            range.y1);
    Split split{0, 0};
    // Few differences make the halves cheap: a second thread would not pay.
    const bool found = FindSplitAlone(search, &split, false);
    std::unique_ptr<Partner> partner = found ? nullptr : StartPartner();
    if (!partner) {
        if (!found)
            FindSplitAlone(search, &split, true);
        SolveOnOneThread(Range{range.x0, split.x, range.y0, split.y}, forward, backward);
        SolveOnOneThread(Range{split.x, range.x1, split.y, range.y1}, forward, backward);
        return;
    }
    std::exception_ptr failure;
    try {
        split = FindSplitWithPartner(search, *partner);
        const Range first{range.x0, split.x, range.y0, split.y};
        const Range second{split.x, range.x1, split.y, range.y1};
        // Every range the partner can take lies within one of the halves.
        const size_t entries = std::max(first.VectorEntries(), second.VectorEntries());
        EngineArray<uint32_t> partnerForward = AllocateEngineArray<uint32_t>(entries);
        EngineArray<uint32_t> partnerBackward = AllocateEngineArray<uint32_t>(entries);
        SharedRanges shared;
        shared.Push(second);
        shared.Push(first);
        partner->PostDrain(this, &shared, partnerForward.get(), partnerBackward.get());
        try {
            DrainRanges(*this, shared, forward, backward);
        } catch (...) {
            failure = std::current_exception();
        }
        partner->Wait();
        if (!failure)
            failure = partner->failure();
    } catch (const std::bad_alloc&) {
        throw DiffErrors::OutOfMemory;
    }
    if (failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const std::bad_alloc&) {
            throw DiffErrors::OutOfMemory;
        }
    }
}
