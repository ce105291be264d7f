// Stage 5's screen: what its constructor builds, the hall's scroll and drawing, the switch to the
// last fight and its stars.
#include "enemy/EventMap.hpp"
#include "stage/BossGauge.hpp"
#include "stage/SceneryScroll.hpp"
#include "stage/stage5/EffectStar5.hpp"
#include "tests/stage/Stage5Fixture.hpp"

#include <cmath>

using namespace stage5test;

namespace {

// Reads stage 5's scenery back as numbers: the headless device records every strip drawn, and the
// tests check its texture, corners and colour. They set the scroll offsets by hand and call the
// background's update and draw directly, without running whole frames. Use of the shared random
// generator is measured by comparing its state before and after a call, so an added or lost draw
// shows up even where the picture would not change. The switch to the last fight is made through
// StartLastBoss, called a second time to see that nothing happens twice.
class Stage5SceneryTest : public Stage5Fixture {
protected:
    // The strips of one draw of the stage's background.
    std::vector<platform::RecordedStrip> BackgroundStrips(Stage5Screen& stage) {
        // The device keeps adding to this list, so strips of earlier draws must go first. The
        // caller gets a copy that later clears do not touch.
        device->strips.clear();
        stage.DrawBackground();
        return device->strips;
    }
};

TEST_F(Stage5SceneryTest, TheConstructorOpensTheMusicPublishesThePicturesAndParksEnfini) {
    // A value other than 1 beforehand, so that the 1 expected below can only come from the
    // constructor.
    sceneryScroll = 4.0f;
    Stage5Screen& stage = BuildStage5();
    EXPECT_EQ(stage.stage, 5);
    // Only the first and last calls are fixed; others may come between them.
    ASSERT_GE(music->calls.size(), 2u);
    EXPECT_EQ(music->calls.front(), "OpenWithLoop bgm/stage3a.ogg bgm/stage3b.ogg");
    EXPECT_EQ(music->calls.back(), "Play");
    // The global points at a member of the stage, so it must be null again once the stage is
    // destroyed, as the end of this test checks.
    EXPECT_EQ(starImage, &stage.starPalette);
    EXPECT_EQ(app->graphics->FindImage("Sword"), &stage.sword);
    EXPECT_TRUE(stage.sword.mip);
    EXPECT_TRUE(stage.pillar.mip);
    EXPECT_EQ(stage.pillar.centerX, 328);
    EXPECT_EQ(stage.pillar.centerY, 284);
    EXPECT_FLOAT_EQ(sceneryScroll, 1.0f);
    ASSERT_FALSE(stage.eventMap.expired());
    EXPECT_GT(stage.eventMap.lock()->columns, 0) << "map/05_0.tm2 did not load";

    // Enfini waits outside the world, invisible, until Yayoi falls.
    ASSERT_NE(stage.parkedBoss, nullptr);
    // The stage owns the parked boss; CurrentEnfini only points at the same object.
    EXPECT_EQ(CurrentEnfini, stage.parkedBoss.get());
    EXPECT_FALSE(app->world->enemies.Contains(CurrentEnfini));
    EXPECT_FALSE(stage.lastBoss);

    // The stage's globals go with it.
    app->screen.reset();
    // The stage reference is dead from here on, so only globals are read.
    EXPECT_EQ(starImage, nullptr);
    EXPECT_EQ(CurrentEnfini, nullptr);
}

TEST_F(Stage5SceneryTest, TheWindowsAlwaysWrapAndThePillarsOnlyBeforeTheLastFight) {
    Stage5Screen& stage = PlayingStage5();
    struct Layer {
        const char* name;
        // Points at the stage's own field, so the loop below sees every new offset without
        // fetching it again.
        float* offset;
        float span;
    } layers[] = {{"windows", &stage.windowOffset, 256.0f}, {"A", &stage.pillarA, 275.0f},
                  {"B", &stage.pillarB, 355.0f},        {"C", &stage.pillarC, 452.0f},
                  {"D", &stage.pillarD, 645.0f}};
    for (int frame = 1; frame <= 1500; ++frame) {
        stage.UpdateBackground();
        // An offset that reaches a whole span to the left must already have wrapped within the
        // same update, so minus the span itself is never seen.
        for (const Layer& layer : layers) ASSERT_GT(*layer.offset, -layer.span) << layer.name << " frame " << frame;
    }
    // The windows land exactly on the wrap: 256 frames bring them back to 0.
    stage.windowOffset = 0.0f;
    for (int i = 0; i < 256; ++i) stage.UpdateBackground();
    EXPECT_EQ(stage.windowOffset, 0.0f);

    // Setting the flag alone changes only the scrolling; StartLastBoss would also bring the boss,
    // the stars and the music.
    stage.lastBoss = true;
    for (int frame = 1; frame <= 1500; ++frame) stage.UpdateBackground();
    EXPECT_GT(stage.windowOffset, -256.0f);
    // Five spans are 1375 for A and 3225 for D, which no offset that still wraps could reach.
    EXPECT_LT(stage.pillarA, -275.0f * 5.0f);
    EXPECT_LT(stage.pillarD, -645.0f * 5.0f);
}

TEST_F(Stage5SceneryTest, TheHallDrawsTwoRowsOfTwelveWindowsAndThePillarsFarthestFirst) {
    Stage5Screen& stage = PlayingStage5();
    // Every layer gets its own offset, so a layer drawn with another's would be found out.
    stage.windowOffset = -10.0f;
    stage.pillarA = -1.0f;
    stage.pillarB = -2.0f;
    stage.pillarC = -3.0f;
    stage.pillarD = -4.0f;
    const std::vector<platform::RecordedStrip> strips = BackgroundStrips(stage);
    // One strip for the hall, 2 × 4 × 3 = 24 windows and 4 + 3 + 3 + 2 = 12 pillars.
    ASSERT_EQ(strips.size(), 1u + 24u + 12u);
    EXPECT_EQ(strips[0].texture, stage.hall.Texture());
    // Every corner lies half a pixel up and left of its nominal place, hence the 0.5 taken off in
    // the checks below.
    EXPECT_FLOAT_EQ(strips[0].vertices[0].x, -0.5f);

    // The windows, half size, from their middles: j × 256 + k for k 0, 60, 120, rows at 60 and 190.
    int n = 1;
    for (const float rowY : {60.0f, 190.0f})
        for (int j = 0; j < 4; ++j)
            for (const float k : {0.0f, 60.0f, 120.0f}) {
                // The index moves on here, so the failure messages below print one more than the
                // strip they are about.
                const platform::RecordedStrip& s = strips[n++];
                ASSERT_EQ(s.texture, stage.window.Texture()) << n;
                // For j 1 and k 60 the left edge is -10 + 256 + 60 - 43.5 - 0.5 = 262. The 43.5 is
                // half the drawn width of 87.
                EXPECT_FLOAT_EQ(s.vertices[0].x, -10.0f + 256.0f * static_cast<float>(j) + k - 43.5f - 0.5f) << n;
                EXPECT_FLOAT_EQ(s.vertices[0].y, rowY - 64.0f - 0.5f) << n;
                EXPECT_FLOAT_EQ(s.vertices[1].x - s.vertices[0].x, 87.0f);
            }

    // Then 4, 3, 3 and 2 pillars, each layer larger and nearer.
    const struct {
        float offset, span, scale;
        int count;
    } layers[] = {{-1.0f, 275.0f, 0.43f, 4}, {-2.0f, 355.0f, 0.55f, 3}, {-3.0f, 452.0f, 0.7f, 3}, {-4.0f, 645.0f, 1.0f, 2}};
    // The counts leave no gap at the right: even shifted left by nearly a whole span, three of A's
    // four still cover 825 of the 640 needed, and one of D's two covers 645.
    for (const auto& layer : layers)
        for (int i = 0; i < layer.count; ++i, ++n) {
            const platform::RecordedStrip& s = strips[n];
            ASSERT_EQ(s.texture, stage.pillar.Texture()) << n;
            // A pillar stands in the middle of its span. The first of layer A has its middle at -1
            // + 137.5 = 136.5 and its left edge at 136.5 - 141.04 - 0.5 = -5.04.
            const float middle = layer.offset + layer.span * 0.5f + layer.span * static_cast<float>(i);
            EXPECT_NEAR(s.vertices[0].x, middle - 328.0f * layer.scale - 0.5f, 1e-3f) << n;
            EXPECT_NEAR(s.vertices[0].y, 240.0f - 284.0f * layer.scale - 0.5f, 1e-3f) << n;
            EXPECT_NEAR(s.vertices[1].x - s.vertices[0].x, 656.0f * layer.scale, 1e-3f) << n;
        }
}

TEST_F(Stage5SceneryTest, TheLastFightDrawsOnlyTheSkyAndItsStarsAndReleasesEnfiniOnce) {
    Stage5Screen& stage = PlayingStage5();
    // Taken before the switch, which empties parkedBoss, to show that the very same object enters
    // the world.
    Enfini* enfini = CurrentEnfini;
    const int starsBefore = CountInWorld<EffectStar5>();
    const std::uint32_t before = GameRandom::State();
    stage.StartLastBoss();
    // 300 stars at five draws each.
    EXPECT_EQ(DrawsBetween(before, GameRandom::State()), 1500);
    EXPECT_EQ(CountInWorld<EffectStar5>() - starsBefore, 300);
    EXPECT_TRUE(stage.lastBoss);
    EXPECT_EQ(stage.parkedBoss, nullptr);
    EXPECT_TRUE(app->world->enemies.Contains(enfini));
    EXPECT_EQ(CountInWorld<BossGauge>(), 1);
    const std::vector<std::string> lastMusic{"OpenWithLoop bgm/lastbossa.ogg bgm/lastbossb.ogg", "Play"};
    EXPECT_EQ(music->calls, lastMusic);
    EXPECT_EQ(enfini->commandQueue.Size(), 1u) << "OnStart is not called";

    const std::vector<platform::RecordedStrip> strips = BackgroundStrips(stage);
    ASSERT_EQ(strips.size(), 1u);
    EXPECT_EQ(strips[0].texture, stage.starSky.Texture());

    // The stars are the only additive draws of the palette.
    device->strips.clear();
    app->world->DrawAll();
    int stars = 0;
    for (const platform::RecordedStrip& s : device->strips)
        stars += s.texture == stage.starPalette.Texture() && s.destination == platform::BlendFactor::One;
    EXPECT_EQ(stars, 300);

    // A second Yayoi's fall leaves the fight as it is.
    const std::uint32_t again = GameRandom::State();
    // By now parkedBoss is empty, so a repeated call has no boss left to release.
    stage.StartLastBoss();
    EXPECT_EQ(GameRandom::State(), again);
    EXPECT_EQ(CountInWorld<EffectStar5>() - starsBefore, 300);
    EXPECT_EQ(CountInWorld<BossGauge>(), 1);
    EXPECT_EQ(music->calls, lastMusic);
}

// A seed whose first draw has the low byte `low`.
std::uint32_t SeedForLowByte(std::uint8_t low) {
    // Tries seeds upward from 0 and returns the first that fits. The generator is then already one
    // draw on, so the caller has to seed it again.
    for (std::uint32_t seed = 0;; ++seed) {
        GameRandom::Seed(seed);
        if (static_cast<std::uint8_t>(GameRandom::Next()) == low) return seed;
    }
}

TEST_F(Stage5SceneryTest, AStarsColumnIsItsLowByteAsASignedNumberModSevenAndItDrawsThatTexel) {
    Stage5Screen& stage = PlayingStage5();
    const float paletteWidth = static_cast<float>(stage.starPalette.Info().width);
    const struct {
        std::uint8_t low;
        int column;
    } cases[] = {{0x7F, 1}, {0x80, -2}, {0xF9, 0}, {0xFF, -1}};
    // As signed bytes, 0x7F is 127, which leaves 1; 0x80 is -128, which leaves -2; 0xF9 is -7,
    // which leaves 0. Read as unsigned, 0x80 would be 128 and leave 2.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.low);
        const std::uint32_t seed = SeedForLowByte(c.low);
        GameRandom::Seed(seed);
        EffectStar5 star;
        EXPECT_EQ(DrawsBetween(seed, GameRandom::State()), 5);
        EXPECT_EQ(star.column, c.column);
        EXPECT_GE(star.speed, 0.1f);
        EXPECT_LE(star.speed, 0.99f);
        EXPECT_GE(star.scale, 0.1f);
        EXPECT_LE(star.scale, 1.99f);
        device->strips.clear();
        star.Draw();
        ASSERT_EQ(device->strips.size(), 1u);
        const platform::RecordedStrip& s = device->strips[0];
        // One texel of the top row; a negative column reads past the left edge, which wraps.
        EXPECT_FLOAT_EQ(s.vertices[0].u, static_cast<float>(c.column) / paletteWidth);
        EXPECT_FLOAT_EQ(s.vertices[1].u, static_cast<float>(c.column + 1) / paletteWidth);
        EXPECT_FLOAT_EQ(s.vertices[0].v, 0.0f);
        EXPECT_EQ(s.destination, platform::BlendFactor::One);
        // The top byte of the colour is alpha, taken from the speed and cut to a whole number: 0.5
        // gives 127. Faster stars are brighter.
        EXPECT_EQ(s.vertices[0].color >> 24, static_cast<std::uint32_t>(static_cast<int>(star.speed * 255.0f)));
        EXPECT_NEAR(s.vertices[1].x - s.vertices[0].x, star.scale, 1e-5f);
    }
}

