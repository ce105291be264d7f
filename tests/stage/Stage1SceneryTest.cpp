// Stage 1's scenery: the road pieces and the bridge they open, the bridge spans, the tower stack
// and its clock tower, the scroll phases of events 51 and 52, and the far layers.
#include "enemy/EventMap.hpp"
#include "lib/Pictures.hpp"
#include "stage/stage1/Bridge.hpp"
#include "stage/stage1/ClockTower.hpp"
#include "stage/stage1/Road.hpp"
#include "stage/stage1/Tower.hpp"
#include "tests/stage/Stage1Fixture.hpp"

#include <algorithm>

using namespace stage1test;

namespace {

// Checks stage 1's scenery by building a real stage, setting speeds, phases and positions by hand,
// and comparing the world's pieces and the recorded draw strips with worked-out numbers. The
// stage's background step sets the speeds, and the pieces then move by them and add their own
// successors, so the tests step both in that order. The event map is not stepped with the scenery:
// it stays alive, which keeps the city and houses moving, and its events are fired by hand through
// OnEvent.
class Stage1SceneryTest : public Stage1Fixture {
protected:
    // One frame of the stage's scenery alone: its background step, then each piece.
    void StepScenery(Stage1Screen& stage) {
        stage.UpdateBackground();
        // The pieces are gathered before one is updated because an update can add a successor to
        // the world's objects, which would upset a loop running over them. A piece born in this
        // frame therefore takes its first step in the next one.
        std::vector<ObjectBase*> pieces;
        for (const auto& object : app->world->objects) {
            ObjectBase* o = object.get();
            if (!o->dead && (dynamic_cast<Road*>(o) || dynamic_cast<Bridge*>(o) || dynamic_cast<Tower*>(o) ||
                             dynamic_cast<ClockTower*>(o)))
                pieces.push_back(o);
        }
        for (ObjectBase* piece : pieces) piece->Update();
    }
    // Frames of scenery from event 52 until the climb has stopped; -1 past `limit`.
    int FramesOfTheClimb(Stage1Screen& stage, int limit = 10000) {
        // Event 51 leaves the stage at -6, so the climb is timed from the speed it has in play.
        stage.scrollSpeed = -6.0f;
        stage.OnEvent(52, 0);
        for (int frame = 1; frame <= limit; ++frame) {
            StepScenery(stage);
            // Phase 53 alone is not the end: it begins while both speeds are still running and
            // stays after they stop, so the two zeros are needed as well. Frames count from 1, the
            // first step after the event.
            if (stage.phase == 53 && stage.riseSpeed == 0.0f && stage.scrollSpeed == 0.0f) return frame;
        }
        return -1;
    }
};

TEST_F(Stage1SceneryTest, TheConstructorLaysTwoRoadsAndStartsTheMusic) {
    Stage1Screen& stage = BuildStage();
    const std::vector<Road*> roads = InWorld<Road>();
    ASSERT_EQ(roads.size(), 2u);
    EXPECT_FLOAT_EQ(roads[0]->x, 0.0f);
    EXPECT_EQ(roads[0]->index, 0);
    EXPECT_FLOAT_EQ(roads[1]->x, 641.0f);
    EXPECT_EQ(roads[1]->index, 1);
    EXPECT_FLOAT_EQ(stage.scenery.roadLine, 440.0f);
    EXPECT_EQ(roads[0]->priority, 1500);
    EXPECT_EQ(roads[0]->updateLevel, 255);

    EXPECT_TRUE(stage.lampLight.mip);
    EXPECT_FALSE(stage.road.mip);
    // The glow turns about its middle while the clock tower hangs from its top left corner, so a
    // clock tower's y is its top edge.
    EXPECT_EQ(stage.lampLight.centerX, 64);
    EXPECT_EQ(stage.clockTower.centerX, 0);
    EXPECT_EQ(stage.clockTower.rect.bottom, 412);

    ASSERT_GE(music->calls.size(), 2u);
    EXPECT_EQ(music->calls[0], "OpenWithLoop bgm/stage1a.ogg bgm/stage1b.ogg");
    EXPECT_EQ(music->calls.back(), "Play");
}

// The pieces find their pictures by key at each draw: every key a piece draws is one the stage
// registered, and it is gone with the stage, so a piece drawn after it draws nothing.
TEST_F(Stage1SceneryTest, EveryKeyAPieceDrawsIsRegisteredWhileItsStageLivesAndOnlyThen) {
    Stage1Screen& stage = BuildStage();
    Road road(&stage, 10.0f, 440.0f, 0);
    Bridge bridge(&stage, 20.0f, 283.0f);
    Tower tower(&stage, 330.0f, 44.0f, 1);
    ClockTower clock(&stage, 330.0f, 10.0f);
    // The order of the keys matters, since strip i is compared with key i; the lamp's light comes
    // after the lamp it lies on.
    const struct {
        ViewObject* piece;
        std::vector<std::string> keys;  // in the order it draws them
    } cases[] = {{&road, {"Road", "Tree", "Lamp", "LampLight"}},
                 {&bridge, {"Bridge", "Lamp", "LampLight"}},
                 {&tower, {"Tower"}},
                 {&clock, {"ClockTower"}}};
    for (const auto& c : cases) {
        device->strips.clear();
        c.piece->Draw();
        ASSERT_EQ(device->strips.size(), c.keys.size());
        for (size_t i = 0; i < c.keys.size(); ++i) {
            const Image* picture = FindPicture(c.keys[i].c_str());
            ASSERT_NE(picture, nullptr) << c.keys[i];
            EXPECT_EQ(device->strips[i].texture, picture->Texture()) << c.keys[i];
        }
        // A piece's first picture is cornered at its position, half a pixel up and left: the
        // bridge at (20, 283) starts at (19.5, 282.5).
        EXPECT_FLOAT_EQ(device->strips[0].vertices[0].x, c.piece->x - 0.5f);
        EXPECT_FLOAT_EQ(device->strips[0].vertices[0].y, c.piece->y - 0.5f);
    }

    // The pieces are locals and not objects of the world, so they outlive the stage and can still
    // be drawn once its pictures are gone.
    app->screen.reset();
    for (const auto& c : cases) {
        for (const std::string& key : c.keys) EXPECT_EQ(FindPicture(key.c_str()), nullptr) << key;
        device->strips.clear();
        c.piece->Draw();
        EXPECT_TRUE(device->strips.empty());
    }
}

TEST_F(Stage1SceneryTest, TheLampsGlowAndTheFarLayersDrawFromTheirCorners) {
    Stage1Screen& stage = BuildStage();
    Road road(&stage, 10.0f, 440.0f, 0);
    // The lamp's glow: centred 65 px right of the piece and 125 px up, additive at 0.4.
    device->strips.clear();
    road.Draw();
    // The light is the road's last picture, so it is the last strip. Its corner comes to (10.5,
    // 250.5), and an opacity of 0.4 is 102 of 255 in the colour's top byte.
    const platform::RecordedStrip& glow = device->strips.back();
    EXPECT_FLOAT_EQ(glow.vertices[0].x, 10.0f + 65.0f - 64.0f - 0.5f);
    EXPECT_FLOAT_EQ(glow.vertices[0].y, 440.0f - 125.0f - 64.0f - 0.5f);
    EXPECT_EQ(glow.destination, platform::BlendFactor::One);
    EXPECT_EQ(glow.vertices[0].color >> 24, 102u);

    // Behind the world: the sky, the city and the houses from their corners.
    device->strips.clear();
    stage.DrawBackground();
    ASSERT_EQ(device->strips.size(), 3u);
    // These are a fresh stage's offsets; the houses start 140 px left of the screen. The layers
    // are listed from back to front, the order of the strips.
    const float corners[][2] = {{0.0f, 0.0f}, {0.0f, 330.0f}, {-140.0f, 141.0f}};
    const Image* layers[] = {&stage.background, &stage.city, &stage.houses};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(device->strips[i].texture, layers[i]->Texture());
        EXPECT_FLOAT_EQ(device->strips[i].vertices[0].x, corners[i][0] - 0.5f);
        EXPECT_FLOAT_EQ(device->strips[i].vertices[0].y, corners[i][1] - 0.5f);
    }
}

