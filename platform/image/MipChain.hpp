#pragma once
#include "platform/image/Pixels.hpp"

namespace platform {

// The next level of a picture's mip chain: half its width and height, rounded down and never
// below one, each pixel the rounded mean of the 2×2 block above it (a side of one pixel counts
// its one row or column twice; an odd side's last row or column is left out). Made on the CPU, so that every driver shows the same chain and no driver has to
// build a shader for it while the game starts.
Pixels HalfSize(const Pixels& level);

} // namespace platform
