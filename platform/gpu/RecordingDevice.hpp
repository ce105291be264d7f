#pragma once
// The headless twin of the GPU device: draws nothing, remembers every strip drawn and every
// state set, and can be told to lose the device, so the recovery path runs for real in tests.
#include "platform/gpu/GpuDevice.hpp"

#include <map>
#include <string>
#include <vector>

namespace platform {

struct RecordedStrip {
    TextureId texture = 0;
    GpuVertex vertices[4];
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::Zero;
};

struct DisplayMode {
    int colorBits;
    int refreshRate;
};

class RecordingDevice final : public GpuDevice {
public:
    RecordingDevice();

    bool HasDisplayMode(int colorBits, int refreshRate) override;
    DeviceResult Create(const DeviceConfig& config) override;
    std::uint64_t AvailableTextureMemory() override;
    void SetFixedStates() override;
    void SetBlend(BlendFactor source, BlendFactor destination) override;
    void Clear(std::uint32_t argb) override;
    void BeginScene() override;
    void EndScene() override;
    DeviceResult Present() override;
    DeviceResult CooperativeLevel() override;
    DeviceResult Reset(const DeviceConfig& config) override;
    TextureId CreateTexture(const Pixels& pixels, bool mipChain) override;
    void ReleaseTexture(TextureId texture) override;
    bool TextureSize(TextureId texture, int& width, int& height) override;
    void BindTexture(TextureId texture) override;
    DeviceResult DrawStrip(const GpuVertex (&vertices)[4]) override;

    // --- what a test sets ---
    std::vector<DisplayMode> displayModes{{32, 60}, {16, 60}};
    bool failCreate = false;
    bool failTextures = false;
    std::uint64_t textureMemory = 256ull << 20;
    // The device is lost: Present and the cooperative level report it until AllowReset.
    void LoseDevice();
    // The lost device can be reset now.
    void AllowReset();
    // The next Reset fails as lost (the device was lost again during the reset).
    bool failNextResetAsLost = false;

    // Forget what was drawn once a new frame starts after a present, so the game can run
    // headless for as long as it likes: the record then holds the last frame only (from its
    // clear to its present). Tests that look across frames leave it off.
    bool keepLastFrameOnly = false;

    // --- what a test reads ---
    std::vector<RecordedStrip> strips;
    std::vector<std::uint32_t> clears;
    std::vector<std::pair<BlendFactor, BlendFactor>> blendChanges;
    DeviceConfig config;
    bool created = false;
    int displayModeQueries = 0;
    int fixedStateCount = 0;
    int beginCount = 0;
    int endCount = 0;
    int presentCount = 0;
    int resetCount = 0;
    int texturesCreated = 0;
    TextureId boundTexture = 0;
    std::size_t TexturesAlive() const { return textures_.size(); }
    bool TextureAlive(TextureId texture) const { return textures_.count(texture) != 0; }
    // Whether a live texture has a mip chain.
    bool TextureHasMips(TextureId texture) const;

private:
    void ForgetPresentedFrame();
    bool presented_ = false;

    enum class State { Working, Lost, CanReset };
    struct Texture {
        Pixels pixels;
        bool mips;
    };
    State state_ = State::Working;
    BlendFactor source_ = BlendFactor::One;
    BlendFactor destination_ = BlendFactor::Zero;
    TextureId nextTexture_ = 1;
    std::map<TextureId, Texture> textures_;
};

} // namespace platform
