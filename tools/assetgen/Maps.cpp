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

// Stage 4: through the sky. The waves fill the first 140 columns (some 45 seconds), thickening
// toward the end, then the sky clears for 20 columns so that Valkyrie (10) rises from the lower
// left into an empty field.
EventGrid Stage4Waves() {
    return GridFromWaves(170, {
        {5, 2, {5}}, {7, 2, {7}}, {9, 2, {9}},
        {14, 1, {3, 6}}, {17, 1, {9, 12}},
        {22, 21, {4, 10}},
        {28, 18, {2}}, {30, 19, {12}},
        {35, 9, {6, 8}},
        {40, 3, {11, 12}},
        {45, 5, {4}}, {48, 6, {10}},
        {52, 28, {7}},
        {58, 1, {2, 5, 8, 11}},
        {63, 23, {4}}, {65, 23, {7}}, {67, 23, {10}},
        {72, 4, {6}},
        {77, 2, {3, 5, 9, 11}},
        {82, 7, {7}},
        {88, 21, {2, 7, 12}},
        {93, 15, {5}}, {95, 15, {9}},
        {100, 29, {7}},
        {106, 9, {3, 11}}, {108, 18, {5}}, {110, 19, {9}},
        {115, 3, {12, 13, 14}},
        {120, 1, {2, 4, 6, 8, 10, 12}},
        {125, 6, {4, 10}},
        {129, 28, {3}}, {131, 29, {11}},
        {136, 2, {5, 7, 9}},
        {140, 5, {7}},
        // The clear sky, then Valkyrie.
        {160, 10, {0}},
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
    AddEventMap(files, "map/04_0.tm2", Stage4Waves(), "stage 4");
    return files;
}

}  // namespace assetgen
