#pragma once
// The game's window icon, drawn in code: a rose disc with a white four-pointed star.
#include <cstdint>
#include <vector>

namespace platform {

struct GameIcon {
    int size = 32;
    std::vector<std::uint8_t> rgba;  // size × size pixels, 4 bytes each, rows top to bottom
};

GameIcon MakeGameIcon();

} // namespace platform
