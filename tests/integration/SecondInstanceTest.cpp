// The real executable: a second instance must leave the running one's log alone.
#include "platform/system/InstanceLock.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class GameExecutable : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/nivora-instance-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        // The lock lives in the runtime directory: a private one keeps other runs out.
        ::setenv("XDG_RUNTIME_DIR", dir_.c_str(), 1);
        std::ofstream(dir_ / "log.txt") << "the running instance's log\n";
    }
    void TearDown() override {
        ::unsetenv("XDG_RUNTIME_DIR");
        fs::remove_all(dir_);
    }

    // Runs the game in the test's directory; its exit code.
    int RunGame() {
        const std::string command = "cd '" + dir_.string() + "' && '" NIVORA_GAME_EXE "' </dev/null >/dev/null 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string Log() const {
        std::ifstream in(dir_ / "log.txt");
        if (!in) return "<none>";
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path dir_;
};

TEST_F(GameExecutable, ASecondInstanceEndsWithZeroAndLeavesTheLogUntouched) {
    platform::InstanceLock running;
    ASSERT_TRUE(running.Acquire("NivoraShot"));
    EXPECT_EQ(RunGame(), 0);
    EXPECT_EQ(Log(), "the running instance's log\n");
}

TEST_F(GameExecutable, TheOnlyInstanceStartsWithAFreshLog) {
    EXPECT_EQ(RunGame(), 0);
    EXPECT_EQ(Log(), "<none>");
}

} // namespace
