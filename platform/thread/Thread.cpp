/*
 * Signals are taken in one place, WaitForAny; Event::Wait calls it with a span of one. Each state
 * change is made under the shared mutex and followed by a wake-up of all waiters, which then
 * recheck their own condition. Waiters are counted on the way in and out, and WaitUntilTaken reads
 * that count.
 */
#include "platform/thread/Thread.hpp"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace platform::thread {
namespace {

// Events are few (the music stream has five): one lock and one condition serve them all, which
// makes waiting on several at once simple and exact.
std::mutex& EventMutex() {
    static std::mutex mutex;
    return mutex;
}
std::condition_variable& EventChanged() {
    static std::condition_variable changed;
    return changed;
}

std::atomic<int> liveThreads{0};

// The caller must hold `lock`; `ready` runs with it held. kInfinite needs its own branch, or it
// would be a finite wait of about 49.7 days.
template <class Ready>
bool WaitLocked(std::unique_lock<std::mutex>& lock, std::uint32_t ms, Ready ready) {
    if (ms == kInfinite) {
        EventChanged().wait(lock, ready);
        return true;
    }
    return EventChanged().wait_for(lock, std::chrono::milliseconds(ms), ready);
}

} // namespace

struct Event::State {
    bool signalled = false;
    int waiters = 0;
    std::uint64_t signals = 0;
};

Event::Event() : state_(std::make_shared<State>()) {}

void Event::Set() {
    {
        std::lock_guard lock(EventMutex());
        state_->signalled = true;
        // Counts calls, not wake-ups: two Sets before a wait add 2 here but leave one signal to
        // take.
        ++state_->signals;
    }
    // notify_one could wake a thread that waits for a different event, and this signal would then
    // go unnoticed.
    EventChanged().notify_all();
}

void Event::Reset() {
    {
        std::lock_guard lock(EventMutex());
        state_->signalled = false;
    }
    EventChanged().notify_all();
}

bool Event::Wait(std::uint32_t ms) const {
    return WaitForAny(std::span<const Event>(this, 1), ms) == 0;
}

std::uint64_t Event::SignalCount() const {
    std::lock_guard lock(EventMutex());
    return state_->signals;
}

bool Event::WaitUntilTaken(std::uint32_t ms) const {
    std::unique_lock lock(EventMutex());
    return WaitLocked(lock, ms, [&] { return !state_->signalled && state_->waiters > 0; });
}

int WaitForAny(std::span<const Event> events, std::uint32_t ms) {
    std::unique_lock lock(EventMutex());
    for (const Event& e : events) ++e.state_->waiters;
    EventChanged().notify_all(); // someone may be watching for this thread to wait again
    int taken = kWaitTimeout;
    // The predicate records the index itself, so the returned bool is not needed. With an empty
    // span nothing can become ready, and an infinite wait would not return.
    WaitLocked(lock, ms, [&] {
        for (std::size_t i = 0; i < events.size(); ++i) {
            if (events[i].state_->signalled) {
                taken = static_cast<int>(i);
                return true;
            }
        }
        return false;
    });
    // Still under the lock that saw the signal, so no second waiter can take it too.
    if (taken != kWaitTimeout) events[static_cast<std::size_t>(taken)].state_->signalled = false;
    for (const Event& e : events) --e.state_->waiters;
    lock.unlock();
    // Clearing the signal may be what a WaitUntilTaken call is waiting for.
    if (taken != kWaitTimeout) EventChanged().notify_all();
    return taken;
}

void Thread::Start(std::function<void()> body) {
    Join();
    // The count goes up only after this succeeds, so a failed start leaves LiveThreads unchanged.
    thread_ = std::thread(std::move(body)); // may throw std::system_error: nothing is held then
    ++liveThreads;
}

void Thread::Join() {
    if (!thread_.joinable()) return;
    thread_.join();
    --liveThreads;
}

int LiveThreads() { return liveThreads.load(); }

} // namespace platform::thread