TEST_F(Stage1SceneryTest, ARoadPieceLeapfrogsTwoOnUntilIndexSixOpensTheBridge) {
    Stage1Screen& stage = BuildStage();
    // The constructor's two roads would otherwise be counted with the successors below.
    for (Road* r : InWorld<Road>()) r->Kill();
    struct Case {
        int index;
        int roads, bridges;
    } cases[] = {{0, 1, 0}, {5, 1, 0}, {6, 0, 3}, {7, 0, 0}};
    // One step at the fresh stage's speed of 1 px takes the piece to -641.5, past its own width of
    // 641. Its successor stands two widths on, at -641.5 + 1282 = 640.5. Index 6 puts the first of
    // three spans at that same place, the others 557 px apart, and index 7 ends its line with
    // nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        auto piece = app->world->AddShared(new Road(&stage, -640.5f, 440.0f, c.index));
        piece->Update();
        EXPECT_FLOAT_EQ(piece->x, -641.5f);
        EXPECT_TRUE(piece->dead);
        const std::vector<Road*> roads = InWorld<Road>();
        ASSERT_EQ(static_cast<int>(roads.size()), c.roads);
        if (c.roads) {
            EXPECT_FLOAT_EQ(roads[0]->x, 640.5f);
            EXPECT_EQ(roads[0]->index, c.index + 2);
        }
        const std::vector<Bridge*> bridges = InWorld<Bridge>();
        ASSERT_EQ(static_cast<int>(bridges.size()), c.bridges);
        const float spans[] = {640.5f, 1197.5f, 1754.5f};
        for (size_t i = 0; i < bridges.size(); ++i) EXPECT_FLOAT_EQ(bridges[i]->x, spans[i]);
        // Each case must start with no roads or spans, or its counts would include the last one's.
        for (Road* r : roads) r->Kill();
        for (Bridge* b : bridges) b->Kill();
    }
}

