#pragma once
#include <windows.h>

#include <atomic>

// A job's stop event as the folder worker sees it. Looking at an event is a
// round trip to the system (under Wine, to its server), and the walk and the
// comparison ask before every entry; so the event is looked at again only
// when a few milliseconds have passed. Once seen set, it stays set.
class StopSignal {
public:
    static constexpr DWORD kPollInterval = 10;  // milliseconds

    // event: a manual-reset event (borrowed), or null for none.
    explicit StopSignal(HANDLE event = nullptr) : event_(event) {}
    StopSignal(const StopSignal&) = delete;
    StopSignal& operator=(const StopSignal&) = delete;

    // Starts afresh with another event (or none), as yet unseen.
    void Reset(HANDLE event);

    // Looks at the event when the interval has passed since the last look.
    bool IsSet();
    // Looks at the event now: for the few points between the job's stages.
    bool IsSetNow();
    // Stops whoever tests this signal, as the event would; from any thread.
    void Raise() { seen_.store(true); }

private:
    HANDLE event_;
    std::atomic<bool> seen_{false};
    bool polled_ = false;
    DWORD lastPoll_ = 0;
};
