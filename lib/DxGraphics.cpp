/*
 * Draws pictures as textured four-vertex strips on a platform GPU device, and carries that device
 * through creation, loss and reset. The constructor reads the settings, CreateDevice turns them
 * into device parameters, and RestoreDevice uses the same parameters again for a reset. A frame
 * runs BeginScene, the draw calls, EndScene and Present; a draw call checks the image and sets the
 * blend through SceneAndBlend, then ends in Submit. One table finds an image by key, and a second
 * tracks the registered images so their textures can be dropped and rebuilt around a reset.
 */
#include "lib/DxGraphics.hpp"

#include "core/Log.hpp"
#include "core/Settings.hpp"
#include "lib/Image.hpp"
#include "platform/image/ImageDecoder.hpp"
#include "platform/image/ReadAhead.hpp"
#include "platform/system/Clock.hpp"
#include "platform/system/ErrorTrace.hpp"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <optional>

using platform::BlendFactor;
using platform::DeviceResult;
using platform::GpuVertex;

namespace {

// The four corners of a rectangle about its centre (half sizes truncated), in strip order:
// top left, top right, bottom left, bottom right.
struct Corners {
    float x[4];
    float y[4];
};

// The far side is the size minus the truncated half, so an odd size keeps its full extent: width
// 103 gives −51 and 52, height 50 gives −25 and 25.
Corners CentredCorners(const RECT& r) {
    const int w = r.right - r.left, h = r.bottom - r.top;
    const int hw = w / 2, hh = h / 2;
    return {{static_cast<float>(-hw), static_cast<float>(w - hw), static_cast<float>(-hw), static_cast<float>(w - hw)},
            {static_cast<float>(-hh), static_cast<float>(-hh), static_cast<float>(h - hh), static_cast<float>(h - hh)}};
}


DxGraphics* g_graphics = nullptr;
// The time Present measures the timer-mode frame from. It belongs to the process, not to an
// instance, so it survives a new DxGraphics.
std::uint32_t g_frameReference = 0;
// One scroll position shared by all DrawTiled calls: two tiled layers in a frame both advance it,
// and each starts from where the other left it.
float g_tileOffsetX = 0.0f;
float g_tileOffsetY = 0.0f;

// Whole milliseconds for one frame in timer mode, a little under 59 frames a second.
constexpr std::uint32_t kFrameMs = 17;

constexpr std::int32_t Code(DeviceResult result) { return static_cast<std::int32_t>(result); }

// atoi without its undefined overflow: the leading integer, held inside int.
int ToInt(const std::string& text) {
    // Text without leading digits gives 0, and strtoll holds an overlong number at the long long
    // limits, so the two checks below still catch it: "99999999999" becomes INT_MAX.
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

int Megabytes(std::uint64_t bytes) { return static_cast<int>(bytes >> 20); }

std::uint32_t VertexColor(float alpha) { return static_cast<std::uint32_t>(AlphaByte(alpha)) << 24 | 0x00FFFFFFu; }

GpuVertex Vertex(float x, float y, std::uint32_t color, float u, float v) { return GpuVertex{x, y, 0.0f, 1.0f, color, u, v}; }

// Texture coordinates of a rectangle over the picture's own size; the whole picture for none.
struct TexRect {
    float left, top, right, bottom;
};
// Edges are divided by the picture's full size, so 0 to 128 in a 256-wide picture becomes 0 to
// 0.5. Nothing is clamped: a rectangle reaching past the picture gives coordinates outside 0 to 1.
TexRect Coordinates(const Image& image, const RECT* rect) {
    if (!rect) return {0.0f, 0.0f, 1.0f, 1.0f};
    const float w = static_cast<float>(image.Info().width), h = static_cast<float>(image.Info().height);
    return {static_cast<float>(rect->left) / w, static_cast<float>(rect->top) / h, static_cast<float>(rect->right) / w,
            static_cast<float>(rect->bottom) / h};
}

// The same coordinates for each corner of a strip, in strip order (as CentredCorners).
struct StripCoordinates {
    float u[4];
    float v[4];
};
StripCoordinates CornerCoordinates(const Image& image, const RECT* rect) {
    const TexRect t = Coordinates(image, rect);
    return {{t.left, t.right, t.left, t.right}, {t.top, t.top, t.bottom, t.bottom}};
}

} // namespace

// Truncates and keeps the low byte, so values outside 0 to 1 wrap instead of saturating: 1.0 gives
// 255, 1.01 gives 257 and so 1, and −0.1 gives −25 and so 231. Callers wanting a clamp must do it
// before the call.
std::uint8_t AlphaByte(float alpha) {
    const float scaled = alpha * 255.0f;
    if (std::isnan(scaled)) return 0;
    // Held inside the 64-bit range before the truncation, so the conversion is always defined.
    constexpr float kTop = 9.2233715e18f; // just below 2^63
    std::int64_t value;
    // The ends of the range follow the same low-byte rule: positive infinity ends as 255 and
    // negative infinity as 0.
    if (scaled >= kTop) value = INT64_MAX;
    else if (scaled <= -kTop) value = INT64_MIN;
    else value = static_cast<std::int64_t>(scaled);
    return static_cast<std::uint8_t>(static_cast<std::uint64_t>(value) & 0xFFu);
}

DxGraphics::DxGraphics() {
    g_graphics = this;
    // Only the exact text "0" switches these options off; any other value counts as on.
    fullScreen = ReadIniString("Graphics", "FullScreen", "1") != "0";
    colorBits = ToInt(ReadIniString("Graphics", "ColorBit", "16"));
    tripleBuffer = ReadIniString("Graphics", "TripleBuffering", "1") != "0";
    waitMode = ReadIniString("Graphics", "Vsync", "1") == "0" ? WaitMode::Timer : WaitMode::VSYNC;
}

DxGraphics::~DxGraphics() {
    // The tables are emptied and the images' handles zeroed before the device goes, so an image
    // that outlives this object holds no stale texture handle and is no longer marked as
    // registered.
    textureRegistry.clear();
    // The images outlive us holding nothing: their textures go with the device.
    for (auto& [id, image] : loadedImages_) {
        image->texture_ = 0;
        image->registered_ = false;
    }
    loadedImages_.clear();
    DebugTrace("\nCleanup...");
    device_ = nullptr;
    if (display_) display_->ReleaseGpu();
    DebugTrace("OK\n");
    // Another instance may have taken over the pointer since; only the current one clears it.
    if (g_graphics == this) g_graphics = nullptr;
}

DxGraphics* DxGraphics::Instance() { return g_graphics; }

std::uint32_t DxGraphics::FrameReference() { return g_frameReference; }
void DxGraphics::SetFrameReference(std::uint32_t ms) { g_frameReference = ms; }
std::pair<float, float> DxGraphics::TileOffset() { return {g_tileOffsetX, g_tileOffsetY}; }
void DxGraphics::SetTileOffset(float x, float y) {
    g_tileOffsetX = x;
    g_tileOffsetY = y;
}

bool DxGraphics::Init(platform::Display& display) {
    // Stored before the device check, so the destructor calls ReleaseGpu even when Init fails.
    display_ = &display;
    Log("Direct3DCreate9...");
    device_ = display.Gpu();
    if (!device_) {
        NIVORA_TRACE_ERROR(0, "Direct3DCreate9");
        return false;
    }
    Log("OK\n");
    return CreateDevice();
}

// Settles waitMode before the present interval is chosen, since Present later relies on the two
// agreeing: VSYNC waits in the device, while Timer presents immediately and waits on the clock.
// Returns false, with no render states set, if the device cannot be created.
bool DxGraphics::CreateDevice() {
    presentParameters_ = platform::DeviceConfig{};
    presentParameters_.width = 640;
    presentParameters_.height = 480;
    if (fullScreen) {
        Log("\tフルスクリーンモード\n");
        presentParameters_.fullScreen = true;
        // Any depth other than 16 becomes 32, including the 0 that unreadable text gives.
        presentParameters_.colorBits = colorBits == 16 ? 16 : 32;
        if (waitMode == WaitMode::VSYNC) {
            if (FindRefreshMode(*device_, presentParameters_, 60)) {
                Log("\tビデオモード 640×480 %dbpp %dHzが見つかりました。VSYNCモードで起動します\n", colorBits, 60);
                presentParameters_.refreshRate = 60;
            } else {
                Log("\tビデオモード 640×480 %dbpp %dHzがみつかりません。timerモードで起動します\n", colorBits, 60);
                waitMode = WaitMode::Timer;
            }
        }
    } else {
        Log("\tウィンドウモード\n");
        presentParameters_.fullScreen = false;
        presentParameters_.colorBits = 32; // the desktop's
        waitMode = WaitMode::Timer;
    }
    // Back buffers are counted without the front one, so triple buffering asks for two.
    presentParameters_.backBufferCount = tripleBuffer ? 2 : 1;
    presentParameters_.interval =
        waitMode == WaitMode::VSYNC ? platform::PresentInterval::OneRetrace : platform::PresentInterval::Immediate;

    const DeviceResult created = device_->Create(presentParameters_);
    if (created != DeviceResult::Ok) {
        NIVORA_TRACE_ERROR(Code(created), "IDirect3D9::CreateDevice");
        return false;
    }
    if (waitMode == WaitMode::VSYNC) Log("\tVSYNCモード起動\n");
    else if (waitMode == WaitMode::Timer) Log("\tタイマーモード起動\n");
    else Log("\tNoWaiモード起動\n");
    Log("\t使用可能VRAM = %dMB\n", Megabytes(device_->AvailableTextureMemory()));
    InitRenderStates();
    Log("\t初期化完了\n\n");
    return true;
}

bool DxGraphics::FindRefreshMode(platform::GpuDevice& device, const platform::DeviceConfig& parameters, int refresh) {
    return device.HasDisplayMode(parameters.colorBits, refresh);
}

void DxGraphics::InitRenderStates() {
    // Forgets the cached mode, because SetFixedStates or a device reset may leave another blend
    // active; without this, SetBlendMode could return early and leave the wrong factors in place.
    blendCache_ = -1;
    if (device_) device_->SetFixedStates();
}

void DxGraphics::BeginScene() {
    if (!device_) return;
    device_->Clear(0xFF000000u);
    device_->BeginScene();
    inScene = true;
}

void DxGraphics::EndScene() {
    if (device_) device_->EndScene();
    inScene = false;
}

void DxGraphics::Present() {
    // Paces frames by spinning on the clock, and does so even without a device, so the caller's
    // loop keeps its speed.
    if (waitMode == WaitMode::Timer) {
        const std::uint32_t now = platform::Milliseconds();
        if (platform::ElapsedMs(g_frameReference, now) < kFrameMs) {
            while (platform::ElapsedMs(g_frameReference, platform::Milliseconds()) < kFrameMs) {
            }
            // Steps by exactly one frame instead of taking the current time, so a small overshoot
            // of the wait does not add up. From a reference of 1000, a call at 1010 spins until
            // 1017 and stores 1017.
            g_frameReference += kFrameMs;
        } else {
            // A late frame restarts the count from now, so lost time is dropped and not made up by
            // a burst of fast frames.
            g_frameReference = now;
        }
    }
    if (!device_) return;
    const DeviceResult result = device_->Present();
    if (result == DeviceResult::DeviceLost) {
        Log("D3DERR_DEVICELOSTステータス発生 DeviceLost状態に移行\n");
        deviceLost = true;
    } else if (result != DeviceResult::Ok) {
        NIVORA_TRACE_ERROR(Code(result), "IDirect3DDevice9::Present");
    }
}

void DxGraphics::SetBlendMode(int mode) {
    // Skips the device call when the mode is unchanged, so a blend set on the device by other
    // means would go unnoticed here.
    if (mode == blendCache_) return;
    blendCache_ = mode;
    if (!device_) return;
    switch (mode) {
    case kBlendDefault:
    case kBlendAlpha: device_->SetBlend(BlendFactor::SrcAlpha, BlendFactor::InvSrcAlpha); break;
    case kBlendAdd: device_->SetBlend(BlendFactor::SrcAlpha, BlendFactor::One); break;
    // The source colour is multiplied by zero, so only its alpha matters: the target is scaled by
    // one minus that alpha.
    case kBlendDarken: device_->SetBlend(BlendFactor::Zero, BlendFactor::InvSrcAlpha); break;
    case kBlendPremultiplied: device_->SetBlend(BlendFactor::One, BlendFactor::InvSrcAlpha); break;
    default: break; // an unknown mode changes only the cache
    }
}

// Meant to be called repeatedly while the device is lost: each call makes one attempt and returns.
// This method clears deviceLost only when the cooperative level is Ok, so after a reset the flag
// stays set until a further call.
DeviceResult DxGraphics::RestoreDevice() {
    if (!device_) return DeviceResult::Failed;
    const DeviceResult level = device_->CooperativeLevel();
    if (level == DeviceResult::Ok) {
        deviceLost = false;
        Log("TestCooperativeLevel...OK DeviceLost状態解除\n");
        return DeviceResult::Ok;
    }
    if (level != DeviceResult::DeviceNotReset) return level; // still lost, or something else: try next frame
    ReleaseTextures();
    Log("IDirect3DDevice9::Reset()...");
    const DeviceResult reset = device_->Reset(presentParameters_);
    // The textures are already released here and their handles are zero, so CanDraw refuses them
    // until a later attempt reloads them.
    if (reset == DeviceResult::DeviceLost) return reset;
    if (reset != DeviceResult::Ok) NIVORA_TRACE_ERROR(Code(reset), "IDirect3DDevice9::Reset");
    Log("OK\n");
    InitRenderStates();
    ReloadTextures();
    Log("オブジェクト再構築OK\n");
    return reset;
}

void DxGraphics::ReleaseTextures() {
    for (auto& [id, image] : loadedImages_) {
        // Skipping zero handles lets a repeated restore attempt run this again without releasing a
        // texture twice.
        if (!image->texture_) continue;
        DebugTrace("ロスト開放 %s ", image->fileName_.c_str());
        if (device_) device_->ReleaseTexture(image->texture_);
        image->texture_ = 0;
        DebugTrace("VRAM %dMB\n", device_ ? Megabytes(device_->AvailableTextureMemory()) : 0);
    }
}

void DxGraphics::ReloadTextures() {
    // LoadTexture does not change the list, so walking it here is safe.
    for (auto& [id, image] : loadedImages_) image->LoadTexture();
}

Image* DxGraphics::FindImage(std::string_view key) const {
    const auto it = textureRegistry.find(key);
    return it == textureRegistry.end() ? nullptr : it->second;
}

void DxGraphics::UnregisterImage(Image* image) {
    for (auto it = textureRegistry.begin(); it != textureRegistry.end(); ++it) {
        if (it->second == image) {
            // Erasing invalidates the iterator, so the loop must stop here.
            textureRegistry.erase(it);
            break;
        }
    }
}

// The registry keeps one image per key, so a later image with the same key replaces the earlier
// one in lookups. The second table adds the serial to its key, so both can stay listed there for
// release and reload.
void DxGraphics::Register(Image* image) {
    textureRegistry[image->key_] = image;
    loadedImages_[{image->key_, image->serial_}] = image;
    image->registered_ = true;
}

void DxGraphics::Forget(Image* image) {
    // Matches by pointer, not by key, so forgetting an image leaves alone a newer one that has
    // taken over its key.
    UnregisterImage(image);
    if (!image->registered_) return;
    loadedImages_.erase({image->key_, image->serial_});
    image->registered_ = false;
}

bool DxGraphics::DecodePicture(const std::string& file, platform::Pixels& out, std::string& error) {
    if (readAhead_) {
        // An empty result means the read-ahead has no answer, and the file is decoded here. A
        // value is final, even false, so a failed early decode is not tried again.
        if (const std::optional<bool> early = readAhead_->Take(file, out, error)) return *early;
    }
    return platform::DecodeImageFile(file, out, error);
}

// ---------------------------------------------------------------- drawing

bool DxGraphics::SceneAndBlend(Image* image, int blend) {
    if (!image) return false;
    // Drawing outside a scene is only reported; the call carries on.
    if (!inScene) platform::ErrorTrace(__FILE__, __LINE__, 0, image->fileName_.c_str());
    SetBlendMode(blend);
    return CanDraw(*image);
}

bool DxGraphics::CanDraw(const Image& image) const { return image.texture_ != 0 && device_; }

// Needs a device and a loaded texture, which callers establish through SceneAndBlend. A failed
// draw is logged and not passed back.
void DxGraphics::Submit(Image& image, GpuVertex (&vertices)[4]) {
    device_->BindTexture(image.texture_);
    const DeviceResult result = device_->DrawStrip(vertices);
    if (result != DeviceResult::Ok) NIVORA_TRACE_ERROR(Code(result), "IDirect3DDevice9::DrawPrimitiveUP");
}

void DxGraphics::DrawTurnedQuad(Image& image, const float (&px)[4], const float (&py)[4], const RECT* rect, float x,
                                float y, float scaleX, float scaleY, float angle, float alpha) {
    const float c = std::cos(angle), s = std::sin(angle);
    const StripCoordinates uv = CornerCoordinates(image, rect);
    const float (&us)[4] = uv.u;
    const float (&vs)[4] = uv.v;
    const std::uint32_t color = VertexColor(alpha);
    GpuVertex v[4];
    for (int i = 0; i < 4; ++i) {
        // Scales about the centre first, then turns, then moves to x, y. With y pointing down the
        // screen, a positive angle turns clockwise.
        const float rx = px[i] * scaleX * c - py[i] * scaleY * s;
        const float ry = px[i] * scaleX * s + py[i] * scaleY * c;
        // The half-pixel shift lines texels up with pixels, as Direct3D 9 puts pixel centres at
        // whole coordinates. Unturned and unscaled, a corner at −51 drawn at x = 100 lands on
        // 48.5.
        v[i] = Vertex(x + rx - 0.5f, y + ry - 0.5f, color, us[i], vs[i]);
    }
    Submit(image, v);
}

void DxGraphics::DrawImage(int x, int y, Image* image, const RECT* rect, float alpha, float scale, float angle,
                           int blend) {
    if (!SceneAndBlend(image, blend)) return;
    // Without a rectangle the corners come from the picture's whole size, while the null passed on
    // makes the texture coordinates run from 0 to 1.
    const RECT whole{0, 0, image->info_.width, image->info_.height};
    const Corners corners = CentredCorners(rect ? *rect : whole);
    DrawTurnedQuad(*image, corners.x, corners.y, rect, static_cast<float>(x), static_cast<float>(y), scale, scale,
                   angle, alpha);
}

void DxGraphics::DrawImage3D(float x, float y, int z, float alpha, float scale, float roll, float angleY, float angleZ,
                             Image* image, const RECT* rect, int blend) {
    if (!rect) return; // the rectangle is required
    if (!SceneAndBlend(image, blend)) return;
    const Corners corners = CentredCorners(*rect);
    const float (&px)[4] = corners.x;
    const float (&py)[4] = corners.y;
    const float pz = static_cast<float>(z);
    const float cy = std::cos(angleY), sy = std::sin(angleY);
    const float cz = std::cos(angleZ), sz = std::sin(angleZ);
    const float cr = std::cos(roll), sr = std::sin(roll);
    const float ct = std::cos(0.2f), st = std::sin(0.2f);
    const StripCoordinates uv = CornerCoordinates(*image, rect);
    const float (&us)[4] = uv.u;
    const float (&vs)[4] = uv.v;
    const std::uint32_t color = VertexColor(alpha);
    GpuVertex v[4];
    for (int i = 0; i < 4; ++i) {
        // About the vertical axis.
        float ax = px[i] * cy + pz * sy;
        float ay = py[i];
        float az = -px[i] * sy + pz * cy;
        // About the view axis, by angleZ and then by roll.
        float bx = ax * cz - ay * sz;
        float by = ax * sz + ay * cz;
        ax = bx * cr - by * sr;
        ay = bx * sr + by * cr;
        // The fixed tilt about the horizontal axis.
        const float ty = ay * ct - az * st;
        az = ay * st + az * ct;
        (void)az; // the depth is dropped: no perspective
        const float sx = ax * scale, syy = ty * scale;
        v[i] = Vertex(x + sx - 0.5f, y + syy - 0.5f, color, us[i], vs[i]);
    }
    Submit(*image, v);
}

// Corners are given around the outline, from top left to top right, bottom right and bottom left.
// A strip needs the bottom left third, so the last two are swapped; otherwise the quad would cross
// itself.
void DxGraphics::DrawQuad(const QuadPoint (&corners)[4], float alpha, Image* image, const RECT* rect, int blend) {
    if (!SceneAndBlend(image, blend)) return;
    const TexRect t = Coordinates(*image, rect);
    const std::uint32_t color = VertexColor(alpha);
    GpuVertex v[4] = {
        Vertex(corners[0].x - 0.5f, corners[0].y - 0.5f, color, t.left, t.top),
        Vertex(corners[1].x - 0.5f, corners[1].y - 0.5f, color, t.right, t.top),
        Vertex(corners[3].x - 0.5f, corners[3].y - 0.5f, color, t.left, t.bottom),
        Vertex(corners[2].x - 0.5f, corners[2].y - 0.5f, color, t.right, t.bottom),
    };
    Submit(*image, v);
}

void DxGraphics::DrawTiled(float dx, float dy, Image* image, const RECT* rect, float alpha) {
    if (!image || !rect) return;
    const int tw = rect->right - rect->left, th = rect->bottom - rect->top;
    if (tw <= 0 || th <= 0) return; // an empty tile would never cover the screen
    // One extra tile covers the part lost to the division and one the scroll offset, which lies
    // between minus one tile and zero. For a width of 640 and tiles of 100, 8 columns still reach
    // 700 when the offset is −100.
    const int nx = width / tw + 2, ny = height / th + 2;
    for (int j = 0; j < ny; ++j) {
        for (int i = 0; i < nx; ++i) {
            // Half a tile is added because DrawImage places a picture by its centre.
            const float fx = static_cast<float>(i * tw) + g_tileOffsetX + static_cast<float>(tw) * 0.5f;
            const float rowCentre = static_cast<float>(j * th) + static_cast<float>(th) * 0.5f;
            const float fy = rowCentre + g_tileOffsetY;
            DrawImage(static_cast<int>(fx), static_cast<int>(fy), image, rect, alpha, 1.0f, 0.0f, 1);
        }
    }
    // Moves the scroll after drawing, so dx and dy show from the next call. Each axis is then
    // brought back by at most one tile, which keeps the offset in range only for steps no larger
    // than a tile: from 0, a dx of 5 with 128-wide tiles stores −123, which shows the same
    // pattern.
    g_tileOffsetX += dx;
    g_tileOffsetY += dy;
    if (g_tileOffsetX < static_cast<float>(-tw)) g_tileOffsetX += static_cast<float>(tw);
    if (g_tileOffsetX > 0.0f) g_tileOffsetX -= static_cast<float>(tw);
    if (g_tileOffsetY < static_cast<float>(-th)) g_tileOffsetY += static_cast<float>(th);
    if (g_tileOffsetY > 0.0f) g_tileOffsetY -= static_cast<float>(th);
}
