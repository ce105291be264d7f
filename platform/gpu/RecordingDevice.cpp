/*
 * Stands in for a GPU in memory: calls append to public records and counters, and textures are
 * kept as pixel copies in a map. DrawStrip stamps each strip with the texture and blend pair
 * current at that moment, so later state changes leave it alone. Loss is a small state machine:
 * LoseDevice leads to Lost, AllowReset to CanReset, and a successful Reset back to Working.
 */
#include "platform/gpu/RecordingDevice.hpp"

namespace platform {

RecordingDevice::RecordingDevice() = default;

bool RecordingDevice::HasDisplayMode(int colorBits, int refreshRate) {
    ++displayModeQueries;
    for (const DisplayMode& mode : displayModes) {
        if (mode.colorBits == colorBits && mode.refreshRate == refreshRate) return true;
    }
    return false;
}

DeviceResult RecordingDevice::Create(const DeviceConfig& wanted) {
    if (failCreate) return DeviceResult::Failed;
    config = wanted;
    created = true;
    return DeviceResult::Ok;
}

std::uint64_t RecordingDevice::AvailableTextureMemory() {
    std::uint64_t used = 0;
    for (const auto& [id, texture] : textures_) used += texture.pixels.rgba.size();
    // Compared before subtracting, as the unsigned difference would wrap to a huge figure once
    // textures exceed the budget.
    return used >= textureMemory ? 0 : textureMemory - used;
}

void RecordingDevice::SetFixedStates() { ++fixedStateCount; }

void RecordingDevice::SetBlend(BlendFactor source, BlendFactor destination) {
    source_ = source;
    destination_ = destination;
    blendChanges.emplace_back(source, destination);
}

void RecordingDevice::Clear(std::uint32_t argb) {
    // Must run before the push, or the new frame's clear would be dropped with the old records.
    ForgetPresentedFrame();
    clears.push_back(argb);
}
void RecordingDevice::ForgetPresentedFrame() {
    // Lowering the flag makes this happen once per present: in Clear then BeginScene, the second
    // call keeps the clear just recorded. Counters and the current blend pair stay.
    if (!keepLastFrameOnly || !presented_) return;
    presented_ = false;
    strips.clear();
    clears.clear();
    blendChanges.clear();
}

void RecordingDevice::BeginScene() {
    ForgetPresentedFrame();
    ++beginCount;
}
void RecordingDevice::EndScene() { ++endCount; }

DeviceResult RecordingDevice::Present() {
    ++presentCount;
    presented_ = true;
    return state_ == State::Working ? DeviceResult::Ok : DeviceResult::DeviceLost;
}

DeviceResult RecordingDevice::CooperativeLevel() {
    switch (state_) {
    case State::Working: return DeviceResult::Ok;
    case State::Lost: return DeviceResult::DeviceLost;
    case State::CanReset: return DeviceResult::DeviceNotReset;
    }
    return DeviceResult::Failed;
}

DeviceResult RecordingDevice::Reset(const DeviceConfig& wanted) {
    ++resetCount;
    // Tested before the state, so it fails a reset from any state, once; AllowReset is then needed
    // again.
    if (failNextResetAsLost) {
        failNextResetAsLost = false;
        state_ = State::Lost;
        return DeviceResult::DeviceLost;
    }
    if (state_ == State::Lost) return DeviceResult::DeviceLost;
    // As with a real device, a reset with textures still alive in device memory fails.
    if (!textures_.empty()) return DeviceResult::Failed;
    config = wanted;
    state_ = State::Working;
    return DeviceResult::Ok;
}

TextureId RecordingDevice::CreateTexture(const Pixels& pixels, bool mipChain) {
    // 0 means no texture; real ids start at 1, and releasing one does not free its number for
    // reuse.
    if (failTextures || pixels.width <= 0 || pixels.height <= 0) return 0;
    const TextureId id = nextTexture_++;
    textures_[id] = Texture{pixels, mipChain};
    ++texturesCreated;
    return id;
}

void RecordingDevice::ReleaseTexture(TextureId texture) {
    textures_.erase(texture);
    // Keeps later strips from recording a dead id.
    if (boundTexture == texture) boundTexture = 0;
}

bool RecordingDevice::TextureSize(TextureId texture, int& width, int& height) {
    const auto it = textures_.find(texture);
    if (it == textures_.end()) return false;
    width = it->second.pixels.width;
    height = it->second.pixels.height;
    return true;
}

void RecordingDevice::BindTexture(TextureId texture) { boundTexture = texture; }

DeviceResult RecordingDevice::DrawStrip(const GpuVertex (&vertices)[4]) {
    RecordedStrip strip;
    strip.texture = boundTexture;
    for (int i = 0; i < 4; ++i) strip.vertices[i] = vertices[i];
    strip.source = source_;
    strip.destination = destination_;
    strips.push_back(strip);
    return DeviceResult::Ok;
}

void RecordingDevice::LoseDevice() { state_ = State::Lost; }
void RecordingDevice::AllowReset() {
    // A working device stays working.
    if (state_ == State::Lost) state_ = State::CanReset;
}

bool RecordingDevice::TextureHasMips(TextureId texture) const {
    const auto it = textures_.find(texture);
    return it != textures_.end() && it->second.mips;
}

} // namespace platform
