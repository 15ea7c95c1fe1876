/*
 * Tests IdleTicker against a fake timer that hands out rising ids and tracks which are running,
 * and handlers that append their names to a shared log. Each test registers handlers and then
 * fires ticks by calling Tick with the timer's id. The log order shows which entries ran, and in
 * what order. The cases cover when the timer starts and stops as the use count changes, ticks that
 * carry another timer's id, handlers that ask to be dropped, handlers that unregister or register
 * entries during a tick, and a tick nested inside another tick.
 */
#include "shell/common/idle_ticker.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Fake timer that stands in for the real one. Start records the period and returns a fresh id;
// Kill takes the id out of the running list.
class FakeTimer : public IdleTimer {
public:
    uintptr_t Start(unsigned milliseconds) override
    {
        lastPeriod = milliseconds;
        // lastId starts at 100 and is pre-incremented, so the first id is 101. Because every id is
        // distinct, a test can pass an id that is not running.
        running.push_back(++lastId);
        return lastId;
    }
    void Kill(uintptr_t id) override
    {
        for (size_t i = 0; i < running.size(); ++i) {
            if (running[i] == id) {
                running.erase(running.begin() + static_cast<long>(i));
                return;
            }
        }
        // Killing an id that is not running fails the current test. This catches a second Kill of
        // the same timer or a Kill of a stale id.
        ADD_FAILURE() << "killed a timer that does not run: " << id;
    }
    uintptr_t lastId = 100;
    unsigned lastPeriod = 0;
    std::vector<uintptr_t> running;
};

