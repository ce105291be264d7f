#pragma once
#include <cstdint>
#include <vector>

namespace platform {

// Decoded pixels: RGBA, 8 bits a channel, rows from the top, width × height × 4 bytes.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

} // namespace platform
