#include "tools/assetgen/Maps.hpp"

#include "tools/assetgen/Canvas.hpp"
#include "tools/assetgen/MapFormats.hpp"
#include "tools/assetgen/WaveScript.hpp"

#include <algorithm>

namespace assetgen {

namespace {

constexpr int kStage3BossColumn = 260;
constexpr int kStage3TileColumns = 420;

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

// Stage 3: over the lake. The first 140 columns (the attract demo's 2,700 frames) are thick with
// waves, some low enough to splash at the water line (rows 13 and 14); then a quieter stretch and
// the serpent (10) at column 260, about 83 seconds in.
EventGrid Stage3Waves() {
    return GridFromWaves(kStage3BossColumn + 4, {
        // Out over the water.
        {4, 1, {6}}, {7, 1, {8}}, {10, 1, {10}},
        {14, 9, {13}}, {16, 9, {14}}, {18, 9, {13}},
        {22, 2, {3, 7, 11}},
        {28, 18, {4}}, {30, 19, {10}},
        {34, 5, {12, 14}},
        {40, 21, {7}},
        {46, 1, {2, 5, 8, 11}},
        {50, 23, {5}}, {52, 23, {9}},
        {56, 6, {13}}, {58, 6, {14}},
        {62, 3, {3, 12}},
        {66, 28, {6}},
        {72, 9, {12, 13, 14}},
        {76, 2, {2, 6}}, {78, 2, {8, 12}},
        {82, 7, {10}},
        {88, 15, {4, 13}},
        {92, 18, {3}}, {93, 19, {11}}, {94, 18, {7}},
        {98, 4, {7}},
        {104, 1, {3, 6, 9, 12}},
        {108, 29, {5}},
        {114, 5, {13, 14}}, {116, 6, {13, 14}},
        {120, 2, {4, 10}},
        {124, 21, {9}},
        {128, 9, {2, 14}}, {130, 9, {4, 12}},
        {134, 3, {7, 13}},
        {138, 23, {6}},
        // A quieter stretch toward the serpent's water.
        {150, 28, {4}},
        {162, 1, {6, 8}},
        {172, 18, {5}}, {174, 19, {9}},
        {186, 6, {14}}, {188, 5, {13}},
        {198, 7, {8}},
        {210, 2, {3, 11}},
        {222, 29, {7}},
        {234, 9, {13, 14}},
        {244, 4, {6}},
        // The serpent.
        {kStage3BossColumn, 10, {0}},
    });
}

// Stage 3's landscape: islands standing on the water line, two to five tiles high, their
// reflections in the row below it, on the sheet gfx/stage3/map.tga (see its painter). The map
// runs well past where the serpent's ramp reaches full speed, and its last 21 columns are empty,
// so it stops on open water.
TileGrid Stage3Landscape() {
    constexpr int kRows = 15;
    constexpr int kShoreRow = 13;  // its tiles end at the water line, y 448
    constexpr int kLastIsland = kStage3TileColumns - 21;
    auto tile = [](int tx, int ty) { return TileCell{static_cast<int16_t>(tx * 32), static_cast<int16_t>(ty * 32)}; };
    TileGrid g(kStage3TileColumns, kRows);
    Rng rng(4303);
    for (int c = 10 + rng.Int(6); c < kLastIsland;) {
        int width = 3 + rng.Int(6);
        width = std::min(width, kLastIsland - c);
        if (width < 3) break;
        const int height = 2 + rng.Int(4);
        const int top = kShoreRow - (height - 1);
        const int left = c, right = c + width - 1;
        for (int col = left; col <= right; ++col) {
            const int side = col == left ? 0 : col == right ? 2 : 1;
            g.Set(top, col, side == 0 ? tile(1, 0) : side == 2 ? tile(3, 0) : tile(rng.Int(4) == 0 ? 4 : 2, 0));
            for (int row = top + 1; row < kShoreRow; ++row)
                g.Set(row, col, side == 0 ? tile(0, 1) : side == 2 ? tile(3, 1) : tile(1 + rng.Int(2), 1));
            if (top < kShoreRow) g.Set(kShoreRow, col, tile(side, 2));
            g.Set(kShoreRow + 1, col, tile(side, 3));
            // Now and then a tree on the flat top.
            if (side == 1 && top > 0 && rng.Int(3) == 0) g.Set(top - 1, col, tile(5, 0));
        }
        c += width + 3 + rng.Int(9);
    }
    return g;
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
    AddEventMap(files, "map/03_0.tm2", Stage3Waves(), "stage 3");
    files.emplace_back("gfx/stage3/map.tm2", WriteTileMap(Stage3Landscape()));
    return files;
}

}  // namespace assetgen
