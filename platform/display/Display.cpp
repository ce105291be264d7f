/*
 * Fills the GPU slot on demand through the subclass's MakeGpu.
 */
#include "platform/display/Display.hpp"

namespace platform {

Display::Display(std::unique_ptr<Window> window) : window_(std::move(window)) {}

Display::~Display() = default;

GpuDevice* Display::Gpu() {
    // A null result is not remembered; the next call tries again.
    if (!gpu_) gpu_ = MakeGpu();
    return gpu_.get();
}

void Display::ReleaseGpu() { gpu_.reset(); }

} // namespace platform
