#include "tools/assetgen/Maps.hpp"

#include "tools/assetgen/MapFormats.hpp"

namespace assetgen {

std::vector<std::pair<std::string, Bytes>> MakeMaps() {
    std::vector<std::pair<std::string, Bytes>> files;
    // Stage generators append here, for example:
    //   std::string text = WriteEventMap(grid, "stage 1");
    //   files.emplace_back("map/01_0.tm2", Bytes(text.begin(), text.end()));
    return files;
}

}  // namespace assetgen
