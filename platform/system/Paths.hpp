#pragma once
#include <string>

namespace platform {

// The directory of the running executable, ending in a separator ("/opt/game/").
// Empty when it cannot be found (then names relative to it are relative to the working directory).
std::string ExecutableDirectory();

} // namespace platform
