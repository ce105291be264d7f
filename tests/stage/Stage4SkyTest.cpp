// Stage 4's sky: the private source and the depth sampler pinned to Boost's numbers, the first
// sky and the cloud stream with their draws of GameRandom, the clouds and streaks themselves,
// the boss event and what the screen leaves behind.
#include "enemy/EventMap.hpp"
#include "stage/BossGauge.hpp"
#include "stage/SceneryScroll.hpp"
#include "tests/stage/Stage4Fixture.hpp"

#include <random>
#include <string>
#include <vector>

using namespace stage4test;

namespace {

// The sky's source and the depth sampler give Boost's own numbers; a library that maps the
// engines differently moves every cloud and, through the draw count, every later GameRandom draw.
TEST(Stage4SkyRandom, TheSourceAndTheDepthSamplerGiveBoostsNumbers) {
    SceneryRandom sky = MakeSceneryRandom(Stage4Screen::kScenerySeed);
    std::mt19937 reference(5489);
    std::vector<int> first;
    for (int i = 0; i < 1000; ++i) {
        const int draw = sky();
        if (i < 4) first.push_back(draw);
        ASSERT_EQ(static_cast<std::uint32_t>(draw), reference() >> 16) << "draw " << i;
    }
    EXPECT_EQ(first, (std::vector<int>{53393, 8878, 59361, 54723}));

    EXPECT_EQ(CloudDepthSample(8322, 300.0), 169.36022706240175);
    EXPECT_EQ(CloudDepth(8322, 300.0), 69.36022706240175);
    EXPECT_EQ(CloudDepthSample(8322, 100.0), 56.453409020800585);
}

class Stage4SkyTest : public Stage4Fixture {
protected:
    std::vector<EffectKumo*> Clouds() const {
        std::vector<EffectKumo*> found;
        for (const auto& object : app->world->objects)
            if (auto* cloud = dynamic_cast<EffectKumo*>(object.get()); cloud && !cloud->dead) found.push_back(cloud);
        return found;
    }
};

// The first sky at each Effect setting: its batches, one GameRandom draw for each (the high
// cloud's chance) and one more for each cloud made (its x), whichever layer it is on.
TEST_F(Stage4SkyTest, TheFirstSkyMakesItsBatchesAndDrawsOncePerBatchAndOncePerCloud) {
    const struct {
        int effect;
        int batches;
    } cases[] = {{0, 20}, {1, 60}, {2, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.effect);
        SetEffect(c.effect);
        // What the stage screen base draws on its own (the heroine), from the seed it sets.
        Open<StageScreen>(4);
        const std::uint32_t afterBase = GameRandom::State();
        Stage4Screen& stage = BuildStage();
        const int clouds = static_cast<int>(Clouds().size());
        EXPECT_GT(clouds, c.batches / 2);
        EXPECT_LT(clouds, 2 * c.batches);
        EXPECT_EQ(DrawsBetween(afterBase, GameRandom::State()), c.batches + clouds);
        for (const EffectKumo* cloud : Clouds()) {
            EXPECT_GE(cloud->x, 0.0f);
            EXPECT_LT(cloud->x, 640.0f);
            EXPECT_GE(cloud->y, -80.0f);
            EXPECT_LE(cloud->y, 510.0f);
        }
        EXPECT_EQ(kumoImage, &stage.cloudSheet);
        EXPECT_EQ(sceneryScroll, 1.0f);
    }
}

// Each layer's try on its own: the draws of GameRandom, where the cloud is placed and what it
// looks like. The floor's chance comes from the sky's source, the ceiling's from GameRandom;
// only the first sky draws an x.
TEST_F(Stage4SkyTest, EachLayerDrawsItsChanceAndPlacesItsCloudsOnItsBand) {
    Stage4Screen& stage = BuildStage();
    const struct {
        bool low;
        bool firstSky;
        float minY, maxY, minAlpha, maxAlpha;
    } cases[] = {
        {true, true, 360.0f, 510.0f, 0.5f, 0.99f},
        {true, false, 360.0f, 510.0f, 0.5f, 0.99f},
        {false, true, -80.0f, 360.0f, 0.1f, 0.99f},
        {false, false, -80.0f, 360.0f, 0.1f, 0.99f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.low ? "low" : "high") + (c.firstSky ? ", first sky" : ", stream"));
        int made = 0;
        std::vector<int> kinds(3, 0);
        for (int i = 0; i < 300; ++i) {
            EffectKumo* cloud = nullptr;
            const int draws = DrawsOf([&] { cloud = c.low ? stage.TryLowCloud(c.firstSky) : stage.TryHighCloud(c.firstSky); });
            ASSERT_EQ(draws, (c.low ? 0 : 1) + (cloud && c.firstSky ? 1 : 0));
            if (!cloud) continue;
            ++made;
            EXPECT_GE(cloud->y, c.minY);
            EXPECT_LE(cloud->y, c.maxY);
            EXPECT_GE(cloud->alpha, c.minAlpha);
            EXPECT_LE(cloud->alpha, c.maxAlpha);
            EXPECT_GT(cloud->scale, 0.0f);
            EXPECT_LT(cloud->drift, -0.1f);
            EXPECT_EQ(cloud->priority, 3000);
            if (c.firstSky) {
                EXPECT_LT(cloud->x, 640.0f);
            } else {
                EXPECT_EQ(cloud->x, 640.0f + 256.0f * cloud->scale);
            }
            kinds[cloud->source.top == 0 ? 0 : cloud->source.top == 80 ? 1 : 2] += 1;
        }
        // Some three in five floor clouds come, one in five of the ceiling.
        EXPECT_NEAR(made, c.low ? 180 : 60, c.low ? 40 : 25);
        for (int kind = 0; kind < 3; ++kind) EXPECT_GT(kinds[kind], 0) << kind;
    }
}

