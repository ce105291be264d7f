/*
 * Pairs a headless window with a recording device and hands both out under their concrete types.
 */
#include "platform/display/HeadlessDisplay.hpp"

namespace platform {

HeadlessDisplay::HeadlessDisplay(Size desktop, FrameBorders borders)
    : Display(std::make_unique<HeadlessWindow>(desktop, borders)) {}

// The cast holds because the constructor put a HeadlessWindow there.
HeadlessWindow& HeadlessDisplay::Headless() { return static_cast<HeadlessWindow&>(MainWindow()); }

RecordingDevice& HeadlessDisplay::Recording() { return static_cast<RecordingDevice&>(*Gpu()); }

std::unique_ptr<GpuDevice> HeadlessDisplay::MakeGpu() { return std::make_unique<RecordingDevice>(); }

} // namespace platform
