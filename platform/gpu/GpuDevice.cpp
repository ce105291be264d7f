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

std::unique_ptr<GpuDevice> CreateGpuDevice() {
    if (DummyVideoDriver()) return std::make_unique<RecordingDevice>();
    auto device = std::make_unique<OpenGLDevice>();
    if (!device->VideoReady()) return nullptr;
    return device;
}

} // namespace platform
