#pragma once
// The display on SDL2: the SDL window with the OpenGL 3.3 device drawing into it.
#include "platform/display/Display.hpp"

namespace platform {

class OpenGLDevice;
class SdlWindow;

class SdlDisplay final : public Display {
public:
    SdlDisplay();

    SdlWindow& Sdl();
    // The device (made on the first call, as `Gpu`); null when SDL's video cannot start.
    OpenGLDevice* OpenGL();

protected:
    std::unique_ptr<GpuDevice> MakeGpu() override;
};

} // namespace platform
