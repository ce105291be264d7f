// Start-up time from exec: the game to the end of its Init with the OpenGL device on the display
// (DISPLAY, a virtual one under scripts/bench), beside a bare SDL window with an OpenGL 3.3
// context to its first swap, the two run in turns so that both see the same machine; and the
// game headless (SDL's dummy drivers). Each is started ten times in a fresh folder holding the
// data tree; the medians are reported, and the game's time over the bare window's.
#include "tests/support/GameFolder.hpp"
#include "tests/support/TempDir.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kRounds = 10;

long long MonotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Runs `program` in `dir` with `env` added; the milliseconds from just before its exec to the
// moment it reports, or a negative number when it failed.
double TimeFromExec(const char* program, const std::string& dir, const std::vector<std::string>& env) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return -1.0;
    const long long start = MonotonicNs();
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        if (::chdir(dir.c_str()) != 0) ::_exit(127);
        for (const std::string& e : env) ::putenv(const_cast<char*>(e.c_str()));
        const std::string fd = std::to_string(pipeFds[1]);
        ::execl(program, program, fd.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    std::string text;
    char buffer[64];
    ssize_t got = 0;
    while ((got = ::read(pipeFds[0], buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(got));
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (text.empty()) return -1.0;
    return static_cast<double>(std::atoll(text.c_str()) - start) / 1e6;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

void Startup(benchmark::State& state) {
    for (auto _ : state) {
        const testsupport::TempDir dir;
        const testsupport::GameFolder folder(dir, testsupport::GameFolder::Music::On);
        if (!folder.Ready()) {
            state.SkipWithError("no generated data tree");
            return;
        }
        const std::string where = dir.Path().string();
        const std::string lockDir = "XDG_RUNTIME_DIR=" + where;
        const bool display = std::getenv("DISPLAY") != nullptr;
        std::vector<double> game, bare, headless;
        for (int round = 0; round < kRounds; ++round) {
            if (display) {
                game.push_back(TimeFromExec(STARTUP_GAME, where, {lockDir}));
                bare.push_back(TimeFromExec(STARTUP_BARE, where, {lockDir}));
            }
            headless.push_back(TimeFromExec(STARTUP_GAME, where,
                                            {lockDir, "SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"}));
        }
        const auto failed = [](const std::vector<double>& v) {
            return std::any_of(v.begin(), v.end(), [](double ms) { return ms < 0.0; });
        };
        if (failed(game) || failed(bare) || failed(headless)) {
            state.SkipWithError("a start-up failed");
            return;
        }
        if (display) {
            state.counters["gl_game_ms"] = Median(game);
            state.counters["gl_bare_ms"] = Median(bare);
            state.counters["gl_over_bare_ms"] = Median(game) - Median(bare);
        }
        state.counters["headless_ms"] = Median(headless);
    }
}

BENCHMARK(Startup)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
