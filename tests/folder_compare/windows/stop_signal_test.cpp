/*
 * Checks StopSignal against a Windows event: IsSet looks at the event only every kPollInterval and
 * remembers a stop once it has seen one, IsSetNow looks at once, and a signal built without an
 * event never reports a stop.
 */
#include <windows.h>
#include <gtest/gtest.h>

#include "folder_compare/stop_signal.h"

// The event is looked at again only after the interval, and a stop once seen
// is never forgotten.
TEST(StopSignalTest, SeesTheEventWithinTheIntervalAndKeepsIt)
{
    // The event is manual-reset, so it stays set until ResetEvent and each later poll can see it.
    HANDLE event = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    ASSERT_NE(event, nullptr);
    StopSignal signal(event);
    EXPECT_FALSE(signal.IsSet());
    SetEvent(event);
    bool seen = false;
    const DWORD start = GetTickCount();
    // The 1000 ms bound turns a poll that never sees the event into a failure instead of a hang.
    while (!seen && GetTickCount() - start < 1000) {
        seen = signal.IsSet();
        if (!seen)
            Sleep(1);
    }
    EXPECT_TRUE(seen);
    // Ten intervals leave slack for the coarse resolution of GetTickCount.
    EXPECT_LE(GetTickCount() - start, 10 * StopSignal::kPollInterval);
    // With the event cleared, IsSet still reporting true shows that the stop is kept rather than
    // read again.
    ResetEvent(event);
    EXPECT_TRUE(signal.IsSet());
    CloseHandle(event);
}

TEST(StopSignalTest, LookingNowSeesTheEventAtOnce)
{
    HANDLE event = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    ASSERT_NE(event, nullptr);
    StopSignal signal(event);
    EXPECT_FALSE(signal.IsSet());
    SetEvent(event);
    EXPECT_TRUE(signal.IsSetNow());
    CloseHandle(event);
}

TEST(StopSignalTest, WithoutAnEventNeverStops)
{
    StopSignal signal;
    EXPECT_FALSE(signal.IsSet());
    EXPECT_FALSE(signal.IsSetNow());
}
