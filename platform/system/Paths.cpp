/*
 * Finds the program's directory by reading Linux's /proc/self/exe link and cutting the path after
 * its last slash.
 */
#include "platform/system/Paths.hpp"

#include <climits>
#include <unistd.h>

namespace platform {

std::string ExecutableDirectory() {
    char buffer[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) return {};
    // readlink adds no terminating zero, so the length must come from its result.
    std::string path(buffer, static_cast<std::size_t>(n));
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return {};
    return path.substr(0, slash + 1);
}

} // namespace platform