// The stream by Effect setting: one GameRandom draw for each batch and one for each streak test,
// on their periods, with the event map gone as well as with it.
TEST_F(Stage4SkyTest, TheStreamDrawsOnceABatchAndOnceAStreakTestOnItsPeriods) {
    const struct {
        int effect;
        int batchPeriod;
        int streakPeriod;
    } cases[] = {{0, 40, 120}, {1, 20, 100}, {2, 10, 80}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.effect);
        SetEffect(c.effect);
        Stage4Screen& stage = BuildStage();
        if (auto map = stage.eventMap.lock()) map->Kill();
        app->world->UpdateUpTo(0);  // the killed map leaves the list
        ASSERT_TRUE(stage.eventMap.expired());
        int streaks = 0;
        for (int frame = 1; frame <= 1200; ++frame) {
            const std::size_t before = Clouds().size();
            const int draws = DrawsOf([&] { stage.UpdateBackground(); });
            ASSERT_EQ(draws, (frame % c.batchPeriod == 0) + (frame % c.streakPeriod == 0)) << "frame " << frame;
            for (const EffectKumo* cloud : Clouds()) streaks += cloud->alpha == 0.1f && cloud->x == 896.0f;
            if (frame % c.streakPeriod != 0 && frame % c.batchPeriod != 0) {
                ASSERT_LE(Clouds().size(), before);  // nothing comes between the periods
            }
        }
        EXPECT_GT(streaks, 0);
    }
}

// A streak: 896 px to cross at 25 to 44 px a frame plus the scroll, gone at -512 (twice the
// cloud's width), after 57 and 32 frames at the two ends of its speed.
TEST_F(Stage4SkyTest, AStreakCrossesTheFieldAndLeavesAtMinus512) {
    Stage4Screen& stage = BuildStage();
    // A streak from the stage itself.
    EffectKumo* streak = nullptr;
    for (int i = 0; i < 20 && !streak; ++i) {
        const std::size_t before = Clouds().size();
        stage.StreakTest();
        if (Clouds().size() > before) streak = Clouds().back();
    }
    ASSERT_NE(streak, nullptr);
    EXPECT_EQ(streak->x, 896.0f);
    EXPECT_EQ(streak->scale, 2.0f);
    EXPECT_EQ(streak->alpha, 0.1f);
    EXPECT_LE(streak->drift, -25.0f);
    EXPECT_GE(streak->drift, -44.0f);
    EXPECT_GE(streak->y, 160.0f);
    EXPECT_LT(streak->y, 400.0f);

    for (const auto& [drift, frames] : {std::pair{-25.0f, 57}, std::pair{-44.0f, 32}}) {
        SCOPED_TRACE(drift);
        EffectKumo cloud(896.0f, 200.0f, drift, 0.1f, 2.0f, 1);
        int lived = 0;
        while (!cloud.dead && lived < 1000) {
            cloud.Update();
            ++lived;
        }
        EXPECT_EQ(lived, frames);
        EXPECT_LE(cloud.x, -512.0f);
        EXPECT_GT(cloud.x - drift + 0.1f, -512.0f);
    }
}

// The boss event: Valkyrie enters where she was built, with her gauge and the boss music; a
// second boss event finds nothing parked and does nothing.
TEST_F(Stage4SkyTest, TheBossEventBringsValkyrieOnceAndASecondOneIsIgnored) {
    Stage4Screen& stage = BuildStage();
    EXPECT_EQ(music->calls, (std::vector<std::string>{"OpenWithLoop bgm/stage2a.ogg bgm/stage2b.ogg", "Play"}));
    ASSERT_NE(dynamic_cast<Valkyrie*>(stage.parkedBoss.get()), nullptr);
    music->calls.clear();

    stage.OnEvent(10, 0);
    EXPECT_EQ(stage.parkedBoss, nullptr);
    ASSERT_EQ(CountInWorld<Valkyrie>(), 1);
    EXPECT_EQ(CountInWorld<BossGauge>(), 1);
    const Valkyrie& boss = *FindInWorld<Valkyrie>();
    EXPECT_EQ(boss.x, 0.0f);
    EXPECT_EQ(boss.y, 500.0f);
    EXPECT_TRUE(app->world->enemies.Contains(&boss));
    EXPECT_EQ(music->calls, (std::vector<std::string>{"Open bgm/boss1.ogg loop", "Play"}));

    music->calls.clear();
    stage.OnEvent(10, 3);
    EXPECT_EQ(CountInWorld<Valkyrie>(), 1);
    EXPECT_EQ(CountInWorld<BossGauge>(), 1);
    EXPECT_TRUE(music->calls.empty());
}

// The screen leaves no cloud sheet behind: clouds still listed draw nothing once it has gone.
TEST_F(Stage4SkyTest, TheScreenTakesItsCloudSheetWithIt) {
    BuildStage();
    ASSERT_NE(kumoImage, nullptr);
    app->screen.reset();
    EXPECT_EQ(kumoImage, nullptr);
    EffectKumo cloud(100.0f, 100.0f, -1.0f, 1.0f, 1.0f, 0);
    const std::size_t strips = device->strips.size();
    cloud.Draw();
    EXPECT_EQ(device->strips.size(), strips);
}

}  // namespace
