/*
 * Chooses a GPU device in a fixed order: the installed factory, then the recording device under
 * SDL's dummy video driver, then OpenGL.
 */
#include "platform/gpu/GpuDevice.hpp"

#include "platform/gpu/OpenGLDevice.hpp"
#include "platform/gpu/RecordingDevice.hpp"

#include <cstdlib>
#include <cstring>
#include <strings.h>

namespace platform {

bool DummyVideoDriver() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return driver && strcasecmp(driver, "dummy") == 0;
}

namespace {
std::function<std::unique_ptr<GpuDevice>()>& DeviceFactory() {
    // Built on first use, so a factory can be set even during static initialisation.
    static std::function<std::unique_ptr<GpuDevice>()> factory;
    return factory;
}
} // namespace

void SetGpuDeviceFactory(std::function<std::unique_ptr<GpuDevice>()> factory) {
    DeviceFactory() = std::move(factory);
}

std::unique_ptr<GpuDevice> CreateGpuDevice() {
    // The factory's answer is final: a null from it does not fall through to the choices below.
    if (const auto& factory = DeviceFactory()) return factory();
    if (DummyVideoDriver()) {
        auto device = std::make_unique<RecordingDevice>();
        device->keepLastFrameOnly = true;
        return device;
    }
    auto device = std::make_unique<OpenGLDevice>();
    if (!device->VideoReady()) return nullptr;
    return device;
}

} // namespace platform
