#pragma once
#include <cstdint>

// A rectangle in picture or screen pixels: right and bottom are one past the last column and row.
struct RECT {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
};
