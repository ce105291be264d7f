#include "tools/assetgen/Maps.hpp"

#include "tools/assetgen/MapFormats.hpp"
#include "tools/assetgen/WaveScript.hpp"

namespace assetgen {

namespace {

// Stage 1: out of the city along the road, over the bridge, past the red witch, and up the towers
// to the clock tower. A column passes every 19.2 frames. The road runs at 1 px a frame until 51
// speeds it up and raises the bridge; the witch (30) comes once the bridge stands, and while she
// lives the cells after her are lost. 52 sends her away and starts the climb, which takes about
// 3,680 frames (192 columns), so the Doll (10) waits 196 columns for the clock tower to stop.
EventGrid Stage1Waves() {
    return GridFromWaves(492, {
        // The road out of the city.
        {6, 1, {4}}, {9, 1, {5}}, {12, 1, {6}},
        {18, 9, {10}}, {20, 9, {11}}, {22, 9, {12}},
        {28, 2, {3, 11}},
        {34, 1, {3, 7, 11}},
        {40, 5, {7}},
        {46, 3, {12, 13}},
        {52, 18, {4}}, {56, 18, {10}},
        {62, 1, {2, 4, 6}}, {66, 1, {8, 10, 12}},
        {72, 23, {5}}, {74, 23, {7}}, {76, 23, {9}},
        {82, 2, {4, 10}},
        {86, 7, {7}},
        // Faster, and the bridge rises.
        {90, 51, {0}},
        {96, 9, {3, 5}}, {98, 9, {9, 11}},
        {104, 6, {7}},
        {110, 4, {4}},
        {118, 19, {9}}, {120, 19, {3}},
        {126, 28, {4}},
        {134, 1, {3, 5, 7, 9, 11}},
        {140, 21, {7}},
        {150, 29, {0}},
        {160, 2, {2, 6, 10}},
        {166, 28, {9}},
        {172, 18, {3, 11}},
        {178, 5, {7}},
        {184, 7, {4, 10}},
        {192, 3, {12, 13, 14}},
        {200, 23, {4}}, {202, 23, {6}}, {204, 23, {8}},
        // The red witch; what follows comes only once she is down.
        {212, 30, {0}},
        {262, 9, {3, 11}},
        {268, 2, {5, 9}},
        {274, 1, {2, 7, 12}},
        {280, 19, {6}},
        // The climb.
        {290, 52, {0}},
        {300, 1, {4, 8}},
        {308, 28, {3}},
        {316, 15, {7}},
        {324, 21, {5}}, {330, 21, {10}},
        {338, 2, {3, 7, 11}},
        {346, 18, {4, 10}},
        {354, 4, {8}},
        {362, 28, {11}},
        {370, 23, {4}}, {372, 23, {6}}, {374, 23, {8}},
        {380, 29, {0}},
        {412, 9, {2, 4}}, {414, 9, {10, 12}},
        {420, 5, {6}},
        {428, 7, {5, 9}},
        {436, 19, {3, 11}},
        {444, 3, {13, 14}},
        {452, 1, {3, 6, 9, 12}},
        {460, 6, {7}},
        {468, 2, {4, 10}},
        // The clock tower: the Doll.
        {486, 10, {0}},
    });
}

// Stage 2: over the meadow to Drako. A column passes every 19.2 frames, so the attract demo's
// 2,700 frames see the first 140 columns: those are the busy ones. The waves thin out after
// them, and the boss (10) comes ten columns before the end: the map dies about 190 frames later
// and the meadow stops for the fight. The map keeps below 320 columns, or the mountains' right
// edge would stop short of the field's.
EventGrid Stage2Waves() {
    return GridFromWaves(300, {
        // Into the meadow.
        {6, 1, {5}}, {8, 1, {7}}, {10, 1, {9}},
        {16, 2, {3, 11}},
        {22, 9, {4}}, {24, 9, {6}}, {26, 9, {8}},
        {32, 18, {5}}, {34, 19, {9}},
        {40, 7, {7}},
        {46, 3, {12, 13}},
        {52, 1, {2, 4, 6, 8}},
        {58, 4, {7}},
        {64, 5, {3}}, {66, 6, {11}},
        {72, 23, {4}}, {74, 23, {6}}, {76, 23, {8}},
        {82, 2, {2, 7, 12}},
        {88, 28, {5}},
        {94, 9, {10}}, {96, 9, {11}}, {98, 9, {12}},
        {104, 21, {7}},
        {110, 18, {3}}, {110, 19, {11}},
        {116, 15, {6}},
        {122, 7, {4, 10}},
        {128, 29, {0}},
        {134, 1, {3, 5, 7, 9, 11}},
        {140, 51, {0}},
        // Thinning out.
        {150, 2, {4, 10}},
        {162, 3, {13, 14}},
        {174, 28, {8}},
        {188, 9, {3, 5}},
        {202, 18, {6}},
        {218, 7, {7}},
        {236, 1, {4, 10}},
        {256, 19, {8}},
        // Drako.
        {290, 10, {0}},
    });
}

void AddEventMap(std::vector<std::pair<std::string, Bytes>>& files, const char* path, const EventGrid& grid,
                 const std::string& title) {
    std::string text = WriteEventMap(grid, title);
    files.emplace_back(path, Bytes(text.begin(), text.end()));
}

}  // namespace

std::vector<std::pair<std::string, Bytes>> MakeMaps() {
    std::vector<std::pair<std::string, Bytes>> files;
    AddEventMap(files, "map/01_0.tm2", Stage1Waves(), "stage 1");
    AddEventMap(files, "map/02_0.tm2", Stage2Waves(), "stage 2");
    return files;
}

}  // namespace assetgen
