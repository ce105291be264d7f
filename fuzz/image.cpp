// The picture decoder, by content: DDS (uncompressed and DXT), PNG, JPEG and BMP by their
// signatures, TGA for everything else. A picture it accepts has the pixels its size promises.
#include "fuzz/FuzzSupport.hpp"
#include "platform/image/ImageDecoder.hpp"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::Pixels pixels;
    std::string error;
    if (platform::DecodeImage(data, size, pixels, error)) {
        fuzz::Require(pixels.width > 0 && pixels.height > 0);
        fuzz::Require(pixels.width <= platform::kMaxImageSide && pixels.height <= platform::kMaxImageSide);
        fuzz::Require(pixels.rgba.size() == static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(pixels.height) * 4);
    } else {
        fuzz::Require(pixels.rgba.empty());
        fuzz::Require(!error.empty());
    }
    return 0;
}
