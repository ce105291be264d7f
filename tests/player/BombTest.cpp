// The bombs' cut-in and blast over a field of enemies, and the time stop.
#include "tests/support/HeroineFixture.hpp"

#include "object/EffectHit.hpp"
#include "object/EffectThunder.hpp"
#include "player/Blast.hpp"
#include "player/FazBall.hpp"
#include "player/NivoraBom.hpp"
#include "player/RedTimer.hpp"
#include "player/XlalaBom.hpp"

#include <memory>

namespace {

using namespace input_bits;

// An enemy whose death never ends: it stays in the world with no hit points.
class LingeringEnemy : public testsupport::StandInEnemy {
public:
    using StandInEnemy::StandInEnemy;
    void DeathSequence() override {}
};

using Bomb = PlayingHeroineFixture;

// The blast does 1400: the boss drops from 2000 to 600, the enemy with exactly 1400 reaches 0, and
// one with 100 stops at 0 rather than going below. The dying one is passed over, so six targets
// give five hits. The enemy added after the bomb started is hit too, so the targets are not fixed
// when the bomb is made.
TEST_F(Bomb, StrikesEveryLivingEnemyObjectOnceOnThe37thUpdate) {
    const auto weak = AddKeptEnemy(300.0f, 100.0f, 100);
    const auto exact = AddKeptEnemy(350.0f, 100.0f, 1400);
    testsupport::StandInEnemy* boss = AddEnemy(400.0f, 100.0f, 2000);
    auto* dying = static_cast<LingeringEnemy*>(World().AddEnemy(new LingeringEnemy(450.0f, 100.0f, 100)).get());
    dying->Damage(100);
    ASSERT_TRUE(dying->dying);
    // An enemy object that is not registered, as enemy bullets are.
    const auto bullet = World().AddShared(new testsupport::StandInEnemy(500.0f, 100.0f, 100));

    MarkDraws();
    Feed(Bom, 1);
    Frame();
    ASSERT_EQ(CountListed<NivoraBom>(), 1);
    EXPECT_EQ(Draws(), 8);  // the cut-in's stripes
    EXPECT_EQ(Status().bombs, 2);
    EXPECT_EQ(nivora->invincibleFrames, 179);
    const auto late = AddKeptEnemy(550.0f, 100.0f, 100);

    // One frame has run since the bomb was called, so 35 more make 36 updates and the next frame
    // is the 37th.
    Frames(35);
    EXPECT_EQ(boss->hp, 2000);
    EXPECT_EQ(CountListed<EffectThunder>(), 0);
    const std::uint32_t hits = Plays(&CommonResources::hitSe);
    // Starts from the generator's state just before the strike, so that it yields the same numbers
    // the game will draw. This holds only while the strikes' three draws are the first of that
    // frame.
    SeededRandom expected(GameRandom::State());
    Frame();  // the bomb's 37th update
    EXPECT_TRUE(Listed<NivoraBom>().front()->fired);
    EXPECT_EQ(weak->hp, 0);
    EXPECT_EQ(exact->hp, 0);
    EXPECT_EQ(boss->hp, 600);
    EXPECT_EQ(dying->hp, 0);
    EXPECT_EQ(bullet->hp, 0);
    EXPECT_EQ(late->hp, 0);
    EXPECT_EQ(CountListed<EffectHit>(), 5);
    EXPECT_EQ(Plays(&CommonResources::hitSe), hits + 5);

    // Four strikes ahead of her, the last three turned by three draws in their order.
    const std::vector<EffectThunder*> strikes = Listed<EffectThunder>();
    ASSERT_EQ(strikes.size(), 4u);
    const float offsets[4] = {100.0f, 230.0f, 360.0f, 490.0f};
    const float scales[4] = {0.25f, 0.5f, 0.75f, 1.0f};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(strikes[i]->x, 145.0f + offsets[i]);
        EXPECT_EQ(strikes[i]->y, 238.0f);
        EXPECT_EQ(strikes[i]->scale, scales[i]);
        // The remainder by 628 times 0.01 gives angles from 0 to 6.27, nearly a full turn in
        // radians: a draw of 1000 gives 372 and so 3.72. The first strike must not take a draw, or
        // the others would be one number off.
        EXPECT_EQ(strikes[i]->angle, i == 0 ? 0.0f : static_cast<float>(expected.Next() % 628) * 0.01f);
    }

    Frames(100);
    EXPECT_EQ(boss->hp, 600);  // once only
}