TEST_F(Stage1SceneryTest, TheTwoRoadsRunEightPiecesAndOneBridge) {
    Stage1Screen& stage = BuildStage();
    // Eight pieces of 641 px make 5128 px, gone in about 733 frames at 7 px a frame, so 1000
    // frames leave room to spare. One line runs 0, 2, 4, 6 and the other 1, 3, 5, 7.
    stage.scrollSpeed = -7.0f;
    std::vector<int> seen;
    for (int frame = 0; frame < 1000; ++frame) {
        // Indexes are noted before the step, while a piece about to leave is still in the world.
        for (Road* r : InWorld<Road>())
            if (std::find(seen.begin(), seen.end(), r->index) == seen.end()) seen.push_back(r->index);
        StepScenery(stage);
    }
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_TRUE(InWorld<Road>().empty());
    EXPECT_EQ(InWorld<Bridge>().size(), 3u);
}

TEST_F(Stage1SceneryTest, BridgesRiseByATenthSinkByTwoTenthsDieAt650AndLeapfrog) {
    Stage1Screen& stage = BuildStage();
    // With no scroll the span keeps its x, so only the height changes and no successor appears.
    stage.scrollSpeed = 0.0f;
    stage.scenery.roadLine = 283.0f;
    auto span = app->world->AddShared(new Bridge(&stage, 100.0f, 440.0f));
    span->Update();
    EXPECT_FLOAT_EQ(span->y, 440.0f - 0.1f);
    // The 157 px up to the line take about 1570 steps of 0.1. The exact comparison after them
    // needs the span to settle on the line itself, not near it.
    for (int i = 0; i < 2000; ++i) span->Update();
    EXPECT_EQ(span->y, 283.0f);

    stage.scenery.roadLine = 650.0f;
    span->Update();
    // Sinking the 367 px to 650 takes about 1835 steps of 0.2. The bound of 700 ends the loop if a
    // span passes the line without dying.
    EXPECT_FLOAT_EQ(span->y, 283.2f);
    while (!span->dead && span->y < 700.0f) span->Update();
    EXPECT_TRUE(span->dead);
    EXPECT_EQ(span->y, 650.0f);
    EXPECT_EQ(InWorld<Bridge>().size(), 0u);  // no span after a sunk one

    stage.scenery.roadLine = 283.0f;
    stage.scrollSpeed = -1.0f;
    auto last = app->world->AddShared(new Bridge(&stage, -556.5f, 283.0f));
    last->Update();
    EXPECT_TRUE(last->dead);
    const std::vector<Bridge*> next = InWorld<Bridge>();
    ASSERT_EQ(next.size(), 1u);
    // Three spans of 557 px make 1671, so the successor joins the end of the row at 1113.5.
    EXPECT_FLOAT_EQ(next[0]->x, -557.5f + 1671.0f);
    EXPECT_FLOAT_EQ(next[0]->y, 283.0f);
}

