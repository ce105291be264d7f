#pragma once
// The small window-and-loop framework under the application: one main window of a registered
// class, a message loop that runs `Idle` whenever no event waits, and a window procedure with
// overridable slots. The window and its GPU device come from a platform display.
#include "platform/display/Display.hpp"
#include "platform/window/Window.hpp"

#include <memory>
#include <string>

// What the window procedure receives: the window's own events, and the two the framework sends
// while it makes the window and while the window goes.
enum class MessageType : int {
    None = 0,
    Created,        // `creation` is the record the window is being made from
    Activated,
    KeyDown,
    CloseRequested,
    Destroyed,
    Quit,
    Other,
};

struct WindowCreation;

struct Message {
    MessageType type = MessageType::None;
    int key = 0;          // KeyDown: a vk value
    bool repeat = false;  // KeyDown: the keyboard's auto-repeat
    bool active = false;  // Activated: gained or lost
    int exitCode = 0;     // Quit
    const WindowCreation* creation = nullptr;
};

// The one function of a window class that receives every message sent to its window.
using WindowProcedure = long (*)(platform::Window& window, const Message& message);

struct WindowClass {
    std::string name;
    WindowProcedure procedure = nullptr;
    platform::Pixels icon;  // none when empty
};

struct WindowCreation {
    std::string className;
    std::string title;
    int x = platform::kDefaultPosition;       // outer frame position
    int y = platform::kDefaultPosition;
    int width = platform::kDefaultPosition;   // outer frame size, borders included
    int height = platform::kDefaultPosition;
    bool visible = false;                     // shown at creation
    void* param = nullptr;                    // handed to OnCreate unchanged
};

class FrameApp {
public:
    // `display` is the window and its GPU device; none given: the one the platform chooses.
    explicit FrameApp(const char* commandLine, std::unique_ptr<platform::Display> display = nullptr);
    FrameApp(const FrameApp&) = delete;
    FrameApp& operator=(const FrameApp&) = delete;

    virtual ~FrameApp();
    virtual bool Init() { return true; }
    // One call per empty-queue pass; `idleCount` counts the calls since the last event.
    // 0 stops idling until the next event.
    virtual int Idle(int /*idleCount*/) { return 0; }
    // True when the message was handled here and must not be dispatched.
    virtual bool PreTranslateMessage(Message* /*message*/) { return false; }
    virtual void PreCreateWindow(WindowClass* /*windowClass*/, WindowCreation* /*creation*/) {}
    virtual bool OnCreate(const WindowCreation* /*creation*/) { return true; }
    // Ends the loop with exit code 0.
    virtual void OnDestroy();
    // Created: OnCreate, whose refusal (-1) cancels the window; Destroyed: OnDestroy. Then
    // every message goes on to the default procedure.
    virtual long WindowProc(platform::Window& window, const Message& message);

    // The message loop; returns the exit code of the quit message.
    int Run();
    // Makes, and shows, the main window of class "Window" with `title`.
    bool CreateMainWindow(const char* title);

    // The one window procedure of the class: hands every message to the one FrameApp.
    static long StaticWindowProc(platform::Window& window, const Message& message);
    // The one FrameApp (set by the constructor), or null.
    static FrameApp* Current();

    const std::string& CommandLine() const { return commandLine; }
    // The window and its GPU device.
    platform::Display& Display() { return *display_; }
    // The desktop and the queue (they exist before the window does).
    platform::Window& WindowSystem() { return display_->MainWindow(); }
    // The class registered for the main window.
    const WindowClass& RegisteredClass() const { return class_; }

protected:
    // What nobody handled: a close request destroys the window.
    long DefaultWindowProc(const Message& message);

    std::string commandLine;           // the command line, without the program name
    Message message;                   // the message the loop works on; None at construction
    platform::Window* window = nullptr; // the main window; null until CreateMainWindow succeeds

private:
    // Remembers the class; false when it has no name or no procedure.
    bool RegisterClass(const WindowClass& windowClass);
    // Makes the window of a registered class: its procedure receives Created before this
    // returns, and -1 from it takes the window away again. True when the window now exists.
    bool CreateWindowFrom(const WindowCreation& creation);
    // Sends Destroyed, then lets the window go; nothing when there is none.
    void DestroyMainWindow();
    // Hands a message to the class procedure while the window exists; 0 otherwise.
    long Dispatch(const Message& message);

    std::unique_ptr<platform::Display> display_;
    WindowClass class_;
    bool classRegistered_ = false;
    bool destroying_ = false;
};
