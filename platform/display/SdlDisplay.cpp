/*
 * Pairs an SDL window with an OpenGL device and hands both out under their concrete types.
 */
#include "platform/display/SdlDisplay.hpp"

#include "platform/gpu/OpenGLDevice.hpp"
#include "platform/window/SdlWindow.hpp"

namespace platform {

SdlDisplay::SdlDisplay() : Display(std::make_unique<SdlWindow>()) {}

SdlWindow& SdlDisplay::Sdl() { return static_cast<SdlWindow&>(MainWindow()); }

OpenGLDevice* SdlDisplay::OpenGL() { return static_cast<OpenGLDevice*>(Gpu()); }

std::unique_ptr<GpuDevice> SdlDisplay::MakeGpu() {
    // Null here passes through Gpu and the cast in OpenGL unchanged.
    if (!Sdl().VideoReady()) return nullptr;
    return std::make_unique<OpenGLDevice>(Sdl());
}

} // namespace platform
