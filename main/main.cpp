// The game's entry point: one instance only, a fresh log, then the application.
#include "app/CommandLine.hpp"
#include "core/Log.hpp"
#include "app/NivorashotApp.hpp"
#include "app/Startup.hpp"
#include "platform/system/InstanceLock.hpp"

#include <memory>
#include <string>

int main(int argc, char** argv) {
    // A second instance ends at once, silently, before it touches anything (the log included).
    platform::InstanceLock lock;
    if (!lock.Acquire("NivoraShot")) return 0;

    ResetLog();

    const std::string commandLine = JoinArguments(argc, argv);
    auto app = std::make_unique<NivorashotApp>(commandLine.c_str());
    theApp = app.get();

    RunApplication(*app);

    lock.Release();
    app.reset();
    theApp = nullptr;
    return 0;
}
