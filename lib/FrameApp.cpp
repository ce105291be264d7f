/*
 * Runs one main window on a platform display: events become messages, PreTranslateMessage may take
 * them, and the rest go to the procedure of the window class. That procedure is a plain function,
 * so it finds the object through a file-level pointer set by the constructor and calls its virtual
 * WindowProc. The class must be registered before the window is made. By default a close request
 * destroys the window, and OnDestroy then posts the quit that ends Run.
 */
#include "lib/FrameApp.hpp"

#include "platform/Backends.hpp"

namespace {

FrameApp* theFrameApp = nullptr;

MessageType TypeOf(platform::EventType type) {
    switch (type) {
    case platform::EventType::None: return MessageType::None;
    case platform::EventType::Activated: return MessageType::Activated;
    case platform::EventType::KeyDown: return MessageType::KeyDown;
    case platform::EventType::CloseRequested: return MessageType::CloseRequested;
    case platform::EventType::Quit: return MessageType::Quit;
    case platform::EventType::Other: return MessageType::Other;
    }
    return MessageType::Other;
}

Message FromEvent(const platform::WindowEvent& event) {
    Message message;
    message.type = TypeOf(event.type);
    message.key = event.key;
    message.repeat = event.repeat;
    message.active = event.active;
    message.exitCode = event.exitCode;
    return message;
}

} // namespace

FrameApp::FrameApp(const char* commandLine_, std::unique_ptr<platform::Display> display)
    : commandLine(commandLine_ ? commandLine_ : ""), display_(std::move(display)) {
    if (!display_) display_ = platform::CreateDisplay();
    theFrameApp = this;
}

FrameApp::~FrameApp() {
    // The window cannot call back into an object that is going away.
    if (theFrameApp == this) theFrameApp = nullptr;
}

FrameApp* FrameApp::Current() { return theFrameApp; }

long FrameApp::StaticWindowProc(platform::Window& w, const Message& message) {
    if (!theFrameApp) return 0;
    return theFrameApp->WindowProc(w, message);
}

void FrameApp::OnDestroy() { WindowSystem().PostQuit(0); }

long FrameApp::WindowProc(platform::Window& /*window*/, const Message& msg) {
    if (msg.type == MessageType::Created) {
        // The refusal returns before the default procedure, whose 0 would hide the -1 that
        // CreateWindowFrom looks for.
        if (!OnCreate(msg.creation)) return -1;
    } else if (msg.type == MessageType::Destroyed) {
        OnDestroy();
    }
    return DefaultWindowProc(msg);
}

long FrameApp::DefaultWindowProc(const Message& msg) {
    if (msg.type == MessageType::CloseRequested) DestroyMainWindow();
    return 0;
}

// The count restarts at 1 after each event taken. Once Idle returns 0 the loop sleeps in
// WaitEvent, and waking without a waiting event only makes it sleep again. A quit returns at once,
// so neither PreTranslateMessage nor the window procedure sees it.
int FrameApp::Run() {
    platform::Window& system = WindowSystem();
    for (;;) {
        bool idle = true;
        int idleCount = 0;
        while (!system.EventWaiting()) {
            if (idle) {
                ++idleCount;
                if (Idle(idleCount) == 0) idle = false;
            } else {
                system.WaitEvent();
            }
        }
        platform::WindowEvent event;
        system.TakeEvent(event);
        message = FromEvent(event);
        if (message.type == MessageType::Quit) return message.exitCode;
        if (!PreTranslateMessage(&message)) Dispatch(message);
    }
}

bool FrameApp::CreateMainWindow(const char* title) {
    WindowClass windowClass;
    windowClass.name = "Window";
    windowClass.procedure = &FrameApp::StaticWindowProc;

    WindowCreation creation;
    creation.param = nullptr;
    creation.x = creation.y = creation.width = creation.height = platform::kDefaultPosition;
    creation.visible = false;
    creation.title = title ? title : "";
    creation.className = "Window";

    // An override may change both records before they are used. A new class name must go into
    // both, or CreateWindowFrom refuses the creation.
    PreCreateWindow(&windowClass, &creation);
    RegisterClass(windowClass);
    if (!CreateWindowFrom(creation)) return false;
    // Set only after creation succeeded, so OnCreate still finds it null and has to go through
    // WindowSystem().
    window = &WindowSystem();
    window->Show();
    return true;
}

bool FrameApp::RegisterClass(const WindowClass& windowClass) {
    if (windowClass.name.empty() || !windowClass.procedure) return false;
    class_ = windowClass;
    classRegistered_ = true;
    return true;
}

bool FrameApp::CreateWindowFrom(const WindowCreation& creation) {
    if (!classRegistered_ || creation.className != class_.name) return false;
    platform::Window& system = WindowSystem();
    platform::WindowLayout layout;
    layout.title = creation.title;
    layout.icon = class_.icon;
    layout.x = creation.x;
    layout.y = creation.y;
    layout.width = creation.width;
    layout.height = creation.height;
    if (!system.Create(layout)) return false;
    Message created;
    created.type = MessageType::Created;
    // Points at the caller's record, so a handler may use it only during this dispatch.
    created.creation = &creation;
    // A refusal destroys the window directly, without a Destroyed message, so OnDestroy posts no
    // quit.
    if (Dispatch(created) == -1) {
        // The owner refused the window: it goes away again without ever having been shown.
        system.Destroy();
        return false;
    }
    if (creation.visible) system.Show();
    return true;
}

// Destroyed goes out first because Dispatch drops messages once the window is gone. The flag stops
// a handler of that message from starting the destruction a second time.
void FrameApp::DestroyMainWindow() {
    platform::Window& system = WindowSystem();
    if (!system.IsCreated() || destroying_) return;
    destroying_ = true;
    Message destroyed;
    destroyed.type = MessageType::Destroyed;
    Dispatch(destroyed);
    system.Destroy();
    destroying_ = false;
}

long FrameApp::Dispatch(const Message& msg) {
    // Messages reach the procedure only while there is a window to receive them.
    platform::Window& system = WindowSystem();
    if (!system.IsCreated() || !class_.procedure) return 0;
    return class_.procedure(system, msg);
}
