#include "lib/FrameApp.hpp"

#include "platform/window/SdlWindow.hpp"

namespace {
FrameApp* theFrameApp = nullptr;
}

FrameApp::FrameApp(const char* commandLine_, std::unique_ptr<platform::Window> windowSystem)
    : commandLine(commandLine_ ? commandLine_ : ""), windowSystem_(std::move(windowSystem)) {
    if (!windowSystem_) windowSystem_ = std::make_unique<platform::SdlWindow>();
    theFrameApp = this;
}

FrameApp::~FrameApp() {
    // The window cannot call back into an object that is going away.
    if (theFrameApp == this) theFrameApp = nullptr;
}

FrameApp* FrameApp::Current() { return theFrameApp; }

long FrameApp::StaticWindowProc(platform::Window& w, const platform::WindowEvent& event) {
    if (!theFrameApp) return w.DefaultProcedure(event);
    return theFrameApp->WindowProc(w, event);
}

void FrameApp::OnDestroy() { windowSystem_->PostQuit(0); }

long FrameApp::WindowProc(platform::Window& w, const platform::WindowEvent& event) {
    if (event.type == platform::EventType::Created) {
        if (!OnCreate(event.creation)) return -1;
    } else if (event.type == platform::EventType::Destroyed) {
        OnDestroy();
    }
    return w.DefaultProcedure(event);
}

int FrameApp::Run() {
    platform::Window& system = *windowSystem_;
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
        system.TakeEvent(message);
        if (message.type == platform::EventType::Quit) return message.exitCode;
        if (!PreTranslateMessage(&message)) system.Dispatch(message);
    }
}

bool FrameApp::CreateMainWindow(const char* title) {
    platform::WindowClass windowClass;
    windowClass.name = "Window";
    windowClass.procedure = &FrameApp::StaticWindowProc;
    windowClass.icon = 0;
    windowClass.arrowCursor = true;
    windowClass.blackBackground = true;

    platform::WindowCreation creation;
    creation.param = nullptr;
    creation.x = creation.y = creation.width = creation.height = platform::kDefaultPosition;
    creation.visible = false;
    creation.title = title ? title : "";
    creation.className = "Window";

    PreCreateWindow(&windowClass, &creation);
    windowSystem_->RegisterClass(windowClass);
    if (!windowSystem_->Create(creation)) return false;
    window = windowSystem_.get();
    window->Show();
    return true;
}
