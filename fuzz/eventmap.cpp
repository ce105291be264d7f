// A stage's event map: its header names the grid, two lines a row give the codes. Whatever it
// holds, every cell the stage can ask for reads inside the grid.
#include "enemy/EventMap.hpp"
#include "fuzz/FuzzSupport.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz::Folder().Write("01_0.tm2", data, size);
    EventMap map(nullptr);
    const bool loaded = map.Load(path);
    fuzz::Require(map.columns >= 0 && map.rows >= 0);
    fuzz::Require(map.codes.size() == static_cast<std::size_t>(map.columns) * static_cast<std::size_t>(map.rows));
    if (!loaded) fuzz::Require(map.codes.empty());
    // The columns the schedule fires, and a margin around the grid.
    unsigned sum = 0;
    const int lastColumn = std::min(map.columns, 4096) + 2;
    for (int col = -1; col < lastColumn; ++col) {
        for (int row = -1; row <= EventMap::kFiredRows; ++row) sum += map.Code(row, col);
    }
    return static_cast<int>(sum & 0);
}