TEST_F(Stage5SceneryTest, AStarLeavingByTheLeftOrTheTopComesBackAcrossWithOneDraw) {
    PlayingStage5();
    // At speed 0.5 a star moves 0.5 left and 2.5 up. From x 0.2 it passes the left edge, from y 1
    // the top. In the last case it passes both, and the left edge wins: x becomes 640 and only y
    // is drawn.
    const struct {
        float x, y;
        float backX, backY;  // -1: drawn
    } cases[] = {{0.2f, 300.0f, 640.0f, -1.0f}, {300.0f, 1.0f, -1.0f, 480.0f}, {0.2f, 1.0f, 640.0f, -1.0f}};
    for (const auto& c : cases) {
        EffectStar5 star;
        star.speed = 0.5f;
        star.x = c.x;
        star.y = c.y;
        // Read after the star is built, since its constructor draws as well.
        const std::uint32_t before = GameRandom::State();
        star.Update();
        EXPECT_EQ(DrawsBetween(before, GameRandom::State()), 1);
        if (c.backX >= 0.0f) {
            EXPECT_EQ(star.x, c.backX);
        }
        if (c.backY >= 0.0f) {
            EXPECT_EQ(star.y, c.backY);
        }
    }
    EffectStar5 star;
    star.speed = 0.5f;
    star.x = 300.0f;
    star.y = 300.0f;
    const std::uint32_t before = GameRandom::State();
    star.Update();
    // A star that stays on the field must leave the generator untouched.
    EXPECT_EQ(GameRandom::State(), before);
    EXPECT_FLOAT_EQ(star.x, 299.5f);
    EXPECT_FLOAT_EQ(star.y, 297.5f);
}

}  // namespace
