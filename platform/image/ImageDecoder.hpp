#pragma once
// Picture files into RGBA pixels. The kind of file is found from its content, never from its
// name (the game loads pictures named ".dat" and ".dds" like any other): DDS by its magic
// (uncompressed 16/24/32-bit and DXT1/3/5), PNG, JPEG and BMP by their signatures, and TGA,
// which has none, for everything else (uncompressed or RLE, 24 or 32 bits). Damaged or
// truncated files are refused with a reason; nothing is ever read past the data given.
#include "platform/image/Pixels.hpp"

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

enum class ImageFormat { Unknown, Dds, Png, Jpeg, Bmp, Tga };

// The largest side accepted; anything bigger is taken for a damaged header.
inline constexpr int kMaxImageSide = 16384;

// The format the content looks like (TGA when no signature matches).
ImageFormat SniffImageFormat(const std::uint8_t* data, std::size_t size);

// Decodes a whole file held in memory. On failure `out` is left empty and `error` says why.
bool DecodeImage(const std::uint8_t* data, std::size_t size, Pixels& out, std::string& error);

// Reads and decodes a file.
bool DecodeImageFile(const std::string& path, Pixels& out, std::string& error);

} // namespace platform
