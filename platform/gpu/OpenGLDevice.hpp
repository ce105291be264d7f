#pragma once
// The GPU device on OpenGL 3.3 core, drawing into the SDL window of its display. The game draws into a 640×480 frame of
// its own; presenting scales it onto the window with its aspect kept (1:1 in a 640×480 window).
// Pixel centres follow the convention the callers use: positions come shifted by −0.5, and a
// quad drawn 1:1 lands texel-exact. Consecutive quads with the same texture and blend are sent
// as one draw call.
#include "platform/gpu/GpuDevice.hpp"

#include <map>
#include <vector>

namespace platform {

class SdlWindow;

class OpenGLDevice final : public GpuDevice {
public:
    // The window must outlive the device (the display owning both sees to it).
    explicit OpenGLDevice(SdlWindow& window);
    ~OpenGLDevice() override;
    OpenGLDevice(const OpenGLDevice&) = delete;
    OpenGLDevice& operator=(const OpenGLDevice&) = delete;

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

    // The frame drawn so far, RGBA, rows from the top (for tests and screenshots).
    std::vector<std::uint8_t> ReadFrame();
    // Draw calls sent to OpenGL since creation (the batching makes this far fewer than quads).
    std::uint64_t DrawCalls() const { return drawCalls_; }
    // Sends the pending quads now.
    void Flush();

private:
    struct Texture {
        unsigned name;
        int width;
        int height;
        std::uint64_t bytes;
    };
    void ApplyConfig(const DeviceConfig& config);
    void Destroy();

    SdlWindow& window_;
    void* context_ = nullptr;      // SDL_GLContext
    DeviceConfig config_;
    // The driver's texture memory figure, where it gives one, and its largest texture side.
    enum class MemoryInfo { None, Nvx, Ati } memoryInfo_ = MemoryInfo::None;
    int largestTexture_ = 0;
    unsigned program_ = 0, vao_ = 0, vbo_ = 0, ibo_ = 0;
    unsigned frameBuffer_ = 0, frameTexture_ = 0, whiteTexture_ = 0;

    std::map<TextureId, Texture> textures_;
    TextureId nextTexture_ = 1;
    std::uint64_t textureBytes_ = 0;

    // The quads gathered since the last flush, as runs that share texture and blend: all of
    // them go up in one buffer upload, one draw call per run.
    struct Run {
        TextureId texture;
        BlendFactor source, destination;
        std::size_t firstQuad, quads;
    };
    std::vector<GpuVertex> batch_;
    std::vector<Run> runs_;
    TextureId boundTexture_ = 0;
    BlendFactor source_ = BlendFactor::SrcAlpha, destination_ = BlendFactor::InvSrcAlpha;
    std::uint64_t drawCalls_ = 0;
};

} // namespace platform
