/*
 * Keeps a cached view of the stop event. IsSet looks at the event at most once per kPollInterval,
 * tracked by polled_ and lastPoll_, while IsSetNow looks at once. seen_, once true by either look
 * or by Raise, cuts both short.
 */
#include "folder_compare/stop_signal.h"

void StopSignal::Reset(HANDLE event)
{
    event_ = event;
    seen_.store(false);
    polled_ = false;
    lastPoll_ = 0;
}

bool StopSignal::IsSet()
{
    if (seen_.load(std::memory_order_relaxed) || !event_)
        return seen_.load(std::memory_order_relaxed);
    const DWORD now = GetTickCount();
    if (polled_ && now - lastPoll_ < kPollInterval)
        return false;
    return IsSetNow();
}

bool StopSignal::IsSetNow()
{
    if (seen_.load() || !event_)
        return seen_.load();
    polled_ = true;
    lastPoll_ = GetTickCount();
    if (WaitForSingleObject(event_, 0) == WAIT_OBJECT_0)
        seen_.store(true);
    return seen_.load();
}
