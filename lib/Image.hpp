#pragma once
// A picture loaded from a file into a texture, registered under a key, with a source
// rectangle, a drawing centre, a scale and a mipmap flag. Not copyable or movable: the
// graphics object keeps pointers to every loaded image.
#include "lib/Rect.hpp"
#include "platform/gpu/GpuDevice.hpp"

#include <cstdint>
#include <string>

// The size of the picture as the file gives it (texture coordinates are taken against it).
struct ImageInfo {
    int width = 0;
    int height = 0;
};

class Image {
public:
    Image();
    ~Image();
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;
    Image(Image&&) = delete;
    Image& operator=(Image&&) = delete;

    void Load(const std::string& file, bool mip = false);
    void Load(const std::string& key, const std::string& file, bool mip);
    void LoadTexture();

    void SetRect(int left, int top, int right, int bottom);
    void SetRect(const RECT& r);
    void SetCenter(int x, int y);

    void Draw(float x, float y, float alpha, float angle, int blend);

    platform::TextureId Texture() const { return texture_; }
    const ImageInfo& Info() const { return info_; }
    const std::string& Key() const { return key_; }
    const std::string& FileName() const { return fileName_; }
    std::uint64_t Serial() const { return serial_; }

    RECT rect;
    int centerX = 0;
    int centerY = 0;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    bool mip = false;

private:
    friend class DxGraphics;
    void ReleaseTexture(); // gives the texture back to the device

    platform::TextureId texture_ = 0;
    ImageInfo info_;
    std::string key_;
    std::string fileName_;
    std::uint64_t serial_;
    bool registered_ = false;
};
