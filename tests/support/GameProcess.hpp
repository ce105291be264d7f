#pragma once
// Runs the real game executable as a child process in a directory of its own, as a player would
// (the generated data tree linked in), and ends it the way the desktop does.
#include "tests/support/TempDir.hpp"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace testsupport {

class GameProcess {
public:
    // A fresh working directory holding links to the data folders; the lock lives there too,
    // so runs in parallel do not see each other.
    GameProcess() {
        for (const char* folder : {"gfx", "snd", "bgm", "map"}) {
            const std::filesystem::path target = std::filesystem::path(NIVORA_DATA_DIR) / folder;
            std::error_code ec;
            if (std::filesystem::exists(target)) std::filesystem::create_directory_symlink(target, dir_.Path() / folder, ec);
        }
    }
    ~GameProcess() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    const std::filesystem::path& Dir() const { return dir_.Path(); }

    // Starts the executable with `args`; `env` entries ("NAME=value") are added to ours.
    void Start(const std::vector<std::string>& args = {}, const std::vector<std::string>& env = {}) {
        pid_ = ::fork();
        if (pid_ == 0) {
            if (::chdir(dir_.Path().c_str()) != 0) ::_exit(127);
            ::setenv("XDG_RUNTIME_DIR", dir_.Path().c_str(), 1);
            for (const std::string& e : env) ::putenv(const_cast<char*>(e.c_str()));
            std::vector<char*> argv;
            argv.push_back(const_cast<char*>(NIVORA_GAME_EXE));
            for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            const int devnull = ::open("/dev/null", 0);
            ::dup2(devnull, 0);
            ::execv(NIVORA_GAME_EXE, argv.data());
            ::_exit(127);
        }
    }

    // Waits until `ready` holds (polled every 20 ms) or the time is up; false on time-out or
    // when the game ended first.
    bool WaitFor(const std::function<bool()>& ready, std::chrono::seconds limit) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < deadline) {
            if (ready()) return true;
            if (Ended()) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    // The exit code once the game has ended by itself within `limit`; -1 on time-out (the game is
    // then killed) or when it did not exit normally.
    int WaitExit(std::chrono::seconds limit) {
        WaitFor([] { return false; }, limit);
        if (!Ended()) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
            pid_ = -1;
            return -1;
        }
        pid_ = -1;
        return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
    }

    void Signal(int signal) const { if (pid_ > 0) ::kill(pid_, signal); }
    int Pid() const { return pid_; }

    std::string Read(const std::string& name) const {
        std::ifstream in(dir_.Path() / name, std::ios::binary);
        if (!in) return "<none>";
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    bool Ended() {
        if (pid_ <= 0) return true;
        if (ended_) return true;
        const pid_t r = ::waitpid(pid_, &status_, WNOHANG);
        ended_ = r == pid_;
        return ended_;
    }

    TempDir dir_{false};  // the child works in it; the tests stay where they are
    pid_t pid_ = -1;
    int status_ = 0;
    bool ended_ = false;
};

} // namespace testsupport
