#pragma once
// The map files of the data tree (event maps, the stage-3 tile map, attract-demo records). Each
// stage's generator adds its files here; the writers and the lint are in MapFormats.hpp.
#include <string>
#include <utility>
#include <vector>

#include "tools/assetgen/Writers.hpp"

namespace assetgen {

// Path relative to the data root, and the file's bytes.
std::vector<std::pair<std::string, Bytes>> MakeMaps();

}  // namespace assetgen
