/*
 * Covers the small system services: clock, instance lock, paths, text conversion, message boxes
 * and error trace. Much of it depends on scope: a fake clock, a box handler or a trace sink holds
 * only while its object lives, and the tests check behaviour both inside and after that scope. The
 * message box tests also set environment variables, since these decide whether a display counts as
 * available.
 */
#include "platform/system/Clock.hpp"
#include "platform/system/ErrorTrace.hpp"
#include "platform/system/InstanceLock.hpp"
#include "platform/system/MessageBox.hpp"
#include "platform/system/Paths.hpp"
#include "platform/system/ShiftJis.hpp"
#include "tests/platform/EnvScope.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

namespace {

TEST(Clock, DifferencesSurviveTheWrap) {
    // 0xFFFFFFF0 + 0x20 passes 2^32 and leaves 0x10. The unsigned difference 0x10 - 0xFFFFFFF0
    // wraps as well and gives the true 0x20.
    platform::FakeClock clock(0xFFFFFFF0u);
    const std::uint32_t before = platform::Milliseconds();
    clock.Advance(0x20);
    EXPECT_EQ(platform::Milliseconds(), 0x10u);
    EXPECT_EQ(platform::ElapsedMs(before, platform::Milliseconds()), 0x20u);
}

TEST(Clock, RealClockComesBackAfterTheFake) {
    { platform::FakeClock clock(5); EXPECT_EQ(platform::Milliseconds(), 5u); }
    const std::uint32_t a = platform::Milliseconds();
    const std::uint32_t b = platform::Milliseconds();
    EXPECT_LT(platform::ElapsedMs(a, b), 1000u);
}

// The process ID keeps test runs going on at the same time from contending for one lock.
std::string UniqueLockName() { return "NivoraShotTest-" + std::to_string(::getpid()); }

TEST(InstanceLock, SecondHolderIsRefusedUntilTheFirstLetsGo) {
    const std::string name = UniqueLockName();
    platform::InstanceLock first;
    ASSERT_TRUE(first.Acquire(name));
    // Both holders live in one process, so the lock must exclude by object and not merely by
    // process.
    platform::InstanceLock second;
    EXPECT_FALSE(second.Acquire(name));
    first.Release();
    EXPECT_TRUE(second.Acquire(name));
}

TEST(InstanceLock, LockOfAProcessThatEndedIsFree) {
    // The name is built before the fork, because getpid() in the child would give a different one.
    const std::string name = UniqueLockName() + "-child";
    const pid_t child = ::fork();
    if (child == 0) {
        platform::InstanceLock lock;
        // The child reports through its exit code, as a failed expectation there would not reach
        // the parent's test result.
        const bool got = lock.Acquire(name);
        ::_exit(got ? 0 : 1); // ends without releasing: the kernel must drop the lock
    }
    int status = 0;
    // Waiting first makes sure the child has ended before the lock is tried again.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    platform::InstanceLock lock;
    EXPECT_TRUE(lock.Acquire(name));
}

TEST(Paths, ExecutableDirectoryEndsInASeparator) {
    const std::string dir = platform::ExecutableDirectory();
    ASSERT_FALSE(dir.empty());
    EXPECT_EQ(dir.front(), '/');
    EXPECT_EQ(dir.back(), '/');
}

TEST(ShiftJis, ConvertsTheLogTexts) {
    EXPECT_EQ(platform::Utf8ToShiftJis("OK\n"), "OK\n");
    // The literal is split because a hex escape takes in every hex digit that follows, so the
    // digits of 480 would join \x7E.
    EXPECT_EQ(platform::Utf8ToShiftJis("640×480"), "640\x81\x7E" "480");
    EXPECT_EQ(platform::Utf8ToShiftJis("\tフル"), "\t\x83\x74\x83\x8B");
    EXPECT_EQ(platform::Utf8ToShiftJis("a\xFF" "b"), "a?b"); // broken UTF-8 does not stop the text
}

TEST(MessageBox, WithoutADisplayReturnsTheFallbackAtOnce) {
    EnvScope x11("DISPLAY", nullptr);
    EnvScope wayland("WAYLAND_DISPLAY", nullptr);
    EXPECT_FALSE(platform::DisplayAvailable());
    // The last field is the answer to give when nobody can be asked. The two requests differ in
    // it, which shows that the answer comes from the request and is not fixed.
    const platform::BoxRequest request{"text", "caption", platform::BoxButtons::AbortRetryIgnore,
                                       platform::BoxIcon::Stop, platform::BoxAnswer::Abort};
    EXPECT_EQ(platform::ShowMessageBox(request), platform::BoxAnswer::Abort);

    // A box with no caption of its own carries the system's default one.
    const platform::BoxRequest untitled{"text", "", platform::BoxButtons::AbortRetryIgnore, platform::BoxIcon::Stop,
                                        platform::BoxAnswer::Ignore};
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(platform::ShowMessageBox(untitled), platform::BoxAnswer::Ignore);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[Error] text\n");
}

TEST(MessageBox, HeadlessVideoDriverMeansNoDisplay) {
    EnvScope x11("DISPLAY", ":99");
    for (const char* driver : {"dummy", "DUMMY"}) { // the backends' own rule: any case
        EnvScope video("SDL_VIDEODRIVER", driver);
        EXPECT_FALSE(platform::DisplayAvailable()) << driver;
    }
    // The drivers set in the loop have gone out of scope. With none named, the DISPLAY value set
    // above must count as a display.
    EnvScope video("SDL_VIDEODRIVER", nullptr);
    EXPECT_TRUE(platform::DisplayAvailable());
}

TEST(MessageBox, AScopedHandlerAnswersUntilItEndsThenTheOneBeforeIt) {
    EnvScope x11("DISPLAY", nullptr);
    EnvScope wayland("WAYLAND_DISPLAY", nullptr);
    const platform::BoxRequest request{"text", "caption", platform::BoxButtons::AbortRetryIgnore,
                                       platform::BoxIcon::Stop, platform::BoxAnswer::Abort};
    {
        platform::MessageBoxScope outer([](const platform::BoxRequest&) { return platform::BoxAnswer::Retry; });
        {
            // The newest handler answers alone; when it ends, the outer one takes over again.
            platform::MessageBoxScope inner([](const platform::BoxRequest&) { return platform::BoxAnswer::Ignore; });
            EXPECT_EQ(platform::ShowMessageBox(request), platform::BoxAnswer::Ignore);
        }
        EXPECT_EQ(platform::ShowMessageBox(request), platform::BoxAnswer::Retry);
    }
    EXPECT_EQ(platform::ShowMessageBox(request), platform::BoxAnswer::Abort); // no one asked: the fallback
}

TEST(ErrorTrace, ReportsFileLineResultAndCallToTheSink) {
    std::string seen;
    {
        // The sink keeps a reference to the string, so the string has to outlive this scope.
        platform::ErrorTraceScope sink([&](const std::string& text) { seen += text; });
        // The code comes back unchanged, so a caller can trace and return in one expression. It is
        // negative as a signed number but printed as eight hex digits.
        EXPECT_EQ(platform::ErrorTrace("DxGraphics.cpp", 120, static_cast<std::int32_t>(0x88760868), "Reset", false),
                  static_cast<std::int32_t>(0x88760868));
    }
    platform::ErrorTrace("DxGraphics.cpp", 121, 0, "Reset", false); // the sink has gone
    EXPECT_EQ(seen, "DxGraphics.cpp(120): Reset failed: 0x88760868\n");
}

} // namespace
