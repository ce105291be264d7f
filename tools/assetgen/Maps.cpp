#include "tools/assetgen/Maps.hpp"

#include "enemy/EnemyKinds.hpp"
#include "stage/StageEvents.hpp"
#include "stage/stage1/Stage1Events.hpp"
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
    namespace kind = enemy_kind;
    namespace event = stage1_event;
    return GridFromWaves(492, {
        // The road out of the city.
        {6, kind::kRabit1, {4}}, {9, kind::kRabit1, {5}}, {12, kind::kRabit1, {6}},
        {18, kind::kRabit2, {10}}, {20, kind::kRabit2, {11}}, {22, kind::kRabit2, {12}},
        {28, kind::kPiyoko, {3, 11}},
        {34, kind::kRabit1, {3, 7, 11}},
        {40, kind::kRedRabit1, {7}},
        {46, kind::kAlpha, {12, 13}},
        {52, kind::kRedApple, {4}}, {56, kind::kRedApple, {10}},
        {62, kind::kRabit1, {2, 4, 6}}, {66, kind::kRabit1, {8, 10, 12}},
        {72, kind::kPumpkin, {5}}, {74, kind::kPumpkin, {7}}, {76, kind::kPumpkin, {9}},
        {82, kind::kPiyoko, {4, 10}},
        {86, kind::kBigRabit, {7}},
        // Faster, and the bridge rises.
        {90, event::kSpeedUp, {0}},
        {96, kind::kRabit2, {3, 5}}, {98, kind::kRabit2, {9, 11}},
        {104, kind::kRedRabit2, {7}},
        {110, kind::kSealBoll, {4}},
        {118, kind::kBlueApple, {9}}, {120, kind::kBlueApple, {3}},
        {126, kind::kBMajyo, {4}},
        {134, kind::kRabit1, {3, 5, 7, 9, 11}},
        {140, kind::kVectorBall, {7}},
        {150, kind::kGMajyo, {0}},
        {160, kind::kPiyoko, {2, 6, 10}},
        {166, kind::kBMajyo, {9}},
        {172, kind::kRedApple, {3, 11}},
        {178, kind::kRedRabit1, {7}},
        {184, kind::kBigRabit, {4, 10}},
        {192, kind::kAlpha, {12, 13, 14}},
        {200, kind::kPumpkin, {4}}, {202, kind::kPumpkin, {6}}, {204, kind::kPumpkin, {8}},
        // The red witch; what follows comes only once she is down.
        {212, event::kMidboss, {0}},
        {262, kind::kRabit2, {3, 11}},
        {268, kind::kPiyoko, {5, 9}},
        {274, kind::kRabit1, {2, 7, 12}},
        {280, kind::kBlueApple, {6}},
        // The climb.
        {290, event::kClimb, {0}},
        {300, kind::kRabit1, {4, 8}},
        {308, kind::kBMajyo, {3}},
        {316, kind::kRedRabit3, {7}},
        {324, kind::kVectorBall, {5}}, {330, kind::kVectorBall, {10}},
        {338, kind::kPiyoko, {3, 7, 11}},
        {346, kind::kRedApple, {4, 10}},
        {354, kind::kSealBoll, {8}},
        {362, kind::kBMajyo, {11}},
        {370, kind::kPumpkin, {4}}, {372, kind::kPumpkin, {6}}, {374, kind::kPumpkin, {8}},
        {380, kind::kGMajyo, {0}},
        {412, kind::kRabit2, {2, 4}}, {414, kind::kRabit2, {10, 12}},
        {420, kind::kRedRabit1, {6}},
        {428, kind::kBigRabit, {5, 9}},
        {436, kind::kBlueApple, {3, 11}},
        {444, kind::kAlpha, {13, 14}},
        {452, kind::kRabit1, {3, 6, 9, 12}},
        {460, kind::kRedRabit2, {7}},
        {468, kind::kPiyoko, {4, 10}},
        // The clock tower: the Doll.
        {486, stage_event::kBoss, {0}},
    });
}

// Stage 3: over the lake. The first 140 columns (the attract demo's 2,700 frames) are thick with
// waves, some low enough to splash at the water line (rows 13 and 14); then a quieter stretch and
// the serpent (10) at column 260, about 83 seconds in.
EventGrid Stage3Waves() {
    namespace kind = enemy_kind;
    return GridFromWaves(kStage3BossColumn + 4, {
        // Out over the water.
        {4, kind::kRabit1, {6}}, {7, kind::kRabit1, {8}}, {10, kind::kRabit1, {10}},
        {14, kind::kRabit2, {13}}, {16, kind::kRabit2, {14}}, {18, kind::kRabit2, {13}},
        {22, kind::kPiyoko, {3, 7, 11}},
        {28, kind::kRedApple, {4}}, {30, kind::kBlueApple, {10}},
        {34, kind::kRedRabit1, {12, 14}},
        {40, kind::kVectorBall, {7}},
        {46, kind::kRabit1, {2, 5, 8, 11}},
        {50, kind::kPumpkin, {5}}, {52, kind::kPumpkin, {9}},
        {56, kind::kRedRabit2, {13}}, {58, kind::kRedRabit2, {14}},
        {62, kind::kAlpha, {3, 12}},
        {66, kind::kBMajyo, {6}},
        {72, kind::kRabit2, {12, 13, 14}},
        {76, kind::kPiyoko, {2, 6}}, {78, kind::kPiyoko, {8, 12}},
        {82, kind::kBigRabit, {10}},
        {88, kind::kRedRabit3, {4, 13}},
        {92, kind::kRedApple, {3}}, {93, kind::kBlueApple, {11}}, {94, kind::kRedApple, {7}},
        {98, kind::kSealBoll, {7}},
        {104, kind::kRabit1, {3, 6, 9, 12}},
        {108, kind::kGMajyo, {5}},
        {114, kind::kRedRabit1, {13, 14}}, {116, kind::kRedRabit2, {13, 14}},
        {120, kind::kPiyoko, {4, 10}},
        {124, kind::kVectorBall, {9}},
        {128, kind::kRabit2, {2, 14}}, {130, kind::kRabit2, {4, 12}},
        {134, kind::kAlpha, {7, 13}},
        {138, kind::kPumpkin, {6}},
        // A quieter stretch toward the serpent's water.
        {150, kind::kBMajyo, {4}},
        {162, kind::kRabit1, {6, 8}},
        {172, kind::kRedApple, {5}}, {174, kind::kBlueApple, {9}},
        {186, kind::kRedRabit2, {14}}, {188, kind::kRedRabit1, {13}},
        {198, kind::kBigRabit, {8}},
        {210, kind::kPiyoko, {3, 11}},
        {222, kind::kGMajyo, {7}},
        {234, kind::kRabit2, {13, 14}},
        {244, kind::kSealBoll, {6}},
        // The serpent.
        {kStage3BossColumn, stage_event::kBoss, {0}},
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
            // Now and then a tree or a bush on the flat top.
            if (side == 1 && top > 0 && rng.Int(3) == 0) g.Set(top - 1, col, tile(rng.Int(2) == 0 ? 5 : 6, 0));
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
