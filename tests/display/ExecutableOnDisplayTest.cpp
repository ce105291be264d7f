// The real executable on an X display with the OpenGL device: it starts, draws its frames,
// and Esc, typed into its window, ends it with exit code 0.
#include "tests/support/GameProcess.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace std::chrono_literals;

TEST(GameOnDisplay, StartsAndEscClosesIt) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "the display tests run under a (virtual) X display";
    testsupport::GameProcess game;
    game.Start();
    ASSERT_TRUE(game.WaitFor([&] {
        const std::string log = game.Read("log.txt");
        return log.find("DirectInput8 ") != std::string::npos && log.size() >= 2 &&
               log.compare(log.size() - 2, 2, "\n\n") == 0 && log.rfind("\n\n") > log.find("DirectInput8 ");
    }, 60s)) << game.Read("log.txt");
    std::this_thread::sleep_for(500ms);

    // Typed into the window, as a player would.
    const int typed = std::system(
        "timeout 20 xdotool search --sync --onlyvisible --name '^NivoraShot$' windowfocus --sync key Escape "
        ">/dev/null 2>&1");
    EXPECT_EQ(typed, 0);
    EXPECT_EQ(game.WaitExit(30s), 0);

    const std::string log = game.Read("log.txt");
    EXPECT_NE(log.find("Direct3DCreate9...OK\n"), std::string::npos) << log;
    EXPECT_LT(log.find("Direct3DCreate9...OK\n"), log.find("DirectSound8 "));
    EXPECT_LT(log.find("DirectSound8 "), log.find("DirectInput8 "));
}

} // namespace
