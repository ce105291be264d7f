#pragma once
// The graphics device of the game: a 640×480 back buffer, full screen or in a window, frame
// pacing, the fixed render states, scenes, the blend mode of the next draw, the registry of
// every loaded texture by key, and the rebuild of all textures after the device was lost.
// The drawing primitives are here too; `Image` holds the pictures.
#include "lib/Rect.hpp"
#include "platform/gpu/GpuDevice.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

class Image;

// How `Present` paces the frames.
enum class WaitMode : std::int32_t {
    NoWait = 0, // no pacing (benchmark mode only)
    VSYNC = 1,  // the device waits for the vertical retrace
    Timer = 2,  // busy-wait until 17 ms after the previous frame
};

// One corner of a quadrilateral for `DrawQuad`, in screen pixels.
struct QuadPoint {
    float x;
    float y;
};

// The vertex alpha byte of a draw: the low 8 bits of trunc(alpha × 255), not clamped
// (1.5 gives 126). NaN gives 0 and values past the 64-bit range are held at its ends.
std::uint8_t AlphaByte(float alpha);

class DxGraphics {
public:
    // Reads [Graphics] FullScreen, ColorBit, TripleBuffering and Vsync. Without a device of the
    // caller's, `Init` picks the backend for this run.
    explicit DxGraphics(std::unique_ptr<platform::GpuDevice> device = nullptr);
    ~DxGraphics();
    DxGraphics(const DxGraphics&) = delete;
    DxGraphics& operator=(const DxGraphics&) = delete;

    // The one graphics object, or null when there is none.
    static DxGraphics* Instance();

    bool Init(platform::NativeWindow window);
    bool CreateDevice();
    static bool FindRefreshMode(platform::GpuDevice& device, const platform::DeviceConfig& parameters, int refresh);
    void InitRenderStates();

    void BeginScene();
    void EndScene();
    void Present();
    void SetBlendMode(int mode);

    // One attempt to recover a lost device: Ok once it works again.
    platform::DeviceResult RestoreDevice();
    void ReleaseTextures();
    void ReloadTextures();

    Image* FindImage(const std::string& key) const;
    void UnregisterImage(Image* image);

    void DrawImage(int x, int y, Image* image, const RECT* rect, float alpha, float scale, float angle, int blend);
    void DrawImage3D(float x, float y, int z, float alpha, float scale, float roll, float angleY, float angleZ,
                     Image* image, const RECT* rect, int blend);
    void DrawQuad(const QuadPoint (&corners)[4], float alpha, Image* image, const RECT* rect, int blend);
    void DrawTiled(float dx, float dy, Image* image, const RECT* rect, float alpha);

    platform::GpuDevice* Device() const { return device_.get(); }

    // The reference time of the timer pacing, one value for the whole program (0 at start).
    static std::uint32_t FrameReference();
    static void SetFrameReference(std::uint32_t ms);
    // The scroll offset of the tiles, one pair for the whole program ((0, 0) at start).
    static std::pair<float, float> TileOffset();
    static void SetTileOffset(float x, float y);

    int colorBits = 32;
    int refresh = 60;
    bool fullScreen = true;
    WaitMode waitMode = WaitMode::VSYNC;
    bool tripleBuffer = true;
    bool deviceLost = false;
    bool inScene = false;
    int width = 640;
    int height = 480;
    // Every loaded image under its key, the last one loaded under each key; not owning.
    std::map<std::string, Image*> textureRegistry;

private:
    friend class Image;
    void Register(Image* image);      // a load: into the registry and the list of loaded images
    void Forget(Image* image);        // a new load or a destruction: out of the registry and the list
    void Submit(Image& image, platform::GpuVertex (&vertices)[4]);
    bool SceneAndBlend(Image* image, int blend);

    std::unique_ptr<platform::GpuDevice> device_;
    platform::DeviceConfig presentParameters_;
    int blendCache_ = -1;
    platform::NativeWindow window_ = nullptr;
    // Every image holding a loaded texture, by key and then by creation serial, so that a reset
    // releases and reloads all of them, also those whose key a later load took over.
    std::map<std::pair<std::string, std::uint64_t>, Image*> loadedImages_;
};
