#pragma once
// The window backend without a display: no real window, a desktop of a set size, frame borders
// of a set size, and a system queue that tests fill with `Push`.
#include "platform/window/Window.hpp"

#include <functional>

namespace platform {

// The widths of a window frame's four sides (the title bar is in `top`).
struct FrameBorders {
    int left = 0, top = 0, right = 0, bottom = 0;
};

class HeadlessWindow : public Window {
public:
    explicit HeadlessWindow(Size display = {1024, 768}, FrameBorders borders = {});
    ~HeadlessWindow() override;

    Size PrimaryDisplaySize() override { return display_; }
    Rect AdjustForFrame(Rect client) override;
    void Show() override { shown_ = true; }
    // Calls the wait hook when the queue is empty (a headless queue never fills by itself).
    void WaitEvent() override;

    // A run with no display still ends on the desktop's termination signals (SIGINT, SIGTERM)
    // as the SDL window does: each becomes a close request. The old handlers come back with
    // the window.
    void CloseOnTerminationSignals();

    // --- for tests ---
    void Push(const WindowEvent& event) { system_.push_back(event); }
    void PushKeyDown(int key, bool repeat = false);
    void PushActivated(bool active);
    void PushCloseRequested();
    void FailNextCreate() { failCreate_ = true; }
    void SetWaitHook(std::function<void(HeadlessWindow&)> hook) { waitHook_ = std::move(hook); }

    bool Shown() const { return shown_; }
    // What the window was last made with.
    const WindowLayout& Layout() const { return layout_; }
    // The client area of the window made (outer size less the borders).
    Size ClientSize() const;
    int CreateCalls() const { return createCalls_; }

protected:
    bool CreateNative(const WindowLayout& layout) override;
    void DestroyNative() override { shown_ = false; }
    bool PeekSystemEvent() override;
    bool TakeSystemEvent(WindowEvent& event) override;

private:
    Size display_;
    FrameBorders borders_;
    bool shown_ = false;
    bool failCreate_ = false;
    bool listening_ = false;
    int createCalls_ = 0;
    WindowLayout layout_;
    std::deque<WindowEvent> system_;
    std::function<void(HeadlessWindow&)> waitHook_;
};

} // namespace platform