// 24 + 103 frames make 127 updates with the bomb still alive; the 128th kills it, with the
// portrait exactly at 0 and faded out.
TEST_F(Bomb, TheCutInEndsOnIts128thUpdate) {
    const auto bomb = World().AddShared(new XlalaBom);
    Frames(24);
    EXPECT_EQ(bomb->portraitX, -92.0f);
    Frames(103);
    EXPECT_FALSE(bomb->dead);
    EXPECT_LT(bomb->portraitX, 0.0f);
    Frame();
    EXPECT_TRUE(bomb->dead);
    EXPECT_EQ(bomb->portraitX, 0.0f);
    EXPECT_EQ(bomb->portraitAlpha.value, 0.0f);
    for (const float stripe : bomb->stripes) {
        EXPECT_GT(stripe, -320.0f);
        EXPECT_LE(stripe, 0.0f);
    }
}

TEST_F(Bomb, TheCutInDrawsTheDarkFieldThePortraitAndTheCircle) {
    World().AddShared(new NivoraBom);
    Frame();
    // Her own body, then the bomb's three pictures.
    EXPECT_EQ(device->strips.size(), 1u + 3u);
}

// Holds the two pictures that are drawn during the stop, which a test loads only when it wants
// them; as members they live on through the frames that draw them.
class TimeStop : public Bomb {
protected:
    void RegisterPictures() {
        red = std::make_unique<Image>();
        red->Load("Red", "gfx/red.tga", false);
        clock = std::make_unique<Image>();
        clock->Load("Clock", "gfx/queenty/clock.tga", false);
    }
    std::unique_ptr<Image> red;
    std::unique_ptr<Image> clock;
};

TEST_F(TimeStop, StopsTheWorldForItsTicksButNotTheHeroineOrHerOption) {
    nivora->AddOption();
    const float position[2] = {200.0f, 300.0f};
    const float velocity[2] = {13.0f, 0.0f};
    const auto shot = World().AddShared(new Blast(position, velocity, 5, 0.5f, 0.0f));
    const auto timer = World().AddShared(new RedTimer(240));
    EXPECT_TRUE(stage->timeStopped);
    Frame();  // the frame of its creation runs at level 255
    const float shotX = shot->x;
    const float timerX = timer->portraitX;
    Feed(Right, 10);
    const float x = nivora->x;
    const float ballX = nivora->option.lock()->x;
    Frames(10);
    EXPECT_EQ(shot->x, shotX);
    EXPECT_EQ(timer->portraitX, timerX);  // only its ticks move it
    EXPECT_GT(nivora->x, x);
    EXPECT_NE(nivora->option.lock()->x, ballX);

    // The duration is counted by Tick and not by frames: 239 calls leave the stop running, and the
    // 240th ends it and kills the timer.
    for (int tick = 1; tick < 240; ++tick) timer->Tick();
    EXPECT_TRUE(stage->timeStopped);
    EXPECT_FALSE(timer->dead);
    timer->Tick();
    EXPECT_FALSE(stage->timeStopped);
    EXPECT_TRUE(timer->dead);
    Frame();
    EXPECT_GT(shot->x, shotX);
}

TEST_F(TimeStop, EndsOnceWhenTheClearSequenceBegins) {
    RedTimer first(240);
    first.End();
    EXPECT_FALSE(stage->timeStopped);
    EXPECT_TRUE(first.dead);
    // The constructor stops time at once, so the flag is set again before the first timer's second
    // End is tried.
    RedTimer second(240);
    first.End();  // the first one ended already: the second stop runs on
    EXPECT_TRUE(stage->timeStopped);
    second.End();
    EXPECT_FALSE(stage->timeStopped);
}

TEST_F(TimeStop, TicksSlideThePortraitBy21) {
    // From -620 one step of 21 gives -599, and 24 more add 504 to reach -95.
    RedTimer timer(240);
    timer.Tick();
    EXPECT_EQ(timer.portraitX, -599.0f);
    for (int i = 0; i < 24; ++i) timer.Tick();
    EXPECT_EQ(timer.portraitX, -95.0f);
    EXPECT_EQ(timer.flashAlpha.value, 1.0f);
}

TEST_F(TimeStop, DrawsTheRedTintAndTheClockByKeyAndNothingOfThemWithoutTheKeys) {
    const auto timer = World().AddShared(new RedTimer(240));
    Frame();
    EXPECT_EQ(device->strips.size(), 1u + 1u);  // her body and the portrait
    // Loaded after the timer was made and has drawn once, so a key that found nothing earlier must
    // be looked up again.
    RegisterPictures();
    Frame();
    EXPECT_EQ(device->strips.size(), 1u + 3u);
}

TEST_F(TimeStop, OnAScreenThatIsNoStageItChangesNothing) {
    app->screen.reset();
    RedTimer timer(2);
    timer.Tick();
    timer.Tick();
    EXPECT_TRUE(timer.dead);
}

}  // namespace
