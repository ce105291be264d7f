#include "platform/window/Window.hpp"

namespace platform {

bool Window::RegisterClass(const WindowClass& windowClass) {
    if (windowClass.name.empty() || !windowClass.procedure) return false;
    class_ = windowClass;
    classRegistered_ = true;
    return true;
}

bool Window::Create(const WindowCreation& creation) {
    if (created_) return false;  // one main window only
    if (!classRegistered_ || creation.className != class_.name) return false;
    if (!CreateNative(creation)) return false;
    created_ = true;
    WindowEvent event;
    event.type = EventType::Created;
    event.creation = &creation;
    if (Dispatch(event) == -1) {
        // The owner refused the window: it goes away again without ever having been shown.
        DestroyNative();
        created_ = false;
        return false;
    }
    if (creation.visible) Show();
    return true;
}

void Window::Destroy() {
    if (!created_ || destroying_) return;
    destroying_ = true;
    WindowEvent event;
    event.type = EventType::Destroyed;
    Dispatch(event);
    DestroyNative();
    created_ = false;
    destroying_ = false;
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

long Window::Dispatch(const WindowEvent& event) {
    // Events reach the procedure only while there is a window to receive them.
    if (!created_ || !class_.procedure) return 0;
    return class_.procedure(*this, event);
}

long Window::DefaultProcedure(const WindowEvent& event) {
    if (event.type == EventType::CloseRequested) Destroy();
    return 0;
}

void Window::RequestClose() {
    if (!created_) return;
    WindowEvent event;
    event.type = EventType::CloseRequested;
    posted_.push_back(event);
}

void Window::PostQuit(int exitCode) {
    quitPosted_ = true;
    quitCode_ = exitCode;
}

} // namespace platform
