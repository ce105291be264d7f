/*
 * Shrinks an RGBA picture by averaging 2×2 blocks of source pixels, channel by channel, into rows
 * written in order; the source must hold at least one pixel and its full width × height × 4 bytes.
 */
#include "platform/image/MipChain.hpp"

#include <algorithm>
#include <cstddef>

namespace platform {

Pixels HalfSize(const Pixels& level) {
    Pixels half;
    half.width = std::max(1, level.width / 2);
    half.height = std::max(1, level.height / 2);
    half.rgba.resize(static_cast<std::size_t>(half.width) * static_cast<std::size_t>(half.height) * 4u);
    const auto at = [&](int x, int y) {
        return (static_cast<std::size_t>(y) * static_cast<std::size_t>(level.width) + static_cast<std::size_t>(x)) * 4u;
    };
    std::size_t out = 0;
    for (int y = 0; y < half.height; ++y) {
        const int top = std::min(2 * y, level.height - 1);
        const int bottom = std::min(2 * y + 1, level.height - 1);
        for (int x = 0; x < half.width; ++x) {
            const int left = std::min(2 * x, level.width - 1);
            const int right = std::min(2 * x + 1, level.width - 1);
            for (std::size_t c = 0; c < 4; ++c) {
                const int sum = level.rgba[at(left, top) + c] + level.rgba[at(right, top) + c] +
                                level.rgba[at(left, bottom) + c] + level.rgba[at(right, bottom) + c];
                // Adding 2 before dividing by 4 rounds to nearest, halves up: 10, 11, 10 and 11
                // sum to 42, and 44 / 4 gives 11. Four times 255 still gives 255, so the cast
                // loses nothing.
                half.rgba[out++] = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

} // namespace platform
