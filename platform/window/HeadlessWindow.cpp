#include "platform/window/HeadlessWindow.hpp"

namespace platform {

HeadlessWindow::HeadlessWindow(Size display, FrameBorders borders) : display_(display), borders_(borders) {}

Rect HeadlessWindow::AdjustForFrame(Rect client) {
    return {client.left - borders_.left, client.top - borders_.top, client.right + borders_.right,
            client.bottom + borders_.bottom};
}

void HeadlessWindow::WaitEvent() {
    if (EventWaiting()) return;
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
    return {creation_.width - borders_.left - borders_.right, creation_.height - borders_.top - borders_.bottom};
}

bool HeadlessWindow::CreateNative(const WindowCreation& creation) {
    ++createCalls_;
    if (failCreate_) {
        failCreate_ = false;
        return false;
    }
    creation_ = creation;
    return true;
}

bool HeadlessWindow::TakeSystemEvent(WindowEvent& event) {
    if (system_.empty()) return false;
    event = system_.front();
    system_.pop_front();
    return true;
}

} // namespace platform
