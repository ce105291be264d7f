#pragma once
// The graphics device of the game: a 640×480 back buffer, full screen or in a window, frame
// pacing, the fixed render states, scenes, the blend mode of the next draw, the registry of
// every loaded texture by key, and the rebuild of all textures after the device was lost.
// The drawing primitives are here too; `Image` holds the pictures.
#include "lib/Rect.hpp"
#include "platform/display/Display.hpp"
#include "platform/gpu/GpuDevice.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

class Image;
namespace platform {
class PictureReadAhead;
struct Pixels;
}

// How `Present` paces the frames.
enum class WaitMode : std::int32_t {
    NoWait = 0, // no pacing (benchmark mode only)
    VSYNC = 1,  // the device waits for the vertical retrace
    Timer = 2,  // busy-wait until 17 ms after the previous frame
};

// The blend of a draw: how the picture's colour is laid over what is drawn already. Every draw
// takes it as an int, and values outside 0–4 change nothing but the blend cache.
enum BlendMode : int {
    kBlendDefault = 0,       // alpha blending
    kBlendAlpha = 1,         // alpha blending, the same as 0
    kBlendAdd = 2,           // additive
    kBlendDarken = 3,        // the destination is darkened by the source's alpha
    kBlendPremultiplied = 4, // premultiplied alpha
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
    // Reads [Graphics] FullScreen, ColorBit, TripleBuffering and Vsync.
    DxGraphics();
    ~DxGraphics();
    DxGraphics(const DxGraphics&) = delete;
    DxGraphics& operator=(const DxGraphics&) = delete;

    // The one graphics object, or null when there is none.
    static DxGraphics* Instance();

    // Takes the display's GPU device and makes it on the display's window. The display must
    // outlive this object, which gives the device back when it goes.
    bool Init(platform::Display& display);
    // Pictures decoded ahead, which loads take their pixels from while it is set (the start-up's);
    // not owning: the owner sets it back to null before it goes.
    void ReadAheadFrom(platform::PictureReadAhead* readAhead) { readAhead_ = readAhead; }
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

    // The image registered under `key`, null when there is none. Takes a literal, a string or a
    // view alike and builds no string to look it up.
    Image* FindImage(std::string_view key) const;
    void UnregisterImage(Image* image);

    void DrawImage(int x, int y, Image* image, const RECT* rect, float alpha, float scale, float angle, int blend);
    void DrawImage3D(float x, float y, int z, float alpha, float scale, float roll, float angleY, float angleZ,
                     Image* image, const RECT* rect, int blend);
    void DrawQuad(const QuadPoint (&corners)[4], float alpha, Image* image, const RECT* rect, int blend);
    void DrawTiled(float dx, float dy, Image* image, const RECT* rect, float alpha);

    platform::GpuDevice* Device() const { return device_; }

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
    // Every loaded image under its key, the last one loaded under each key; not owning. The
    // comparator is transparent, so a lookup compares views of the key.
    std::map<std::string, Image*, std::less<>> textureRegistry;

private:
    friend class Image;
    void Register(Image* image);      // a load: into the registry and the list of loaded images
    void Forget(Image* image);        // a new load or a destruction: out of the registry and the list
    // A picture file's pixels: from the read-ahead when it holds them, else decoded now.
    bool DecodePicture(const std::string& file, platform::Pixels& out, std::string& error);
    void Submit(Image& image, platform::GpuVertex (&vertices)[4]);
    bool SceneAndBlend(Image* image, int blend);
    // True when the image has a texture and there is a device to draw it with (a picture that
    // failed to load was reported already and draws nothing).
    bool CanDraw(const Image& image) const;
    // The quad of `DrawImage` and `Image::Draw`: corners given about the draw point, in strip
    // order, scaled, turned clockwise by `angle`, put at (x, y) less half a pixel, with the
    // texture coordinates of `rect` (the whole picture when null).
    void DrawTurnedQuad(Image& image, const float (&px)[4], const float (&py)[4], const RECT* rect, float x, float y,
                        float scaleX, float scaleY, float angle, float alpha);

    platform::Display* display_ = nullptr;
    platform::GpuDevice* device_ = nullptr; // the display's, from Init on
    platform::PictureReadAhead* readAhead_ = nullptr;
    platform::DeviceConfig presentParameters_;
    int blendCache_ = -1;
    // Every image holding a loaded texture, by key and then by creation serial, so that a reset
    // releases and reloads all of them, also those whose key a later load took over.
    std::map<std::pair<std::string, std::uint64_t>, Image*> loadedImages_;
};
