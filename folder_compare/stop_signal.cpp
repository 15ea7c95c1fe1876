#include "stop_signal.h"

bool StopSignal::IsSet()
{
    if (seen_ || !event_)
        return seen_;
    const DWORD now = GetTickCount();
    if (polled_ && now - lastPoll_ < kPollInterval)
        return false;
    return IsSetNow();
}

bool StopSignal::IsSetNow()
{
    if (seen_ || !event_)
        return seen_;
    polled_ = true;
    lastPoll_ = GetTickCount();
    seen_ = WaitForSingleObject(event_, 0) == WAIT_OBJECT_0;
    return seen_;
}
