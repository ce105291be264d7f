/*
 * Merges posted events, the backend's system events and a pending quit into one queue, and guards
 * the backend's create and destroy calls with a single created flag.
 */
#include "platform/window/Window.hpp"

namespace platform {

bool Window::Create(const WindowLayout& layout) {
    if (created_) return false;  // one main window only
    if (!CreateNative(layout)) return false;
    // Set only after the backend succeeds, so a failed Create can be tried again.
    created_ = true;
    return true;
}

void Window::Destroy() {
    if (!created_) return;
    DestroyNative();
    created_ = false;
}

bool Window::EventWaiting() { return !posted_.empty() || PeekSystemEvent() || quitPosted_; }

bool Window::TakeEvent(WindowEvent& event) {
    if (!posted_.empty()) {
        event = posted_.front();
        posted_.pop_front();
        return true;
    }
    if (TakeSystemEvent(event)) return true;
    if (quitPosted_) {
        // The quit comes once everything queued before or after it has been taken.
        quitPosted_ = false;
        event = WindowEvent{};
        event.type = EventType::Quit;
        event.exitCode = quitCode_;
        return true;
    }
    return false;
}

void Window::RequestClose() {
    if (!created_) return;
    WindowEvent event;
    event.type = EventType::CloseRequested;
    posted_.push_back(event);
}

void Window::PostQuit(int exitCode) {
    // A flag rather than a queued event: PostQuit(1) then PostQuit(2), before either is taken,
    // gives one Quit with code 2.
    quitPosted_ = true;
    quitCode_ = exitCode;
}

} // namespace platform
