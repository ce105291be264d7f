// The real executable, headless (SDL's dummy video and audio drivers) over the generated data.
#include "platform/system/InstanceLock.hpp"
#include "tests/support/GameProcess.hpp"

#include <gtest/gtest.h>

#include <csignal>

namespace {

using namespace std::chrono_literals;

const std::vector<std::string> kHeadless = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};

// The input block is the last of start-up; once it is complete the frames run.
bool StartedUp(const testsupport::GameProcess& game) {
    const std::string log = game.Read("log.txt");
    return log.find("DirectInput8 ") != std::string::npos && log.rfind("\n\n") + 2 == log.size() &&
           log.rfind("\n\n") > log.find("DirectInput8 ");
}

TEST(GameExecutable, ASecondInstanceEndsWithZeroAndLeavesTheLogUntouched) {
    testsupport::GameProcess game;
    {
        std::ofstream(game.Dir() / "log.txt") << "the running instance's log\n";
    }
    ::setenv("XDG_RUNTIME_DIR", game.Dir().c_str(), 1);
    platform::InstanceLock running;
    ASSERT_TRUE(running.Acquire("NivoraShot"));
    game.Start({}, kHeadless);
    EXPECT_EQ(game.WaitExit(30s), 0);
    EXPECT_EQ(game.Read("log.txt"), "the running instance's log\n");
    ::unsetenv("XDG_RUNTIME_DIR");
}

TEST(GameExecutable, RunsHeadlessAndShutsDownCleanlyOnTheDesktopsCloseRequest) {
    for (const std::vector<std::string>& args : {std::vector<std::string>{}, std::vector<std::string>{"bench"}}) {
        testsupport::GameProcess game;
        game.Start(args, kHeadless);
        ASSERT_TRUE(game.WaitFor([&] { return StartedUp(game); }, 60s)) << game.Read("log.txt");
        std::this_thread::sleep_for(1s); // a good many frames
        game.Signal(SIGTERM);            // what the desktop sends: the game closes its window
        EXPECT_EQ(game.WaitExit(60s), 0);
        const std::string log = game.Read("log.txt");
        EXPECT_LT(log.find("Direct3DCreate9...OK\n"), log.find("DirectSound8 "));
        EXPECT_LT(log.find("DirectSound8 "), log.find("DirectInput8 "));
    }
}

} // namespace
