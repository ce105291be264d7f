#pragma once
// Events and threads for the music stream's decoder thread.
//
// An `Event` is a handle: copies share one auto-reset event. Setting it wakes one waiter, which
// takes the signal (the event is then clear again); with no waiter it stays signalled until
// someone waits. `Thread` runs one function and is always joined before it goes away.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <thread>

namespace platform::thread {

inline constexpr std::uint32_t kInfinite = 0xFFFFFFFFu;
inline constexpr int kWaitTimeout = -1;

class Event {
public:
    Event(); // auto-reset, not signalled

    void Set();
    void Reset();
    // True when the signal was taken, false when `ms` passed first.
    bool Wait(std::uint32_t ms = kInfinite) const;

    // How often the event was set since it was created.
    std::uint64_t SignalCount() const;
    // Waits until the event is clear and some thread is blocked waiting on it: whoever was woken
    // by it has finished and waits again. False when `ms` passed first.
    bool WaitUntilTaken(std::uint32_t ms) const;

private:
    friend int WaitForAny(std::span<const Event> events, std::uint32_t ms);
    struct State;
    std::shared_ptr<State> state_;
};

// Waits until one of the events is signalled and takes it: returns the lowest signalled index,
// or kWaitTimeout when `ms` passed first. The other events keep their signals.
int WaitForAny(std::span<const Event> events, std::uint32_t ms = kInfinite);

class Thread {
public:
    Thread() = default;
    ~Thread() { Join(); }
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;

    // Starts `body` on a new thread; a thread still held is joined first.
    void Start(std::function<void()> body);
    void Join();
    bool Joinable() const { return thread_.joinable(); }

private:
    std::thread thread_;
};

// Threads started through `Thread` that have not been joined yet.
int LiveThreads();

} // namespace platform::thread
