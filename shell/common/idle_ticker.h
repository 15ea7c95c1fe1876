#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "shell/common/idle_handler.h"

// Starts and kills the timer behind the ticker; the real one is a thread timer
// of the main thread, tests use a fake.
class IdleTimer {
public:
    virtual ~IdleTimer() = default;
    // Starts a periodic timer; returns its identifier, 0 on failure.
    virtual uintptr_t Start(unsigned milliseconds) = 0;
    virtual void Kill(uintptr_t id) = 0;
};

// Calls the registered idle handlers every 50 ms while there is at least one.
// Main thread only; nothing is locked.
//
// Handlers may register or unregister themselves or others from inside
// OnIdleTick, and a tick may even run nested inside another (a handler that
// shows a message box pumps timer messages). Entries are therefore only marked
// as removed while a tick runs and dropped once the outermost tick ends; the
// walk goes by position, so it continues with the entry that follows the
// calling one in the list as it is after the change.
class IdleTicker {
public:
    static constexpr unsigned kTickMilliseconds = 50;
    static constexpr uintptr_t kNoTimer = static_cast<uintptr_t>(-1);

    explicit IdleTicker(IdleTimer& timer) : timer_(timer) {}
    IdleTicker(const IdleTicker&) = delete;
    IdleTicker& operator=(const IdleTicker&) = delete;

    // Appends an entry (a handler may have several); the first entry starts
    // the timer.
    void RegisterIdleHandler(IdleHandler* handler);
    // Removes every entry of the handler; the timer stops with the last entry.
    void UnregisterIdleHandler(IdleHandler* handler);
    // The timer callback. Ignored unless timerId is the running timer.
    void Tick(uintptr_t timerId);
    // Kills the timer if it runs (at exit); the entries stay.
    void Stop();

    bool IsRunning() const { return timerId_ != kNoTimer; }
    // Number of entries (the use count).
    size_t UseCount() const { return useCount_; }

private:
    struct Entry {
        IdleHandler* handler;
        bool removed;
    };

    void RemoveEntry(Entry& entry);
    void DropRemovedEntries();

    IdleTimer& timer_;
    std::vector<Entry> entries_;
    size_t useCount_ = 0;
    uintptr_t timerId_ = kNoTimer;
    int tickDepth_ = 0;  // ticks running, counting nested ones
};
