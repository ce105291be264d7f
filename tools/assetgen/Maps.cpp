#include "tools/assetgen/Maps.hpp"

#include "enemy/EnemyKinds.hpp"
#include "stage/stage1/Stage1Events.hpp"
#include "stage/stage2/Stage2Events.hpp"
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

// Stage 2: over the meadow to Drako. A column passes every 19.2 frames, so the attract demo's
// 2,700 frames see the first 140 columns: those are the busy ones. The waves thin out after
// them, and the boss (10) comes ten columns before the end: the map dies about 190 frames later
// and the meadow stops for the fight. The map keeps below 320 columns, or the mountains' right
// edge would stop short of the field's.
EventGrid Stage2Waves() {
    namespace kind = enemy_kind;
    namespace event = stage2_event;
    return GridFromWaves(300, {
        // Into the meadow.
        {6, kind::kRabit1, {5}}, {8, kind::kRabit1, {7}}, {10, kind::kRabit1, {9}},
        {16, kind::kPiyoko, {3, 11}},
        {22, kind::kRabit2, {4}}, {24, kind::kRabit2, {6}}, {26, kind::kRabit2, {8}},
        {32, kind::kRedApple, {5}}, {34, kind::kBlueApple, {9}},
        {40, kind::kBigRabit, {7}},
        {46, kind::kAlpha, {12, 13}},
        {52, kind::kRabit1, {2, 4, 6, 8}},
        {58, kind::kSealBoll, {7}},
        {64, kind::kRedRabit1, {3}}, {66, kind::kRedRabit2, {11}},
        {72, kind::kPumpkin, {4}}, {74, kind::kPumpkin, {6}}, {76, kind::kPumpkin, {8}},
        {82, kind::kPiyoko, {2, 7, 12}},
        {88, kind::kBMajyo, {5}},
        {94, kind::kRabit2, {10}}, {96, kind::kRabit2, {11}}, {98, kind::kRabit2, {12}},
        {104, kind::kVectorBall, {7}},
        {110, kind::kRedApple, {3}}, {110, kind::kBlueApple, {11}},
        {116, kind::kRedRabit3, {6}},
        {122, kind::kBigRabit, {4, 10}},
        {128, kind::kGMajyo, {0}},
        {134, kind::kRabit1, {3, 5, 7, 9, 11}},
        {140, event::kIgnored, {0}},
        // Thinning out.
        {150, kind::kPiyoko, {4, 10}},
        {162, kind::kAlpha, {13, 14}},
        {174, kind::kBMajyo, {8}},
        {188, kind::kRabit2, {3, 5}},
        {202, kind::kRedApple, {6}},
        {218, kind::kBigRabit, {7}},
        {236, kind::kRabit1, {4, 10}},
        {256, kind::kBlueApple, {8}},
        // Drako.
        {290, stage_event::kBoss, {0}},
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