TEST_F(Stage1SceneryTest, TheStackHasTenPiecesAndTheSeventhBringsTheClockTower) {
    Stage1Screen& stage = BuildStage();
    stage.OnEvent(52, 0);
    std::vector<Tower*> first = InWorld<Tower>();
    ASSERT_EQ(first.size(), 4u);
    const float heights[] = {262.0f, 44.0f, -174.0f, -392.0f};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(first[i]->x, 990.0f);
        EXPECT_FLOAT_EQ(first[i]->y, heights[i]);
        EXPECT_EQ(first[i]->index, static_cast<int>(i));
        EXPECT_EQ(first[i]->priority, 1600);
    }
    // Phase 0 takes the stage out of event 52, so the speeds set here hold: the towers keep their
    // x of 990 and sink 5 × 0.2 = 1 px a frame.
    stage.phase = 0;
    stage.scrollSpeed = 0.0f;
    stage.riseSpeed = 5.0f;
    std::vector<int> indexes;
    float clockFrom = 0.0f;
    for (int frame = 0; frame < 3000 && InWorld<ClockTower>().empty(); ++frame) {
        for (Tower* t : InWorld<Tower>()) {
            if (std::find(indexes.begin(), indexes.end(), t->index) == indexes.end()) indexes.push_back(t->index);
            // Noted before the step because piece 6 may be gone after it; the value kept is that
            // of the frame in which the clock tower appears.
            if (t->index == 6) clockFrom = t->y + 5.0f * 0.2f;  // where this frame's step takes it
        }
        StepScenery(stage);
    }
    ASSERT_EQ(InWorld<ClockTower>().size(), 1u);
    // The pieces stand 218 px apart, so 654 px is three places above piece 6, where piece 9
    // belongs. The clock tower goes 410 px higher still, 2 px less than its picture's bottom edge
    // of 412.
    EXPECT_FLOAT_EQ(InWorld<ClockTower>()[0]->y, clockFrom - 654.0f - 410.0f);
    EXPECT_FLOAT_EQ(InWorld<ClockTower>()[0]->x, 990.0f);
    for (int frame = 0; frame < 3000; ++frame) {
        for (Tower* t : InWorld<Tower>())
            if (std::find(indexes.begin(), indexes.end(), t->index) == indexes.end()) indexes.push_back(t->index);
        StepScenery(stage);
    }
    std::sort(indexes.begin(), indexes.end());
    EXPECT_EQ(indexes, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_TRUE(InWorld<Tower>().empty());
    EXPECT_EQ(InWorld<ClockTower>().size(), 1u);
}

TEST_F(Stage1SceneryTest, FiftyOneRampsToExactlyMinusSixAndFiftyTwoTurnsToTheClimb) {
    Stage1Screen& stage = BuildStage();
    stage.OnEvent(51, 0);
    EXPECT_EQ(stage.phase, 51);
    EXPECT_FLOAT_EQ(stage.scenery.roadLine, 283.0f);
    // This stops one step short, at 499, to show that the phase holds until the 500th. The speed
    // is then compared exactly, so a sum of small steps that ended just beside -6 would fail.
    for (int frame = 1; frame < 500; ++frame) stage.UpdateBackground();
    EXPECT_EQ(stage.phase, 51);
    stage.UpdateBackground();
    EXPECT_EQ(stage.phase, 0);
    EXPECT_EQ(stage.scrollSpeed, -6.0f);

    stage.OnEvent(52, 0);
    for (int frame = 1; frame < 500; ++frame) stage.UpdateBackground();
    // The rise is already at its full 3 while the scroll is still slowing; phase 52 ends when the
    // scroll reaches -1.
    EXPECT_EQ(stage.riseSpeed, 3.0f);
    EXPECT_EQ(stage.phase, 52);
    stage.UpdateBackground();
    EXPECT_EQ(stage.phase, 53);
    EXPECT_EQ(stage.scrollSpeed, -1.0f);
}

TEST_F(Stage1SceneryTest, TheScrollStopsAtTowerX330AndTheClimbAtClockTowerY10) {
    Stage1Screen& stage = BuildStage();
    stage.phase = 53;
    stage.scrollSpeed = -1.0f;
    stage.riseSpeed = 3.0f;
    // Both positions start half a pixel short of their limits. Each limit is inclusive and stops
    // its own speed alone: the tower's x ends the scroll while the climb goes on.
    stage.scenery.towerX = 330.5f;
    stage.scenery.clockTowerY = 9.5f;
    stage.UpdateBackground();
    EXPECT_EQ(stage.scrollSpeed, -1.0f);
    EXPECT_EQ(stage.riseSpeed, 3.0f);
    stage.scenery.towerX = 330.0f;
    stage.UpdateBackground();
    EXPECT_EQ(stage.scrollSpeed, 0.0f);
    EXPECT_EQ(stage.riseSpeed, 3.0f);
    stage.scenery.clockTowerY = 10.0f;
    stage.UpdateBackground();
    EXPECT_EQ(stage.riseSpeed, 0.0f);
    EXPECT_EQ(stage.phase, 53);
}

