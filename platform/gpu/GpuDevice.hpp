#pragma once
// The GPU device the game draws with: one back buffer of 640×480, pre-transformed textured quads,
// five blend modes, and a device that can be lost and reset. Two backends: OpenGL on an SDL
// window, and a recording device that draws nothing and keeps every strip for the tests. A
// device is made by the `Display` whose window it draws into.
#include "platform/image/Pixels.hpp"

#include <cstdint>

namespace platform {

// One vertex of a strip: screen position already transformed (pixels, y down), colour as ARGB.
struct GpuVertex {
    float x, y, z, rhw;
    std::uint32_t color;
    float u, v;
};
static_assert(sizeof(GpuVertex) == 28, "the vertex layout is 28 bytes");

enum class BlendFactor { Zero, One, SrcAlpha, InvSrcAlpha };

enum class PresentInterval { Immediate, OneRetrace };

struct DeviceConfig {
    bool fullScreen = false;
    int colorBits = 32;          // back-buffer depth in full screen: 16 or 32
    int backBufferCount = 1;     // 1 or 2
    PresentInterval interval = PresentInterval::Immediate;
    int refreshRate = 0;         // the full-screen refresh rate asked for, 0 for any
    int width = 640;
    int height = 480;
};

// Results of the calls that can fail, in the device's own terms.
enum class DeviceResult : std::int32_t {
    Ok = 0,
    DeviceLost,      // the device is lost and cannot be reset yet
    DeviceNotReset,  // the device was lost and can be reset now
    Failed,
};

// A texture of the device; 0 is "no texture".
using TextureId = std::uint32_t;

class GpuDevice {
public:
    virtual ~GpuDevice() = default;

    // Is there a display mode of this depth (16 or 32 bits) with this refresh rate? Size is not compared.
    virtual bool HasDisplayMode(int colorBits, int refreshRate) = 0;
    // Makes the device itself on the display's window.
    virtual DeviceResult Create(const DeviceConfig& config) = 0;
    // Texture memory still free, in bytes (an estimate where the driver does not tell).
    virtual std::uint64_t AvailableTextureMemory() = 0;

    // The fixed states: texture × vertex colour for colour and alpha, blending on, linear
    // filtering (and linear mip filtering), wrap addressing in u and v, no culling, no lighting.
    virtual void SetFixedStates() = 0;
    virtual void SetBlend(BlendFactor source, BlendFactor destination) = 0;

    virtual void Clear(std::uint32_t argb) = 0;
    virtual void BeginScene() = 0;
    virtual void EndScene() = 0;
    virtual DeviceResult Present() = 0;
    virtual DeviceResult CooperativeLevel() = 0;
    virtual DeviceResult Reset(const DeviceConfig& config) = 0;

    // A texture from decoded pixels, with or without a full mip chain; 0 when it cannot be made.
    virtual TextureId CreateTexture(const Pixels& pixels, bool mipChain) = 0;
    virtual void ReleaseTexture(TextureId texture) = 0;
    // The top-level size of a live texture.
    virtual bool TextureSize(TextureId texture, int& width, int& height) = 0;

    virtual void BindTexture(TextureId texture) = 0;
    // One four-vertex triangle strip with the bound texture (or none).
    virtual DeviceResult DrawStrip(const GpuVertex (&vertices)[4]) = 0;
};

} // namespace platform
