/*
 * Loads a picture file into a GPU texture and draws a rectangle of it, scaled and turned, through
 * the graphics object. Load stores the key and file name before calling LoadTexture, which can
 * then rebuild the texture from them alone. A texture id of 0 means there is none, and failed
 * loads leave it so.
 */
#include "lib/Image.hpp"

#include "core/Log.hpp"
#include "lib/DxGraphics.hpp"
#include "platform/image/Pixels.hpp"
#include "platform/system/ErrorTrace.hpp"

#include <atomic>
#include <cstdio>

namespace {

// Numbers start at 1, and the atomic counter keeps them distinct across threads. They tell apart
// images loaded under the same key.
std::uint64_t NextSerial() {
    static std::atomic<std::uint64_t> serial{0};
    return ++serial;
}

// The shift divides by 1,048,576 and drops the remainder: 1,572,864 gives 1.
int Megabytes(platform::GpuDevice& device) { return static_cast<int>(device.AvailableTextureMemory() >> 20); }

} // namespace

Image::Image() : serial_(NextSerial()) {}

Image::~Image() {
    DxGraphics* graphics = DxGraphics::Instance();
    if (!graphics) return;
    graphics->Forget(this);
    if (texture_) {
        DebugTrace("開放 %s ", fileName_.c_str());
        ReleaseTexture();
        if (platform::GpuDevice* device = graphics->Device()) DebugTrace("VRAM %dMB\n", Megabytes(*device));
    }
}

// The id becomes 0 even without a device, so a repeated call releases nothing twice.
void Image::ReleaseTexture() {
    DxGraphics* graphics = DxGraphics::Instance();
    if (texture_ && graphics && graphics->Device()) graphics->Device()->ReleaseTexture(texture_);
    texture_ = 0;
}

void Image::Load(const std::string& file, bool mipChain) { Load(file, file, mipChain); }

// Forget runs while key_ still holds the old key, under which the image was listed. Register
// follows even when no texture could be made.
void Image::Load(const std::string& key, const std::string& file, bool mipChain) {
    DxGraphics* graphics = DxGraphics::Instance();
    // Loading again first gives back what the image held and takes it out of the registry.
    if (graphics) graphics->Forget(this);
    ReleaseTexture();
    key_ = key;
    fileName_ = file;
    mip = mipChain;
    LoadTexture();
    if (graphics) graphics->Register(this);
}

void Image::LoadTexture() {
    DebugTrace("テクスチャ読み込み%s...", fileName_.c_str());
    ReleaseTexture();
    // Cleared first, so a load that fails before decoding ends leaves a size of 0×0.
    info_ = ImageInfo{};
    DxGraphics* graphics = DxGraphics::Instance();
    platform::GpuDevice* device = graphics ? graphics->Device() : nullptr;
    platform::Pixels pixels;
    std::string error;
    if (!device) {
        error = "no graphics device";
    } else if (graphics->DecodePicture(fileName_, pixels, error)) {
        info_.width = pixels.width;
        info_.height = pixels.height;
        texture_ = device->CreateTexture(pixels, mip);
        if (!texture_) error = "the device made no texture";
    }
    if (!texture_) {
        std::fprintf(stderr, "%s: %s\n", fileName_.c_str(), error.c_str());
        Log("picture %s cannot be used (%s): it is not drawn\n", fileName_.c_str(), error.c_str());
        NIVORA_TRACE_ERROR(static_cast<std::int32_t>(platform::DeviceResult::Failed), "D3DXCreateTextureFromFileEx");
        return;
    }
    int textureWidth = 0, textureHeight = 0;
    device->TextureSize(texture_, textureWidth, textureHeight);
    DebugTrace("OK %d×%d(%d×%d) VRAM %dMB\n", textureWidth, textureHeight, info_.width, info_.height,
               Megabytes(*device));
}

// Also moves the centre to the middle, rounded toward zero: (10, 20, 74, 53) gives (32, 16). A
// centre of one's own must therefore be set after the rectangle.
void Image::SetRect(int left, int top, int right, int bottom) {
    rect = RECT{left, top, right, bottom};
    centerX = (right - left) / 2;
    centerY = (bottom - top) / 2;
}

void Image::SetRect(const RECT& r) { SetRect(r.left, r.top, r.right, r.bottom); }

void Image::SetCenter(int x, int y) {
    centerX = x;
    centerY = y;
}

void Image::Draw(float x, float y, float alpha, float angle, int blend) {
    // Unlike the graphics object's own draws, this one does not ask whether a scene is open.
    DxGraphics* graphics = DxGraphics::Instance();
    if (!graphics) return;
    // The blend mode changes even when the image then turns out not to be drawable.
    graphics->SetBlendMode(blend);
    if (!graphics->CanDraw(*this)) return;
    // The corners about the drawing centre, in strip order.
    const int w = rect.right - rect.left, h = rect.bottom - rect.top;
    // A 64×32 rectangle centred at (32, 16) gives (-32, -16), (32, -16), (-32, 16) and (32, 16).
    const float px[4] = {static_cast<float>(-centerX), static_cast<float>(w - centerX), static_cast<float>(-centerX),
                         static_cast<float>(w - centerX)};
    const float py[4] = {static_cast<float>(-centerY), static_cast<float>(-centerY), static_cast<float>(h - centerY),
                         static_cast<float>(h - centerY)};
    graphics->DrawTurnedQuad(*this, px, py, &rect, x, y, scaleX, scaleY, angle, alpha);
}
