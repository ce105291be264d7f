#pragma once
#include <cstdint>
#include <vector>

#include "tools/assetgen/Writers.hpp"

namespace assetgen {
// One PNG with every picture of the manifest (in manifest order, rgba per entry), its name and its
// source rectangles outlined, on a checkerboard that shows the alpha.
Bytes MakeContactSheet(const std::vector<std::vector<uint8_t>>& pictures);
}  // namespace assetgen
