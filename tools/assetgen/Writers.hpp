#pragma once
// File encoders of the generator: TGA (plain and RLE), DDS (32-bit and DXT5), PNG and WAV.
#include <cstdint>
#include <vector>

namespace assetgen {

using Bytes = std::vector<uint8_t>;

// rgba: width × height pixels, 4 bytes each, top row first.
Bytes EncodeTga(const std::vector<uint8_t>& rgba, int width, int height, bool rle);
Bytes EncodeDds(const std::vector<uint8_t>& rgba, int width, int height, bool dxt5);
Bytes EncodePng(const std::vector<uint8_t>& rgba, int width, int height);
// Interleaved 16-bit samples.
Bytes EncodeWav(const std::vector<int16_t>& samples, int channels, int rate);

}  // namespace assetgen
