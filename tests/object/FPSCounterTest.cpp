/*
 * Drives FPSCounter with a fake clock and checks when the shown rate changes. Each Update counts a
 * frame; once 1000 ms have passed since the period began, the count becomes the rate and a new
 * period starts. The clock is set up before the counter, whose first period begins at
 * construction.
 */
#include "object/FPSCounter.hpp"

#include "platform/system/Clock.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(FPSCounter, RefreshesOncePerThousandMilliseconds) {
    platform::FakeClock clock(5000);
    FPSCounter counter;
    EXPECT_STREQ(counter.Text(), "0");
    for (int i = 0; i < 59; ++i) counter.Update();
    clock.Set(5999);
    counter.Update();  // 999 ms: not yet
    EXPECT_EQ(counter.ShownRate(), 0);
    EXPECT_EQ(counter.FrameCount(), 60);
    EXPECT_STREQ(counter.Text(), "0");

    clock.Set(6000);
    counter.Update();  // 1000 ms: the 61 frames of the period become the rate
    EXPECT_EQ(counter.ShownRate(), 61);
    EXPECT_EQ(counter.FrameCount(), 0);
    EXPECT_STREQ(counter.Text(), "61");

    clock.Set(6999);
    counter.Update();
    EXPECT_EQ(counter.ShownRate(), 61);  // the new period starts at the refresh
    clock.Set(7000);
    counter.Update();
    EXPECT_EQ(counter.ShownRate(), 2);
    EXPECT_STREQ(counter.Text(), "2");
}

TEST(FPSCounter, APeriodAcrossTheClocksWrapIsMeasuredUnsigned) {
    platform::FakeClock clock(0xFFFFFF00u);  // 256 ms before the wrap
    FPSCounter counter;
    // 256 ms up to the wrap and 0x2E7 = 743 after it make 999.
    clock.Set(0x000002E7u);  // 999 ms later, after the wrap
    counter.Update();
    EXPECT_EQ(counter.ShownRate(), 0);
    clock.Set(0x000002E8u);  // 1000 ms
    counter.Update();
    EXPECT_EQ(counter.ShownRate(), 2);
    EXPECT_STREQ(counter.Text(), "2");
}

TEST(FPSCounter, ASlowPeriodStillCountsAllItsFrames) {
    platform::FakeClock clock(100);
    FPSCounter counter;
    for (int i = 0; i < 12; ++i) counter.Update();
    // The rate is the plain frame count, not scaled to a second: 13 frames in 4321 ms show 13, not
    // 3.
    clock.Advance(4321);
    counter.Update();
    EXPECT_EQ(counter.ShownRate(), 13);
    EXPECT_EQ(std::string(counter.Text()), "13");
}

} // namespace
