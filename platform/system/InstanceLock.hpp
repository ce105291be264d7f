#pragma once
#include <string>

namespace platform {

// A named lock that only one process holds at a time. It is an advisory lock on a file in the
// user's runtime directory, so the kernel drops it when the holder ends: it can never go stale.
class InstanceLock {
public:
    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // True when this process now holds the lock `name`; false when another process holds it
    // (or the lock file cannot be made, which is treated as "held" only when locking failed).
    bool Acquire(const std::string& name);
    void Release();
    bool Held() const { return fd_ >= 0; }

    // The file behind a name; the directory is $XDG_RUNTIME_DIR, else the temporary directory.
    static std::string PathFor(const std::string& name);

private:
    int fd_ = -1;
};

} // namespace platform
