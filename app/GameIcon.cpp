/*
 * Paints the icon pixel by pixel from each one's offset to the centre, into a buffer that starts
 * fully transparent.
 */
#include "app/GameIcon.hpp"

#include <cmath>
#include <cstdint>

platform::Pixels MakeGameIcon() {
    constexpr int n = 32;
    platform::Pixels icon;
    icon.width = n;
    icon.height = n;
    icon.rgba.assign(static_cast<std::size_t>(n) * n * 4, 0);
    // 15.5 lies between pixels 15 and 16, which keeps the picture symmetric.
    const float centre = (n - 1) / 2.0f;
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const float dx = x - centre;
            const float dy = y - centre;
            const float r = std::sqrt(dx * dx + dy * dy);
            std::uint8_t* p = &icon.rgba[(static_cast<std::size_t>(y) * n + x) * 4];
            if (r > centre + 0.5f) continue;  // outside the disc: transparent
            // The star: |dx| * |dy| small near the axes, fading toward the rim.
            const bool star = std::fabs(dx) * std::fabs(dy) < 6.0f && r < centre - 2.0f;
            if (star) {
                p[0] = 255; p[1] = 255; p[2] = 255;
            } else {
                // The rose darkens as r grows: pixel (15, 0) has r near 15.51 and shade near 0.53,
                // giving 121, 37, 74.
                const float shade = 1.0f - r / (centre + 1.0f) * 0.5f;
                p[0] = static_cast<std::uint8_t>(230 * shade);
                p[1] = static_cast<std::uint8_t>(70 * shade);
                p[2] = static_cast<std::uint8_t>(140 * shade);
            }
            p[3] = 255;
        }
    }
    return icon;
}
