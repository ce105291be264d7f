#pragma once
// The main window and its event queue, in the game's own terms.
//
// One `Window` object is both the desktop (display size, frame sizes, the queue that can be read
// before any window exists) and the one main window it can make: create, show, look at the
// queue without taking, take, wait, request close, post quit, and let the window go. Two
// backends: SDL2 (`SdlWindow`) and a headless one whose events tests push (`HeadlessWindow`).
// The window and the GPU device drawing into it are made as a pair by a `Display`.
#include "platform/Rect.hpp"
#include "platform/image/Pixels.hpp"

#include <climits>
#include <deque>
#include <string>

namespace platform {

// Virtual-key identities of key-down events (the values are the usual PC key numbers).
namespace vk {
inline constexpr int Backspace = 0x08;
inline constexpr int Tab = 0x09;
inline constexpr int Return = 0x0D;
inline constexpr int Shift = 0x10;
inline constexpr int Control = 0x11;
inline constexpr int Alt = 0x12;
inline constexpr int Pause = 0x13;
inline constexpr int Escape = 0x1B;
inline constexpr int Space = 0x20;
inline constexpr int Left = 0x25;
inline constexpr int Up = 0x26;
inline constexpr int Right = 0x27;
inline constexpr int Down = 0x28;
inline constexpr int Digit0 = 0x30;  // '0' … '9' are 0x30 … 0x39
inline constexpr int LetterA = 0x41; // 'A' … 'Z' are 0x41 … 0x5A
inline constexpr int F1 = 0x70;      // F1 … F12 are 0x70 … 0x7B
} // namespace vk

enum class EventType : int {
    None = 0,        // an empty record
    Activated,       // focus gained (`active` true) or lost (`active` false)
    KeyDown,         // `key` (a vk value, 0 when it has none) and `repeat` (keyboard auto-repeat)
    CloseRequested,  // the user or the program asked the window to close
    Quit,            // the loop should end with `exitCode`
    Other,           // anything else the window system reports (mouse, resize, …)
};

struct WindowEvent {
    EventType type = EventType::None;
    int key = 0;
    bool repeat = false;
    bool active = false;
    int exitCode = 0;
};

inline constexpr int kDefaultPosition = INT_MIN;  // let the window system choose

// What the main window is made with.
struct WindowLayout {
    std::string title;
    Pixels icon;                    // none when empty
    int x = kDefaultPosition;       // outer frame position
    int y = kDefaultPosition;
    int width = kDefaultPosition;   // outer frame size, borders included; by default 640×480
    int height = kDefaultPosition;
};

class Window {
public:
    virtual ~Window() = default;
    Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // --- the desktop ---
    virtual Size PrimaryDisplaySize() = 0;
    // The outer rectangle of a window whose client area is `client` (borders and title bar added).
    virtual Rect AdjustForFrame(Rect client) = 0;

    // --- the main window ---
    // Makes the window, not shown yet. False when it cannot be made or one exists already.
    bool Create(const WindowLayout& layout);
    virtual void Show() = 0;
    // The window goes away for the game; nothing when there is none.
    void Destroy();
    bool IsCreated() const { return created_; }

    // --- the queue ---
    // True when an event waits (posted or from the system); it is not taken.
    bool EventWaiting();
    // Takes the next event: posted ones first, then the system's, and a posted quit only when
    // no other event waits. False when none waits.
    bool TakeEvent(WindowEvent& event);
    // Sleeps until an event waits.
    virtual void WaitEvent() = 0;
    // Queues a close request for the window; nothing when there is none.
    void RequestClose();
    // Asks for the end of the loop with `exitCode` (the last quit asked for counts).
    void PostQuit(int exitCode);

protected:
    // Backend work behind Create and Destroy: make or remove the real window.
    virtual bool CreateNative(const WindowLayout& layout) = 0;
    virtual void DestroyNative() = 0;
    // The system queue: look at (without taking) or take the next event.
    virtual bool PeekSystemEvent() = 0;
    virtual bool TakeSystemEvent(WindowEvent& event) = 0;

private:
    bool created_ = false;
    std::deque<WindowEvent> posted_;
    bool quitPosted_ = false;
    int quitCode_ = 0;
};

} // namespace platform
