#pragma once
// The display without a screen: the headless window and the recording GPU device.
#include "platform/display/Display.hpp"
#include "platform/gpu/RecordingDevice.hpp"
#include "platform/window/HeadlessWindow.hpp"

namespace platform {

class HeadlessDisplay final : public Display {
public:
    explicit HeadlessDisplay(Size desktop = {1024, 768}, FrameBorders borders = {});

    HeadlessWindow& Headless();
    // The device, made now if it was not yet (a recording device can always be made).
    RecordingDevice& Recording();

protected:
    std::unique_ptr<GpuDevice> MakeGpu() override;
};

} // namespace platform
