#include "app/Factories.hpp"
// The map writers against the formats the game reads, and the lint of event maps.
// The parsers below follow the game's reading rules; once the game's EventMap and ViewMap loaders
// exist, the round trips should go through them instead.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/assetgen/MapFormats.hpp"

using namespace assetgen;

namespace {

int NumberAfter(const std::string& line, const std::string& key) {
    size_t at = line.find(key);
    return at == std::string::npos ? -1 : std::atoi(line.c_str() + at + key.size());
}

EventGrid ParseEventMap(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        lines.push_back(l);
    }
    if (lines.size() < 8) return EventGrid(0);
    EventGrid g(NumberAfter(lines[3], "@KOMA_X "));
    int rows = NumberAfter(lines[4], "@KOMA_Y ");
    for (int r = 0; r < rows && r < kEventRows; ++r) {
        auto fields = [&](size_t i) {
            std::vector<int> v;
            if (i >= lines.size()) return v;
            std::stringstream ss(lines[i]);
            for (std::string f; std::getline(ss, f, ',');)
                if (!f.empty()) v.push_back(std::atoi(f.c_str()));
            return v;
        };
        std::vector<int> a = fields(8 + 2 * static_cast<size_t>(r)), b = fields(9 + 2 * static_cast<size_t>(r));
        for (int c = 0; c < g.columns; ++c) {
            int av = c < static_cast<int>(a.size()) ? a[static_cast<size_t>(c)] : 0;
            int bv = c < static_cast<int>(b.size()) ? b[static_cast<size_t>(c)] : 0;
            g.Set(r, c, ((bv / 32) * 10 + av / 32) % 256);
        }
    }
    return g;
}

TileGrid ParseTileMap(const std::vector<uint8_t>& b) {
    auto le32 = [&](size_t at) { return static_cast<int32_t>(b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (b[at + 3] << 24)); };
    auto le16 = [&](size_t at) { return static_cast<int16_t>(b[at] | (b[at + 1] << 8)); };
    if (b.size() < 64) return TileGrid();
    TileGrid g(le32(48), le32(52));
    for (size_t i = 0; i < g.cells.size() && 64 + i * 6 + 6 <= b.size(); ++i) {
        TileCell t{le16(64 + i * 6), le16(66 + i * 6)};
        if (t.sheetX == 0 && t.sheetY == 0) t.sheetX = -1;
        g.cells[i] = t;
    }
    return g;
}

// A stage-1 map that passes: a few waves, then 51, 30, 52 and the boss, in order.
EventGrid GoodStage1() {
    EventGrid g(260);
    for (int c = 5; c < 40; c += 5) g.Set(3 + c % 7, c, 1);
    g.Set(7, 40, 29);
    g.Set(2, 50, 51);
    g.Set(5, 55, 30);
    g.Set(5, 60, 52);
    g.Set(7, 255, 10);
    return g;
}

}  // namespace

TEST(EventMapWriter, WritesTheHeaderAndEncodesEveryCodeAsTilePairs) {
    EventGrid g(3);
    g.Set(0, 1, 51);
    g.Set(14, 2, 9);
    std::string text = WriteEventMap(g, "test");
    std::istringstream in(text);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    ASSERT_EQ(lines.size(), 8u + 2 * kEventRows);
    EXPECT_EQ(lines[3], "@KOMA_X 3\r");
    EXPECT_EQ(lines[4], "@KOMA_Y 15\r");
    EXPECT_EQ(lines[5], "@TIP_X 32\r");
    EXPECT_EQ(lines[6], "@TIP_Y 32\r");
    EXPECT_EQ(lines[8], "0,32,0\r");    // a of row 0: code 51 is (32,160)
    EXPECT_EQ(lines[9], "0,160,0\r");   // b of row 0
    EXPECT_EQ(lines[36], "0,0,288\r");  // a of row 14: code 9 is (288,0)
    for (const std::string& l : lines) EXPECT_LE(l.size(), 80u);
}

TEST(EventMapWriter, RoundTripsEveryAllowedCode) {
    EventGrid g(40);
    std::vector<int> codes = EnemyIds();
    for (int id : {10, 30, 51, 52}) codes.push_back(id);
    for (size_t i = 0; i < codes.size(); ++i) g.Set(static_cast<int>(i % kEventRows), static_cast<int>(i + 1), codes[i]);
    EventGrid back = ParseEventMap(WriteEventMap(g, "round trip"));
    ASSERT_EQ(back.columns, g.columns);
    EXPECT_EQ(back.codes, g.codes);
}

TEST(TileMapWriter, LaysOutTheHeaderAndCellsLittleEndian) {
    TileGrid g(22, 15);
    g.Set(0, 0, {32, 64});
    g.Set(14, 21, {288, 96});
    std::vector<uint8_t> b = WriteTileMap(g);
    ASSERT_EQ(b.size(), 64u + 6u * 22 * 15);
    EXPECT_EQ(b[48], 22);
    EXPECT_EQ(b[52], 15);
    EXPECT_EQ(b[64], 32);
    EXPECT_EQ(b[66], 64);
    EXPECT_EQ(b[70], 0xFF);  // the next cell is empty: sheetX -1
    EXPECT_EQ(b[71], 0xFF);
    TileGrid back = ParseTileMap(b);
    ASSERT_EQ(back.columns, 22);
    ASSERT_EQ(back.rows, 15);
    EXPECT_EQ(back.At(14, 21).sheetX, 288);
    EXPECT_EQ(back.At(14, 21).sheetY, 96);
    EXPECT_EQ(back.At(3, 3).sheetX, -1);
}

