#pragma once
// The small window-and-loop framework under the application: one main window, a message loop
// that runs `Idle` whenever no event waits, and a window procedure with overridable slots.
#include "platform/window/Window.hpp"

#include <memory>
#include <string>

class FrameApp {
public:
    // `window` is the window backend; none given: the SDL one.
    explicit FrameApp(const char* commandLine, std::unique_ptr<platform::Window> window = nullptr);
    FrameApp(const FrameApp&) = delete;
    FrameApp& operator=(const FrameApp&) = delete;

    virtual ~FrameApp();
    virtual bool Init() { return true; }
    // One call per empty-queue pass; `idleCount` counts the calls since the last event.
    // 0 stops idling until the next event.
    virtual int Idle(int /*idleCount*/) { return 0; }
    // True when the event was handled here and must not be dispatched.
    virtual bool PreTranslateMessage(platform::WindowEvent* /*event*/) { return false; }
    virtual void PreCreateWindow(platform::WindowClass* /*windowClass*/, platform::WindowCreation* /*creation*/) {}
    virtual bool OnCreate(const platform::WindowCreation* /*creation*/) { return true; }
    // Ends the loop with exit code 0.
    virtual void OnDestroy();
    virtual long WindowProc(platform::Window& window, const platform::WindowEvent& event);

    // The message loop; returns the exit code of the quit event.
    int Run();
    // Makes, and shows, the main window of class "Window" with `title`.
    bool CreateMainWindow(const char* title);

    // The one window procedure of the class: hands every event to the one FrameApp.
    static long StaticWindowProc(platform::Window& window, const platform::WindowEvent& event);
    // The one FrameApp (set by the constructor), or null.
    static FrameApp* Current();

    const std::string& CommandLine() const { return commandLine; }
    // The window backend (the queue exists before the window does).
    platform::Window& WindowSystem() { return *windowSystem_; }

protected:
    std::string commandLine;           // the command line, without the program name
    platform::WindowEvent message;     // the event the loop works on; None at construction
    platform::Window* window = nullptr; // the main window; null until CreateMainWindow succeeds

private:
    std::unique_ptr<platform::Window> windowSystem_;
};
