#include "app/NivorashotApp.hpp"

NivorashotApp* theApp = nullptr;

NivorashotApp::NivorashotApp(const char* commandLine, std::unique_ptr<platform::Window> window)
    : FrameApp(commandLine, std::move(window)) {}

void NivorashotApp::PreCreateWindow(platform::WindowClass* windowClass, platform::WindowCreation* creation) {
    windowClass->icon = platform::kGameIcon;
    platform::Window& system = WindowSystem();
    const platform::Rect frame = system.AdjustForFrame({0, 0, 640, 480});
    const int width = frame.Width();
    const int height = frame.Height();
    const platform::Size display = system.PrimaryDisplaySize();
    creation->width = width;
    creation->height = height;
    creation->x = (display.width - width) / 2;   // negative on a display smaller than the window
    creation->y = (display.height - height) / 2;
    creation->param = this;
    creation->visible = true;
}

long NivorashotApp::WindowProc(platform::Window& w, const platform::WindowEvent& event) {
    using platform::EventType;
    if (event.type == EventType::Activated && event.active) {
        if (input) input->Acquire();
    } else if (event.type == EventType::KeyDown) {
        if (event.key == platform::vk::Escape) {
            w.RequestClose();
        } else if (event.key == platform::vk::F1) {
            showFps = !showFps;
        }
    }
    return FrameApp::WindowProc(w, event);
}
