#pragma once
// The main window and its event queue, in the game's own terms.
//
// One `Window` object is both the desktop's window system (display size, frame sizes, the
// queue that can be read before any window exists) and the one main window it can create.
// Two backends: SDL2 (`SdlWindow`) and a headless one whose events tests push
// (`HeadlessWindow`). No game file sees SDL: the GPU device takes the SDL window through
// `SdlHandle`, which is null on the headless backend.
#include <climits>
#include <cstdint>
#include <deque>
#include <string>

struct SDL_Window;

namespace platform {

class Window;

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
    Created,         // sent by Create while the window is being made; `creation` is set
    Activated,       // focus gained (`active` true) or lost (`active` false)
    KeyDown,         // `key` (a vk value, 0 when it has none) and `repeat` (keyboard auto-repeat)
    CloseRequested,  // the user or the program asked the window to close
    Destroyed,       // sent by Destroy while the window goes away
    Quit,            // the loop should end with `exitCode`
    Other,           // anything else the window system reports (mouse, resize, …)
};

struct WindowCreation;

struct WindowEvent {
    EventType type = EventType::None;
    int key = 0;
    bool repeat = false;
    bool active = false;
    int exitCode = 0;
    const WindowCreation* creation = nullptr;
};

// The one function that receives every event dispatched to the window (the class procedure).
using WindowProcedure = long (*)(Window& window, const WindowEvent& event);

struct WindowClass {
    std::string name;
    WindowProcedure procedure = nullptr;
    int icon = 0;            // 0: none; kGameIcon: the game's own icon
    bool arrowCursor = true;
    bool blackBackground = true;
};

inline constexpr int kDefaultPosition = INT_MIN;  // let the window system choose
inline constexpr int kGameIcon = 101;

struct WindowCreation {
    std::string className;
    std::string title;
    int x = kDefaultPosition;       // outer frame position
    int y = kDefaultPosition;
    int width = kDefaultPosition;   // outer frame size, borders included
    int height = kDefaultPosition;
    bool visible = false;           // shown at creation
    void* param = nullptr;          // handed to the Created event unchanged
};

struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

struct Size {
    int width = 0, height = 0;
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
    // Remembers the class; false when it has no name or no procedure.
    bool RegisterClass(const WindowClass& windowClass);
    // Makes the window of a registered class. The procedure receives Created before this
    // returns; a result of -1 from it cancels the window. True when a window now exists.
    bool Create(const WindowCreation& creation);
    virtual void Show() = 0;
    // Destroys the window (the procedure receives Destroyed first); nothing when none exists.
    void Destroy();
    bool IsCreated() const { return created_; }
    const WindowClass& Class() const { return class_; }

    // --- the queue ---
    // True when an event waits (posted or from the system); it is not taken.
    bool EventWaiting();
    // Takes the next event: posted ones first, then the system's, and a posted quit only when
    // no other event waits. False when none waits.
    bool TakeEvent(WindowEvent& event);
    // Sleeps until an event waits.
    virtual void WaitEvent() = 0;
    // Hands an event to the class procedure; 0 when there is none.
    long Dispatch(const WindowEvent& event);
    // What happens to an event nobody handled: a close request destroys the window.
    long DefaultProcedure(const WindowEvent& event);
    // Queues a close request for the window.
    void RequestClose();
    // Asks for the end of the loop with `exitCode` (the last quit asked for counts).
    void PostQuit(int exitCode);

    // The SDL window for the GPU device; null on backends without one (or before Create).
    virtual SDL_Window* SdlHandle() const { return nullptr; }

protected:
    // Backend work behind Create and Destroy: make or remove the real window.
    virtual bool CreateNative(const WindowCreation& creation) = 0;
    virtual void DestroyNative() = 0;
    // The system queue: look at (without taking) or take the next event.
    virtual bool PeekSystemEvent() = 0;
    virtual bool TakeSystemEvent(WindowEvent& event) = 0;

private:
    WindowClass class_;
    bool classRegistered_ = false;
    bool created_ = false;
    bool destroying_ = false;
    std::deque<WindowEvent> posted_;
    bool quitPosted_ = false;
    int quitCode_ = 0;
};

} // namespace platform