TEST(EventMapLint, AcceptsAGoodMapAndNamesEveryFault) {
    EXPECT_TRUE(LintEventMap(GoodStage1(), RulesForStage(1)).empty());
    struct Case {
        const char* what;
        void (*spoil)(EventGrid&);
        const char* expect;
    } cases[] = {
        {"no boss", [](EventGrid& g) { g.Set(7, 255, 0); }, "appears 0 times"},
        {"two bosses", [](EventGrid& g) { g.Set(3, 256, 10); }, "appears 2 times"},
        {"unknown enemy", [](EventGrid& g) { g.Set(1, 20, 8); }, "unknown code 8"},
        {"another stage's event", [](EventGrid& g) { g.Set(1, 20, 52 + 1); }, "unknown code 53"},
        {"midboss before the bridge", [](EventGrid& g) { g.Set(5, 55, 0); g.Set(5, 45, 30); }, "comes before"},
        {"missing tower event", [](EventGrid& g) { g.Set(5, 60, 0); }, "event 52 is missing"},
        {"event in column 0", [](EventGrid& g) { g.Set(0, 0, 1); }, "never fires"},
    };
    for (const Case& k : cases) {
        EventGrid g = GoodStage1();
        k.spoil(g);
        auto problems = LintEventMap(g, RulesForStage(1));
        bool found = false;
        for (const auto& p : problems) found |= p.find(k.expect) != std::string::npos;
        EXPECT_TRUE(found) << k.what;
    }
}

TEST(EventMapLint, KeepsStageTwoShortAndRejectsTheStageOneEvents) {
    EventGrid g(330);
    g.Set(4, 300, 10);
    g.Set(4, 100, 30);
    auto problems = LintEventMap(g, RulesForStage(2));
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("more than 320"), std::string::npos);
    EXPECT_NE(problems[1].find("unknown code 30"), std::string::npos);
}

TEST(TileMapLint, NeedsTheDrawnWindowAndTilesOnTheSheetGrid) {
    TileGrid g(21, 15);
    g.Set(2, 2, {32, 0});
    EXPECT_TRUE(LintTileMap(g, 320, 128).empty());
    g.Set(3, 3, {0, 0});
    g.Set(4, 4, {320, 0});
    g.Set(5, 5, {33, 0});
    EXPECT_EQ(LintTileMap(g, 320, 128).size(), 3u);
    EXPECT_EQ(LintTileMap(TileGrid(20, 15), 320, 128).size(), 1u);
}

// Every stage the game has must find its event map in the data tree, and the map must pass the
// lint; the maps of stages not built yet are only named.
TEST(GeneratedMaps, EveryBuiltStageHasItsMapAndItPassesTheLint) {
    ScreenFactory screens;
    RegisterScreens(screens);
    std::string notYet;
    for (int stage = 1; stage <= 5; ++stage) {
        const std::string name = "map/0" + std::to_string(stage) + "_0.tm2";
        if (!screens.IsRegistered(5 + stage)) {
            notYet += " " + name;
            continue;
        }
        std::ifstream in(std::filesystem::path(NIVORA_DATA_DIR) / name, std::ios::binary);
        if (!in) {
            ADD_FAILURE() << "stage " << stage << " is built but " << name << " is missing from the data tree";
            continue;
        }
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (const auto& problem : LintEventMap(ParseEventMap(text), RulesForStage(stage)))
            ADD_FAILURE() << name << ": " << problem;
    }
    if (!notYet.empty()) RecordProperty("stages not built yet", notYet);
}

// Stage 3's landscape: a tile map the stage can draw from its 320 × 128 sheet, long enough to be
// still scrolling when the serpent's ramp reaches full speed (the event map's columns pass at
// 5/3 px a frame, the tiles at 1 px until the boss event: 0.6 tile columns per event column; the
// 700 frames of the ramp cover 175 more), and ending on 21 empty columns so it stops on open water.
TEST(GeneratedMaps, StageThreesLandscapeScrollsThroughTheRampAndEndsOnOpenWater) {
    const auto read = [](const char* name) {
        std::ifstream in(std::filesystem::path(NIVORA_DATA_DIR) / name, std::ios::binary);
        return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    const std::vector<uint8_t> eventBytes = read("map/03_0.tm2");
    const EventGrid events = ParseEventMap(std::string(eventBytes.begin(), eventBytes.end()));
    int bossColumn = -1;
    for (int c = 0; c < events.columns && bossColumn < 0; ++c)
        for (int r = 0; r < kEventRows; ++r)
            if (events.At(r, c) == 10) bossColumn = c;
    ASSERT_GT(bossColumn, 0);

    const TileGrid tiles = ParseTileMap(read("gfx/stage3/map.tm2"));
    for (const auto& problem : LintTileMap(tiles, 320, 128)) ADD_FAILURE() << "gfx/stage3/map.tm2: " << problem;
    EXPECT_EQ(tiles.rows, 15);
    EXPECT_GT(tiles.columns - 21, 0.6 * bossColumn + 175);
    int inked = 0;
    for (int c = 0; c < tiles.columns; ++c)
        for (int r = 0; r < tiles.rows; ++r) {
            if (tiles.At(r, c).sheetX == -1) continue;
            ++inked;
            EXPECT_LT(c, tiles.columns - 21) << "a tile among the last 21 columns, row " << r;
        }
    EXPECT_GT(inked, 0);
}