// Records its calls into a shared log and runs an optional action.
class Handler : public IdleHandler {
public:
    Handler(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
    bool OnIdleTick() override
    {
        log_.push_back(name_);
        if (action)
            action();
        // Returning true asks the ticker to drop this handler after the call.
        return dropMe;
    }
    bool dropMe = false;
    std::function<void()> action;

private:
    std::string name_;
    std::vector<std::string>& log_;
};

// A ticker with a fake timer and four logging handlers.
struct Rig {
    // Uses the most recent id, which is the live timer's id as long as only one timer runs.
    void TickNow() { ticker.Tick(timer.lastId); }
    FakeTimer timer;
    // Declared after timer, so the ticker is built with a live timer and destroyed before it.
    IdleTicker ticker{timer};
    std::vector<std::string> log;
    Handler a{"a", log}, b{"b", log}, c{"c", log}, d{"d", log};
};

// The fixture inherits Rig so tests can use its members directly; the table-driven test builds its
// own Rigs instead.
class IdleTickerTest : public ::testing::Test, protected Rig {};

TEST_F(IdleTickerTest, FirstRegistrationStartsFiftyMillisecondTimer)
{
    EXPECT_FALSE(ticker.IsRunning());
    ticker.RegisterIdleHandler(&a);
    ticker.RegisterIdleHandler(&b);
    EXPECT_TRUE(ticker.IsRunning());
    EXPECT_EQ(timer.running.size(), 1u);
    EXPECT_EQ(timer.lastPeriod, 50u);
    TickNow();
    TickNow();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a", "b"}));
}

TEST_F(IdleTickerTest, TickOfAnotherTimerIsIgnored)
{
    // No timer has started yet and lastId is still 100, so this tick must call nothing.
    ticker.Tick(timer.lastId);  // no timer yet
    ticker.RegisterIdleHandler(&a);
    // The running timer is 101, so a tick for 102 belongs to another timer.
    ticker.Tick(timer.lastId + 1);
    EXPECT_TRUE(log.empty());
}

TEST_F(IdleTickerTest, RegisterTwiceUnregisterOnceStopsTimer)
{
    ticker.RegisterIdleHandler(&a);
    // The same handler registered twice counts twice and runs twice per tick. A single unregister
    // removes both entries.
    ticker.RegisterIdleHandler(&a);
    EXPECT_EQ(ticker.UseCount(), 2u);
    TickNow();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a"}));
    ticker.UnregisterIdleHandler(&a);
    EXPECT_EQ(ticker.UseCount(), 0u);
    EXPECT_FALSE(ticker.IsRunning());
    EXPECT_TRUE(timer.running.empty());
}

TEST_F(IdleTickerTest, HandlerAskingToBeDroppedIsCalledOnceAndTimerStops)
{
    a.dropMe = true;
    ticker.RegisterIdleHandler(&a);
    const uintptr_t id = timer.lastId;
    // Both ticks carry the same id; the second one arrives after the timer was killed and must
    // call nothing.
    ticker.Tick(id);
    ticker.Tick(id);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    EXPECT_FALSE(ticker.IsRunning());
    EXPECT_TRUE(timer.running.empty());
}

TEST_F(IdleTickerTest, UnregisteringDuringTickContinuesWithFollowingEntry)
{
    struct Case {
        const char* what;
        std::function<void(Rig&)> arrange;
        std::vector<std::string> firstTick, secondTick;
    };
    // Each case lists the log of the first and the second tick. When b removes c, c is skipped in
    // the same tick and d follows. When c removes a, a has already run, so it is missing only from
    // the second tick. When a registers d and asks to be dropped, the new d entry is appended and
    // runs in that same tick, so d appears twice.
    const std::vector<Case> cases = {
        {"b removes itself",
         [](Rig& t) { t.b.action = [&t] { t.ticker.UnregisterIdleHandler(&t.b); }; },
         {"a", "b", "c", "d"},
         {"a", "c", "d"}},
        {"b removes the next entry",
         [](Rig& t) { t.b.action = [&t] { t.ticker.UnregisterIdleHandler(&t.c); }; },
         {"a", "b", "d"},
         {"a", "b", "d"}},
        {"c removes an earlier entry",
         [](Rig& t) { t.c.action = [&t] { t.ticker.UnregisterIdleHandler(&t.a); }; },
         {"a", "b", "c", "d"},
         {"b", "c", "d"}},
        {"b removes itself and asks to be dropped",
         [](Rig& t) {
             t.b.dropMe = true;
             t.b.action = [&t] { t.ticker.UnregisterIdleHandler(&t.b); };
         },
         {"a", "b", "c", "d"},
         {"a", "c", "d"}},
        {"a registers d again",
         [](Rig& t) {
             t.a.dropMe = true;
             t.a.action = [&t] { t.ticker.RegisterIdleHandler(&t.d); };
         },
         {"a", "b", "c", "d", "d"},
         {"b", "c", "d", "d"}},
    };
    for (const Case& c : cases) {
        // A fresh Rig per case, because the actions capture that Rig's handlers.
        Rig t;
        c.arrange(t);
        for (Handler* h : {&t.a, &t.b, &t.c, &t.d})
            t.ticker.RegisterIdleHandler(h);
        t.TickNow();
        EXPECT_EQ(t.log, c.firstTick) << c.what;
        t.log.clear();
        t.TickNow();
        EXPECT_EQ(t.log, c.secondTick) << c.what;
    }
}

TEST_F(IdleTickerTest, LastEntryUnregisteredDuringTickStopsTimerAndEndsWalk)
{
    ticker.RegisterIdleHandler(&a);
    ticker.RegisterIdleHandler(&b);
    // a removes both entries, so b never runs and the timer stops mid-walk.
    a.action = [this] {
        ticker.UnregisterIdleHandler(&a);
        ticker.UnregisterIdleHandler(&b);
    };
    TickNow();
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    EXPECT_FALSE(ticker.IsRunning());
    // Registering again starts a new timer.
    a.action = nullptr;
    // Registering again starts timer 102. A running size of 1 shows the old timer was killed.
    ticker.RegisterIdleHandler(&a);
    EXPECT_TRUE(ticker.IsRunning());
    EXPECT_EQ(timer.running.size(), 1u);
}

TEST_F(IdleTickerTest, NestedTickKeepsOuterWalkIntact)
{
    ticker.RegisterIdleHandler(&a);
    ticker.RegisterIdleHandler(&b);
    ticker.RegisterIdleHandler(&c);
    // a pumps messages (say, a message box) and the timer fires again; b then
    // drops itself in the nested tick.
    int depth = 0;
    // Only the first call of a nests a tick. In the nested walk a runs again, b drops itself, and
    // c runs. The outer walk then finds b gone and goes on to c, giving a,a,b,c,c. Only a and c
    // remain, so UseCount is 2.
    a.action = [&] {
        if (depth++ == 0)
            TickNow();
    };
    b.dropMe = true;
    TickNow();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a", "b", "c", "c"}));
    EXPECT_EQ(ticker.UseCount(), 2u);
}

TEST_F(IdleTickerTest, StopKillsRunningTimer)
{
    ticker.RegisterIdleHandler(&a);
    ticker.Stop();
    EXPECT_FALSE(ticker.IsRunning());
    EXPECT_TRUE(timer.running.empty());
    // A second Stop must not call Kill again, or FakeTimer reports a failure.
    ticker.Stop();  // nothing left to kill
}

}  // namespace
