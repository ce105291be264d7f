/*
 * Checks that a wait takes the signal it returns for, that copies of an event share one signal
 * state, and that a thread's work is done once its object is gone.
 */
#include "platform/thread/Thread.hpp"

#include <gtest/gtest.h>

#include <atomic>

using namespace platform::thread;

TEST(Events, WaitForAnyTakesTheLowestSignalledAndLeavesTheRest) {
    Event events[3];
    events[2].Set();
    events[1].Set();
    EXPECT_EQ(WaitForAny(events, 0), 1);
    EXPECT_EQ(WaitForAny(events, 0), 2);
    EXPECT_EQ(WaitForAny(events, 0), kWaitTimeout); // auto-reset: both signals were taken
    EXPECT_EQ(WaitForAny(events, 20), kWaitTimeout);
}

TEST(Events, ACopyIsTheSameEventAndResetClearsIt) {
    Event a;
    Event b = a;
    b.Set();
    a.Reset();
    EXPECT_FALSE(b.Wait(0));
    a.Set();
    EXPECT_TRUE(b.Wait(0));
    EXPECT_EQ(a.SignalCount(), 2u);
}

TEST(Events, WaitUntilTakenSeesTheWaiterBackAtItsWait) {
    Event wake;
    Event done;
    std::atomic<int> woken{0};
    {
        Thread worker;
        worker.Start([&] {
            for (int i = 0; i < 3; ++i) {
                wake.Wait();
                ++woken;
            }
            done.Set();
        });
        // Only two rounds wait for the worker to come back: after the third signal its loop ends
        // and it sets done instead, so there is no further wait for WaitUntilTaken to see.
        for (int i = 1; i <= 2; ++i) {
            wake.Set();
            ASSERT_TRUE(wake.WaitUntilTaken(5000));
            EXPECT_EQ(woken.load(), i); // the waiter handled the signal and waits again
        }
        wake.Set();
        EXPECT_TRUE(done.Wait(5000));
    }
    EXPECT_FALSE(wake.WaitUntilTaken(10)); // no one waits any more
}

TEST(Threads, AreJoinedWhenTheyGoAway) {
    const int before = LiveThreads();
    // Declared outside the block because the worker writes to it until t is destroyed; that
    // destruction joins, so the read afterwards sees the finished write.
    std::atomic<bool> ran{false};
    {
        Thread t;
        t.Start([&] { ran = true; });
        EXPECT_EQ(LiveThreads(), before + 1);
    }
    EXPECT_TRUE(ran.load());
    EXPECT_EQ(LiveThreads(), before);
}
