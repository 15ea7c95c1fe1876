#pragma once
#include "shell/common/idle_ticker.h"

// The idle ticker's timer on Windows: a thread timer of the calling (main)
// thread, serviced by its message loop. The timer callback carries no user
// pointer, so the ticker of the timer last started is kept in a static and
// the callback ticks it. There is one ticker per program.
class ThreadIdleTimer : public IdleTimer {
public:
    explicit ThreadIdleTimer(IdleTicker& ticker) : ticker_(ticker) {}
    ~ThreadIdleTimer() override;

    uintptr_t Start(unsigned milliseconds) override;
    void Kill(uintptr_t id) override;

private:
    IdleTicker& ticker_;
};
