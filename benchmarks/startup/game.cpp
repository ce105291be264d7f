// The game's start-up for the start-up benchmark: the steps of the game's main (one instance, a
// fresh log, the application) up to the end of Init, then the moment Init ended is written (the
// monotonic clock in nanoseconds) to the descriptor named by the first argument, and the program
// ends. The settings are read from "nivora.ini" in the working directory.
#include "app/NivorashotApp.hpp"
#include "core/Log.hpp"
#include "core/Settings.hpp"
#include "platform/system/InstanceLock.hpp"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const int out = std::atoi(argv[1]);
    SettingsPathScope settings("nivora.ini");
    platform::InstanceLock lock;
    if (!lock.Acquire("NivoraShot")) return 3;
    ResetLog();
    auto app = std::make_unique<NivorashotApp>("");
    theApp = app.get();
    if (!app->Init()) return 4;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const std::string stamp = std::to_string(static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec) + "\n";
    if (::write(out, stamp.data(), stamp.size()) != static_cast<ssize_t>(stamp.size())) return 5;
    ::_exit(0);  // the shut-down is not part of the figure
}
