// Stage 3's scenery: the random draws its clouds and splashes take, which field objects splash at
// the water line and how often, what a time stop freezes, the scroll ramp of the boss event, and
// what the Effect setting leaves out.
#include "enemy/EventMap.hpp"
#include "enemy/ViewMap.hpp"
#include "stage/SceneryScroll.hpp"
#include "stage/stage3/EffectKumo3.hpp"
#include "stage/stage3/Water.hpp"
#include "tests/stage/Stage3Fixture.hpp"

#include <boost/make_shared.hpp>

#include <algorithm>

using namespace stage3test;

namespace {

// Drives a real stage 3 screen and reads back the world list, the random state, the music calls
// and the recorded strips to pin its scenery. Some tests call one method by hand, such as
// StreamCloud, MakeSplashes or UpdateBackground, so that nothing else moves between two readings,
// while the time stop test runs whole frames through Step. Draw counts are distances between two
// states of the shared GameRandom, so a draw added or dropped between the readings fails the test.
// The lookups return raw pointers in list order, and front and back rely on that order to pick the
// oldest and newest object.
class Stage3SceneryTest : public Stage3Fixture {
protected:
    // A field object of a given box for the splash walk.
    static boost::shared_ptr<ViewObject> Dipping(float y, int height, int width = 16) {
        auto object = boost::make_shared<ViewObject>();
        object->x = 200.0f;
        object->y = y;
        object->width = width;
        object->height = height;
        // The offset moves the expected spray to x 200 + 5 = 205, and the priority of 700 below
        // makes it 699, one less than the object that splashed.
        object->centerOffsetX = 5;
        object->priority = 700;
        return object;
    }
};

// The constructor: what it builds, and its clouds' draws at every Effect setting (the heroine and
// the banner draw the same with or without the stage's scenery).
TEST_F(Stage3SceneryTest, TheConstructorBuildsTheLakeAndItsEightyCloudsTakeNineHundredSixtyDraws) {
    // The period is a countdown's reload value, not the interval itself: 10, 5 and 3 here give a
    // walk every 11, 6 and 4 frames in the period test below.
    const struct {
        int effect;
        int mirrors;
        int sprayPeriod;
    } cases[] = {{0, 0, 10}, {1, 1, 5}, {2, 1, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.effect);
        SetEffect(c.effect);
        // The plain stage screen gives the random state without any scenery. BuildStage then
        // starts over from the same seed, so the distance between the two end states is the
        // scenery's share alone: 960 draws for 80 clouds, or 12 each, one more than a streamed
        // cloud takes.
        Open<StageScreen>(3);
        const std::uint32_t plain = GameRandom::State();
        Stage3Screen& stage = BuildStage();
        EXPECT_EQ(DrawsBetween(plain, GameRandom::State()), 960);

        EXPECT_EQ(Linked<EffectKumo3>().size(), 80u);
        EXPECT_EQ(Linked<WaterMirrorSprite>().size(), static_cast<std::size_t>(c.mirrors));
        EXPECT_EQ(Linked<WaterSurface>().size(), 1u);
        EXPECT_EQ(stage.sprayPeriod, c.sprayPeriod);
        ASSERT_NE(stage.viewMap, nullptr);
        EXPECT_EQ(Linked<ViewMap>().front(), stage.viewMap);
        EXPECT_EQ(stage.viewMap->speed, 1.0f);
        EXPECT_FALSE(stage.eventMap.expired());
        EXPECT_NE(dynamic_cast<Serpent*>(stage.parkedBoss.get()), nullptr);
        // These globals point at members of the screen itself, so they must be compared by address
        // and must follow each newly built stage round the loop.
        EXPECT_EQ(sprayImage, &stage.spray);
        EXPECT_EQ(cloudImage, &stage.cloud);
        EXPECT_TRUE(stage.cloud.mip);
        EXPECT_EQ(app->graphics->FindImage("SerpentBody"), &stage.serpentBody);
        EXPECT_EQ(app->graphics->FindImage("SerpentFin"), &stage.serpentFin);
        ASSERT_GE(music->calls.size(), 2u);
        EXPECT_EQ(music->calls.front(), "OpenWithLoop bgm/stage3a.ogg bgm/stage3b.ogg");
        EXPECT_EQ(music->calls.back(), "Play");
    }
    // The stage's pictures go with it, and so do the pointers to them.
    app->screen.reset();
    EXPECT_EQ(sprayImage, nullptr);
    EXPECT_EQ(cloudImage, nullptr);
    EXPECT_EQ(CurrentSerpent, nullptr);
}

// Depth is not stored where the test can read it, so it is recovered from y and the other values
// are checked against it. A cloud at y 90 has depth 50, enters at x 768 + 100 = 868 and drifts by
// -0.005 * 50 = -0.25 a frame. The tolerances absorb the rounding of that division.
TEST_F(Stage3SceneryTest, AStreamedCloudTakesElevenDrawsAndEntersBeyondTheRightEdgeByItsDepth) {
    Stage3Screen& stage = BuildStage();
    for (int i = 0; i < 20; ++i) {
        const std::uint32_t before = GameRandom::State();
        stage.StreamCloud();
        EXPECT_EQ(DrawsBetween(before, GameRandom::State()), 11);
        // The streamed cloud is appended to the world list, so the last one found is the one just
        // made.
        const EffectKumo3& cloud = *Linked<EffectKumo3>().back();
        const float depth = cloud.y / 1.8f;
        EXPECT_NEAR(cloud.x, 768.0f + 2.0f * depth, 0.01f);
        EXPECT_NEAR(cloud.drift, -0.005f * (100.0f - depth), 1e-5f);
        EXPECT_EQ(cloud.priority, 3000);
        // The mirror is the source upside down.
        EXPECT_EQ(cloud.mirror.top, cloud.source.bottom);
        EXPECT_EQ(cloud.mirror.bottom, cloud.source.top);
    }
}

// One walk over a world holding only the case's objects: the sprays it makes and the draws.
TEST_F(Stage3SceneryTest, TheSplashWalkTakesTheFieldObjectsOfTheTopListThatDipIntoTheWaterLine) {
    Stage3Screen& stage = BuildStage();
    // The dipping object sits one level down, inside a nested manager. The walk looks only at the
    // world's own entries, so it yields no spray.
    const auto shotList = [] {
        auto list = boost::make_shared<ObjectManager>();
        list->objects.push_back(Dipping(440.0f, 16));
        return boost::shared_ptr<ObjectBase>(list);
    };
    const auto deadButLinked = [] {
        auto object = Dipping(440.0f, 16);
        // Kill only marks the object; it stays linked until the list is next swept, and the walk
        // does not look at the mark.
        object->Kill();
        return boost::shared_ptr<ObjectBase>(object);
    };
    const auto plainObject = [] {
        // A spray is no field object, whatever its place.
        return boost::shared_ptr<ObjectBase>(boost::make_shared<Spray>(200.0f, 448.0f, 0.0f, 5));
    };
    // The line is at y 448 and both ends count: an object splashes when y <= 448 and y + height >=
    // 448. So 432 + 16 = 448 touches, 431 + 16 = 447 does not, and a top at 449 is already past.
    // The sizeless object meets both conditions yet must be skipped, since width plus height is
    // the divisor for the spray's growth.
    const struct {
        const char* what;
        boost::shared_ptr<ObjectBase> object;
        int sprays;
    } cases[] = {
        {"no size at the line", Dipping(448.0f, 0, 0), 0},
        {"touching from above", Dipping(447.0f, 1), 1},
        {"bottom on the line", Dipping(432.0f, 16), 1},
        {"one pixel short", Dipping(431.0f, 16), 0},
        {"below the line", Dipping(449.0f, 16), 0},
        {"a plain object", plainObject(), 0},
        {"inside a shot list", shotList(), 0},
        {"dead but linked", deadButLinked(), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        app->world->Clear();
        app->world->objects.push_back(c.object);
        // The size draw is the first of a spray's two, so it has to be peeked before the walk
        // consumes it.
        const int sizeDraw = PeekDraw();
        const std::uint32_t before = GameRandom::State();
        stage.MakeSplashes();
        EXPECT_EQ(DrawsBetween(before, GameRandom::State()), 2 * c.sprays);
        const std::vector<Spray*> sprays = Linked<Spray>();
        // The plain object is itself a Spray and stays in the list, so it is taken off the count
        // of those made.
        const std::size_t made = sprays.size() - (dynamic_cast<Spray*>(c.object.get()) ? 1 : 0);
        ASSERT_EQ(made, static_cast<std::size_t>(c.sprays));
        if (c.sprays == 0) continue;
        const Spray& spray = *sprays.back();
        const auto& dipping = static_cast<const ViewObject&>(*c.object);
        EXPECT_EQ(spray.x, 205.0f);
        EXPECT_EQ(spray.y, 447.0f);
        EXPECT_EQ(spray.priority, 699);
        // For a 16 by 16 object the draw is taken modulo 32, so growth runs from 0 to 31 * 0.0002
        // = 0.0062.
        EXPECT_EQ(spray.growth, static_cast<float>(sizeDraw % (dipping.width + dipping.height)) * 0.0002f);
    }
}

TEST_F(Stage3SceneryTest, TheWalkComesEveryElevenSixOrFourFramesAndASprayLivesEightyFourFrames) {
    for (const auto& [effect, period] : {std::pair{0, 11}, {1, 6}, {2, 4}}) {
        SCOPED_TRACE(effect);
        SetEffect(effect);
        Stage3Screen& stage = BuildStage();
        app->world->Clear();
        app->world->objects.push_back(Dipping(440.0f, 16));
        std::vector<int> walks;
        // Only the background is updated, not the world's objects, so the dipping object stays at
        // the line and no spray ages out. A larger count therefore marks a walk. With period 11
        // the walks fall on frames 11, 22 and 33.
        for (int frame = 1; frame <= 40; ++frame) {
            const std::size_t before = Linked<Spray>().size();
            stage.UpdateBackground();
            if (Linked<Spray>().size() > before) walks.push_back(frame);
        }
        std::vector<int> expected;
        for (int frame = period; frame <= 40; frame += period) expected.push_back(frame);
        EXPECT_EQ(walks, expected);
    }
    Spray spray(100.0f, 447.0f, 0.001f, 5);
    int frames = 0;
    // The limit of 200 ends the loop if the spray never dies. At 3 pixels a frame, 84 frames take
    // it from x 100 to -152.
    while (!spray.dead && frames < 200) {
        spray.Update();
        ++frames;
    }
    EXPECT_EQ(frames, 84);
    EXPECT_EQ(spray.x, 100.0f - 3.0f * 84);
    EXPECT_GT(spray.y, 447.0f);
}

// Through the stage's own frames: the time stop passes only level 127, so the heroine flies on
// while the water, the clouds, the sprays, the ramp and both maps stand.
TEST_F(Stage3SceneryTest, ATimeStopFreezesTheLakeWhileTheHeroineFlies) {
    Stage3Screen& stage = PlayingStage();
    // The boss event starts the ramp, so the speed is changing too and a stop that missed it would
    // show.
    stage.OnEvent(10, 0);
    app->world->objects.push_back(Dipping(440.0f, 16));
    // A spray lives 84 frames, so one made in these 30 frames would outlast the next 30 even
    // without a stop. A failed freeze then shows as a moved spray, not as an empty list in look.
    for (int i = 0; i < 30; ++i) Step();
    ASSERT_FALSE(Living<Spray>().empty()) << "nothing splashed to watch";
    struct Still {
        float speed, offset, cloudX, sprayX, mapX, eventScroll;
        int mapColumn;
        // The comparison is exact, floats included, because frozen values must not be written at
        // all.
        bool operator==(const Still&) const = default;
    };
    const auto look = [&] {
        return Still{stage.speed,
                     Living<WaterSurface>().front()->offset,
                     Living<EffectKumo3>().front()->x,
                     Living<Spray>().front()->x,
                     stage.viewMap->scrollX,
                     stage.eventMap.lock()->scroll,
                     stage.viewMap->column};
    };
    const Still before = look();
    const float heroineX = currentPlayer->x;
    stage.timeStopped = true;
    keys->Hold(platform::key::Right);
    for (int i = 0; i < 30; ++i) Step();
    EXPECT_TRUE(look() == before);
    EXPECT_GT(currentPlayer->x, heroineX);
    stage.timeStopped = false;
    // One frame is enough, as a change in a single field makes the two looks differ.
    Step();
    EXPECT_FALSE(look() == before);
}

TEST_F(Stage3SceneryTest, TheRampWaitsForTheBossEventAndReachesFifteenOnItsSevenHundredthFrame) {
    Stage3Screen& stage = PlayingStage();
    // A hundred frames without the event show that the ramp does not start with the stage.
    for (int i = 0; i < 100; ++i) stage.UpdateBackground();
    EXPECT_EQ(stage.speed, 1.0f);
    EXPECT_EQ(stage.viewMap->speed, 1.0f);
    EXPECT_EQ(sceneryScroll, 1.0f);

    music->calls.clear();
    stage.OnEvent(10, 0);
    ASSERT_NE(CurrentSerpent, nullptr);
    EXPECT_TRUE(app->world->enemies.Contains(CurrentSerpent));
    EXPECT_EQ(music->calls, (std::vector<std::string>{"Open bgm/boss1.ogg loop", "Play"}));
    int fullAt = 0;
    // From 1 to 15 in 700 frames is 0.02 a frame on average. The loop runs 100 frames further, and
    // the map and the shared scroll must equal the stage's speed on every one of them.
    for (int frame = 1; frame <= 800; ++frame) {
        stage.UpdateBackground();
        EXPECT_EQ(stage.viewMap->speed, stage.speed);
        EXPECT_EQ(sceneryScroll, stage.speed);
        if (!fullAt && stage.speed == 15.0f) fullAt = frame;
    }
    EXPECT_EQ(fullAt, 700);

    // A second boss event finds nothing parked and changes nothing.
    const std::size_t objects = app->world->objects.size();
    const std::size_t enemies = app->world->enemies.size();
    music->calls.clear();
    stage.OnEvent(10, 0);
    EXPECT_EQ(app->world->objects.size(), objects);
    EXPECT_EQ(app->world->enemies.size(), enemies);
    EXPECT_TRUE(music->calls.empty());

    // At its end the tile map stops, while the water runs on at full speed.
    ViewMap& map = *stage.viewMap;
    WaterSurface& water = *Living<WaterSurface>().front();
    // The map is put just before its last scrollable column, so a few updates at speed 15 finish
    // it without playing the whole stage.
    map.column = map.columns - ViewMap::kShownColumns - 1;
    for (int i = 0; i < 10; ++i) map.Update();
    ASSERT_TRUE(map.finished);
    const int column = map.column;
    const float offset = water.offset;
    map.Update();
    water.Update();
    EXPECT_EQ(map.column, column);
    EXPECT_EQ(map.scrollX, 0.0f);
    // The water moves an eighth of the scroll speed, here 15 * 0.125 = 1.875 for the single
    // update.
    EXPECT_EQ(water.offset, offset - 15.0f * 0.125f);
}

// What is drawn at Effect 0 and at Effect 1: the mirror band, the clouds' reflections and the
// mountains' reflection only with effects on.
TEST_F(Stage3SceneryTest, EffectZeroDrawsNoMirrorBandAndNoReflections) {
    // Copies is how often a reflected picture is drawn: once for itself and, with effects on, once
    // more for its reflection. Copies - 1 is then also the number of mirror bands, 0 or 1.
    for (const auto& [effect, copies] : {std::pair{0, 1}, {1, 2}}) {
        SCOPED_TRACE(effect);
        SetEffect(effect);
        Stage3Screen& stage = BuildStage();
        WaterSurface& water = *Living<WaterSurface>().front();
        const auto strips = [&](const Image& image) {
            // Strips are told apart by texture alone, so each count covers every strip drawn from
            // that picture, upright or mirrored.
            return std::count_if(device->strips.begin(), device->strips.end(),
                                 [&](const platform::RecordedStrip& s) { return s.texture == image.Texture(); });
        };
        // The device keeps recording across draws, so it is emptied to leave this one scene's
        // strips.
        device->strips.clear();
        app->graphics->BeginScene();
        stage.Draw();
        app->graphics->EndScene();
        EXPECT_EQ(strips(stage.cloud), copies * static_cast<long>(Living<EffectKumo3>().size()));
        EXPECT_EQ(strips(water.mountains), copies);
        EXPECT_EQ(strips(water.surface), 1);
        EXPECT_EQ(strips(stage.sky), 1);
        const auto mirrors = Linked<WaterMirrorSprite>();
        ASSERT_EQ(mirrors.size(), static_cast<std::size_t>(copies - 1));
        if (!mirrors.empty()) {
            EXPECT_EQ(strips(mirrors.front()->water), 1);
        }
    }
}

}  // namespace
