#pragma once
// The main window and the GPU device that draws into it, made and owned as one pair. The device
// is made for this display's window and ends before it: the window outlives every drawing
// context made on it, whatever order the game lets go of things in.
//
// Two backends: the SDL window with the OpenGL device (SdlDisplay.hpp) and the headless window
// with the recording device (HeadlessDisplay.hpp). `CreateDisplay` (Backends.hpp) picks one.
#include "platform/gpu/GpuDevice.hpp"
#include "platform/window/Window.hpp"

#include <memory>

namespace platform {

class Display {
public:
    virtual ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    Window& MainWindow() { return *window_; }

    // The GPU device on the window: made on the first call, the same one on every later call;
    // null when this machine has nothing to draw with.
    GpuDevice* Gpu();
    // The device ends (its textures and its context with it); the window stays.
    void ReleaseGpu();

protected:
    explicit Display(std::unique_ptr<Window> window);
    virtual std::unique_ptr<GpuDevice> MakeGpu() = 0;

private:
    // Declared in this order so that the device always goes first.
    std::unique_ptr<Window> window_;
    std::unique_ptr<GpuDevice> gpu_;
};

} // namespace platform
