// The game's entry point. The application frame is not wired up yet: the program takes its
// single-instance lock, resets its log and ends cleanly.
#include "app/Log.hpp"
#include "platform/system/InstanceLock.hpp"

int main(int /*argc*/, char** /*argv*/) {
    platform::InstanceLock lock;
    if (!lock.Acquire("NivoraShot")) return 0;
    ResetLog();
    return 0;
}
