#include "tools/assetgen/Maps.hpp"

#include "tools/assetgen/MapFormats.hpp"

namespace assetgen {

std::vector<std::pair<std::string, Bytes>> MakeMaps() {
    std::vector<std::pair<std::string, Bytes>> files;
    return files;
}

}  // namespace assetgen
