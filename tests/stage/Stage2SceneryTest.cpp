// Stage 2's meadow: the ten layers' speeds and wraps, the trees' private random source, the stop
// with the map, and one frame of drawing on the recording device.
#include "enemy/EventMap.hpp"
#include "object/NivoraObjectManager.hpp"
#include "stage/stage2/Drako.hpp"
#include "tests/stage/Stage2Fixture.hpp"
#include "tools/assetgen/MapFormats.hpp"

#include <fstream>
#include <vector>

using namespace stage2test;

namespace {

class Stage2SceneryTest : public Stage2Fixture {
protected:
    // The meadow's offsets after each of `frames` scenery steps.
    static std::vector<Offsets> Steps(Stage2Screen& stage, int frames) {
        std::vector<Offsets> seen;
        for (int i = 0; i < frames; ++i) {
            stage.UpdateBackground();
            seen.push_back(OffsetsOf(stage));
        }
        return seen;
    }
};

TEST_F(Stage2SceneryTest, TheConstructorOpensTheMeadowsMusicParksDrakoAndCornersTheFixedLayers) {
    Stage2Screen& stage = BuildStage2();
    EXPECT_EQ(music->calls, (std::vector<std::string>{"OpenWithLoop bgm/stage2a.ogg bgm/stage2b.ogg", "Play"}));
    EXPECT_NE(dynamic_cast<Drako*>(stage.parkedBoss.get()), nullptr);
    ASSERT_FALSE(stage.eventMap.expired());
    EXPECT_EQ(stage.eventMap.lock()->columns, 300);
    EXPECT_EQ(stage.stage, 2);
    EXPECT_EQ(OffsetsOf(stage), (Offsets{0, 0, 0, 0, 0, 256, 640, 512, 0, 0}));
    for (const Image* corner : {&stage.sky, &stage.mountains, &stage.embankment1, &stage.embankment2}) {
        EXPECT_EQ(corner->centerX, 0);
        EXPECT_EQ(corner->centerY, 0);
        EXPECT_FALSE(corner->mip);
    }
    EXPECT_EQ(stage.embankment1.rect.right, 1226);
    EXPECT_EQ(stage.embankment2.rect.bottom, 36);
}

// Boost's twister through its own 0..65535 mapping: the first draws from seed 15, and the trees'
// first returns, which take the first two (55628 mod 512 = 332, 53318 mod 512 = 70).
TEST_F(Stage2SceneryTest, TheTreesComeBackWhereTheSeededTwisterPutsThemInEveryStageTwo) {
    SceneryRandom golden = MakeSceneryRandom(15);
    for (const int expected : {55628, 53318, 11724, 38755}) EXPECT_EQ(golden(), expected);

    for (int play = 0; play < 2; ++play) {
        SCOPED_TRACE(play);
        Stage2Screen& stage = BuildStage2();
        const std::vector<Offsets> seen = Steps(stage, 768);
        EXPECT_EQ(seen[382][5], -127.0f);
        EXPECT_EQ(seen[383][5], 1100.0f);  // frame 384
        EXPECT_EQ(seen[766][6], -127.0f);
        EXPECT_EQ(seen[767][6], 838.0f);   // frame 768
        EXPECT_EQ(stage.treeRandom(), 11724);
    }
}

TEST_F(Stage2SceneryTest, EachLayerSlidesAtItsSpeedAndWrapsOnTheDecreasedValue) {
    Stage2Screen& stage = BuildStage2();
    const std::vector<Offsets> seen = Steps(stage, 4098);
    // After 1000 frames, in the update order.
    EXPECT_EQ(seen[999], (Offsets{-16.6599464f, -62.5f, -249.897034f, -499.794067f, -916.307129f, 484.0f, 606.0f,
                                  -488.0f, -313.998535f, -92.0038452f}));
    // Each side of each layer's first wrap: the value left before it and the one after it.
    const struct {
        const char* layer;
        int index;
        int frame;
        float before, after;
    } wraps[] = {
        {"band A", 2, 4098, -1023.8006f, -0.0505371094f},
        {"band B", 3, 2049, -1023.60144f, -0.101196289f},
        {"band C", 4, 1118, -1023.51666f, -0.432983398f},
        {"band D", 7, 1024, -511.0f, 512.0f},
        {"embankment 1", 8, 652, -585.899597f, -0.799621582f},
        {"embankment 2", 9, 459, -503.801941f, -0.901947021f},
    };
    for (const auto& w : wraps) {
        SCOPED_TRACE(w.layer);
        EXPECT_EQ(seen[w.frame - 2][w.index], w.before);
        EXPECT_EQ(seen[w.frame - 1][w.index], w.after);
    }
    // The sky and the mountains never wrap.
    EXPECT_EQ(seen[4097][1], -256.125f);
}

TEST_F(Stage2SceneryTest, WithTheMapGoneTheMeadowStandsAndTheTwisterIsNotDrawn) {
    Stage2Screen& stage = BuildStage2();
    Steps(stage, 100);
    stage.eventMap.lock()->Kill();
    app->world->UpdateUpTo(255);  // the pass that drops the dead map
    ASSERT_TRUE(stage.eventMap.expired());
    const Offsets stopped = OffsetsOf(stage);
    const SceneryRandom before = stage.treeRandom;
    for (const Offsets& o : Steps(stage, 2000)) ASSERT_EQ(o, stopped);
    EXPECT_TRUE(stage.treeRandom.engine() == before.engine());
}

TEST_F(Stage2SceneryTest, TheBossEventLeavesTheMeadowAsItWas) {
    const std::vector<Offsets> plain = Steps(BuildStage2(), 1200);
    Stage2Screen& stage = BuildStage2();
    std::vector<Offsets> withBoss = Steps(stage, 300);
    stage.OnEvent(10, 0);
    for (const Offsets& o : Steps(stage, 900)) withBoss.push_back(o);
    EXPECT_EQ(withBoss, plain);
}

// The map's length decides where the mountains stop: the meadow takes one step more than the
// map's updates, so 320 columns leave them short of the right edge and 319 do not.
TEST_F(Stage2SceneryTest, TheMountainsStopAtTheRightEdgeOnlyWithAtMost319Columns) {
    const struct {
        int columns;
        float rightEdge;
    } cases[] = {{319, 641.125f}, {320, 639.875f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.columns);
        const std::string file = dir.File("long.tm2");
        std::ofstream(file, std::ios::binary) << assetgen::WriteEventMap(assetgen::EventGrid(c.columns), "long");
        Stage2Screen& stage = BuildStage2();
        stage.eventMap.lock()->Kill();
        stage.LoadEventMap(file.c_str());
        ASSERT_EQ(stage.eventMap.lock()->columns, c.columns);
        for (int frame = 0; frame < 7000 && !stage.eventMap.expired(); ++frame) app->world->UpdateUpTo(255);
        EXPECT_EQ(stage.mountainsX + 1024.0f, c.rightEdge);
    }
}

TEST_F(Stage2SceneryTest, OneFrameDrawsTheTenLayersInTableOrderWithBandDTwice) {
    Stage2Screen& stage = BuildStage2();
    Steps(stage, 700);
    const Offsets o = OffsetsOf(stage);
    device->strips.clear();
    stage.DrawBackground();
    const struct {
        const Image* image;
        float x, y;           // where the layer is drawn
        int left, top, right, bottom;
        int centerX, centerY;
    } layers[] = {
        {&stage.sky, o[0], 0, 0, 0, 1024, 150, 0, 0},
        {&stage.mountains, o[1], 100, 0, 0, 1024, 256, 0, 0},
        {&stage.sheet, o[2], 180, 0, 350, 1664, 649, 0, 0},
        {&stage.sheet, o[3], 132, 0, 0, 1664, 348, 0, 0},
        {&stage.sheet, o[4], 0, 0, 770, 1664, 890, 0, 0},
        {&stage.embankment1, o[8], 435, 0, 0, 1226, 45, 0, 0},
        {&stage.tree, o[5], 240, 0, 0, 112, 480, 56, 240},
        {&stage.tree, o[6], 240, 135, 0, 307, 480, 86, 240},
        {&stage.sheet, o[7], 60, 0, 650, 1024, 770, 512, 60},
        {&stage.sheet, o[7] + 1024.0f, 60, 0, 650, 1024, 770, 512, 60},
        {&stage.embankment2, o[9], 444, 0, 0, 1144, 36, 0, 0},
    };
    ASSERT_EQ(device->strips.size(), std::size(layers));
    for (std::size_t i = 0; i < std::size(layers); ++i) {
        SCOPED_TRACE(i);
        const auto& l = layers[i];
        const platform::RecordedStrip& strip = device->strips[i];
        EXPECT_EQ(strip.texture, l.image->Texture());
        // The quad's corner: the drawing point less the centre, half a pixel up and left.
        EXPECT_FLOAT_EQ(strip.vertices[0].x, l.x - static_cast<float>(l.centerX) - 0.5f);
        EXPECT_FLOAT_EQ(strip.vertices[0].y, l.y - static_cast<float>(l.centerY) - 0.5f);
        EXPECT_FLOAT_EQ(strip.vertices[3].x - strip.vertices[0].x, static_cast<float>(l.right - l.left));
        EXPECT_FLOAT_EQ(strip.vertices[3].y - strip.vertices[0].y, static_cast<float>(l.bottom - l.top));
        EXPECT_FLOAT_EQ(strip.vertices[0].u * static_cast<float>(l.image->Info().width), static_cast<float>(l.left));
        EXPECT_FLOAT_EQ(strip.vertices[0].v * static_cast<float>(l.image->Info().height), static_cast<float>(l.top));
        EXPECT_EQ(strip.vertices[0].color >> 24, 255u);
    }
    EXPECT_EQ(stage.sheet.centerX, 512);
    EXPECT_EQ(stage.tree.scaleX, 1.0f);
}

}  // namespace
