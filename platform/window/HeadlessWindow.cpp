/*
 * Stands in for a desktop window by keeping only its state: the layout, a shown flag and a queue
 * of pushed events. Window calls the native and system-event methods here, so the shared queue
 * rules apply unchanged. Once listening is switched on, a termination signal sets a flag that
 * TakeSystemEvent later turns into a close request.
 */
#include "platform/window/HeadlessWindow.hpp"

#include <atomic>
#include <csignal>

namespace platform {
namespace {

// Set by the signal handler, which may run on any thread of the process (the music thread too),
// and read by the frame loop: a lock-free atomic is safe both in a handler and across threads.
std::atomic<bool> terminationRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free);
struct sigaction previousInterrupt;
struct sigaction previousTerminate;

void OnTerminationSignal(int) { terminationRequested.store(true, std::memory_order_relaxed); }

} // namespace

HeadlessWindow::HeadlessWindow(Size display, FrameBorders borders) : display_(display), borders_(borders) {}

HeadlessWindow::~HeadlessWindow() {
    // Only a window that installed the handlers has saved ones to put back.
    if (!listening_) return;
    sigaction(SIGINT, &previousInterrupt, nullptr);
    sigaction(SIGTERM, &previousTerminate, nullptr);
    terminationRequested.store(false, std::memory_order_relaxed);
}

void HeadlessWindow::CloseOnTerminationSignals() {
    // A second installation would save our own handler as the previous one, and the destructor
    // would then restore that.
    if (listening_) return;
    struct sigaction action {};
    action.sa_handler = &OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &previousInterrupt);
    sigaction(SIGTERM, &action, &previousTerminate);
    listening_ = true;
}

// With borders of 4, 30, 4 and 4 (left, top, right, bottom), a client of 0, 0, 640, 480 becomes
// -4, -30, 644, 484. ClientSize undoes this: 648×514 gives 640×480.
Rect HeadlessWindow::AdjustForFrame(Rect client) {
    return {client.left - borders_.left, client.top - borders_.top, client.right + borders_.right,
            client.bottom + borders_.bottom};
}

void HeadlessWindow::WaitEvent() {
    if (EventWaiting()) return;
    // The hook runs once and the call returns even if it pushed nothing; without a hook it returns
    // at once.
    if (waitHook_) waitHook_(*this);
}

void HeadlessWindow::PushKeyDown(int key, bool repeat) {
    WindowEvent event;
    event.type = EventType::KeyDown;
    event.key = key;
    event.repeat = repeat;
    Push(event);
}

void HeadlessWindow::PushActivated(bool active) {
    WindowEvent event;
    event.type = EventType::Activated;
    event.active = active;
    Push(event);
}

void HeadlessWindow::PushCloseRequested() {
    WindowEvent event;
    event.type = EventType::CloseRequested;
    Push(event);
}

Size HeadlessWindow::ClientSize() const {
    return {layout_.width - borders_.left - borders_.right, layout_.height - borders_.top - borders_.bottom};
}

bool HeadlessWindow::CreateNative(const WindowLayout& layout) {
    ++createCalls_;
    if (failCreate_) {
        // The requested failure is used up here, so the next attempt succeeds.
        failCreate_ = false;
        return false;
    }
    layout_ = layout;
    return true;
}

bool HeadlessWindow::PeekSystemEvent() { return !system_.empty() || (listening_ && terminationRequested); }

bool HeadlessWindow::TakeSystemEvent(WindowEvent& event) {
    if (!system_.empty()) {
        event = system_.front();
        system_.pop_front();
        return true;
    }
    if (listening_ && terminationRequested) {
        // The flag does not count: several signals arriving before this point give one close
        // request.
        terminationRequested.store(false, std::memory_order_relaxed);
        event = WindowEvent{};
        event.type = EventType::CloseRequested;
        return true;
    }
    return false;
}

} // namespace platform
