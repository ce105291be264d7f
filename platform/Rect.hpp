#pragma once
#include <cstdint>

namespace platform {

// A rectangle in picture, screen or desktop pixels: right and bottom are one past the last
// column and row.
struct Rect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    std::int32_t Width() const { return right - left; }
    std::int32_t Height() const { return bottom - top; }
};

struct Size {
    int width = 0;
    int height = 0;
};

} // namespace platform
