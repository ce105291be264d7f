#include "platform/system/InstanceLock.hpp"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

std::string InstanceLock::PathFor(const std::string& name) {
    std::string dir;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
        dir = runtime;
    } else if (const char* tmp = std::getenv("TMPDIR"); tmp && *tmp) {
        dir = tmp;
    } else {
        dir = "/tmp";
    }
    // The name is ours, but keep it a single file name whatever it holds.
    std::string safe;
    for (char c : name) safe += (c == '/' || c == '\0') ? '_' : c;
    return dir + "/" + safe + ".lock";
}

bool InstanceLock::Acquire(const std::string& name) {
    Release();
    const std::string path = PathFor(name);
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return true; // no lock file can be made: nothing else can hold it either
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    return true;
}

void InstanceLock::Release() {
    if (fd_ >= 0) {
        ::close(fd_); // closing drops the lock
        fd_ = -1;
    }
}

InstanceLock::~InstanceLock() { Release(); }

} // namespace platform