TEST_F(Stage1SceneryTest, TheCityAndHousesMoveOnlyWhileTheMapRuns) {
    Stage1Screen& stage = BuildStage();
    stage.scrollSpeed = -6.0f;
    stage.UpdateBackground();
    // The city moves at a 64th of the scroll, here -0.09375 px, and the houses at 0.09 of it, to
    // -140.54.
    EXPECT_FLOAT_EQ(stage.cityX, -6.0f * 0.015625f);
    EXPECT_FLOAT_EQ(stage.houseX, -140.0f - 6.0f * 0.09f);
    // Kill only marks the map. The stage's weak pointer expires once the world's update lets go of
    // it, and that is what the background step is tested against.
    stage.eventMap.lock()->Kill();
    app->world->UpdateUpTo(0);  // drops the killed map
    ASSERT_TRUE(stage.eventMap.expired());
    const float city = stage.cityX, houses = stage.houseX;
    stage.UpdateBackground();
    EXPECT_EQ(stage.cityX, city);
    EXPECT_EQ(stage.houseX, houses);
}

TEST_F(Stage1SceneryTest, ASecondStageOneInTheSameRunClimbsOnTheSameFrames) {
    const int first = FramesOfTheClimb(BuildStage());
    ASSERT_GT(first, 3000);
    // The first climb leaves the clock tower's height at its stopping value. Were that carried
    // into the second stage, its climb would stop too early and the frame counts would differ.
    EXPECT_GE(static_cast<Stage1Screen&>(*app->screen).scenery.clockTowerY, 10.0f);
    const int second = FramesOfTheClimb(BuildStage());
    EXPECT_EQ(second, first);
}

// The map's schedule against the scenery: the witch once the bridge stands, and the Doll only
// after the climb from event 52 (run in single precision from -6 px a frame) has stopped.
TEST_F(Stage1SceneryTest, TheMapGivesTheBridgeAndTheClimbTheirTime) {
    EventMap map(nullptr);
    ASSERT_TRUE(map.Load("map/01_0.tm2"));
    EXPECT_EQ(map.rows, 15);
    EXPECT_GE(map.columns, 450);
    EXPECT_LE(map.columns, 550);
    // Gives the first column from the left that holds the code, or -1, which the checks below
    // catch.
    auto columnOf = [&](int code) {
        for (int c = 0; c < map.columns; ++c)
            for (int r = 0; r < 15; ++r)
                if (map.Code(r, c) == code) return c;
        return -1;
    };
    const int c51 = columnOf(51), c30 = columnOf(30), c52 = columnOf(52), c10 = columnOf(10);
    ASSERT_GT(c51, 0);
    ASSERT_GT(c30, c51);
    ASSERT_GT(c52, c30);
    ASSERT_GT(c10, c52);
    EXPECT_LE(map.columns - c10, 10);
    // A column every 32 px of the map's 5/3 px a frame.
    auto frames = [](int columns) { return static_cast<float>(columns) * 19.2f; };

    Stage1Screen& stage = BuildStage();
    // Runs the opening road for as long as the map takes to reach event 51, so the spans start
    // from where the roads would really be.
    for (int frame = 1; static_cast<float>(frame) < frames(c51); ++frame) StepScenery(stage);
    stage.OnEvent(51, 0);
    int bridgeStands = -1;
    for (int frame = 1; frame < 20000 && bridgeStands < 0; ++frame) {
        StepScenery(stage);
        for (Bridge* b : InWorld<Bridge>())
            if (b->y == 283.0f) bridgeStands = frame;
    }
    ASSERT_GT(bridgeStands, 0);
    EXPECT_LT(frames(c51) + static_cast<float>(bridgeStands), frames(c30));

    // A new stage is timed from event 52 alone, so it is compared with the gap between the two
    // columns: a climb of 3000 frames would need at least 157 columns at 19.2 frames each.
    const int climb = FramesOfTheClimb(BuildStage());
    ASSERT_GT(climb, 0);
    EXPECT_LT(static_cast<float>(climb), frames(c10 - c52));
}

}  // namespace
