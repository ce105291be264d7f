// The straight shots, the laser beam, the homing laser and its glow.
#include "tests/support/HeroineFixture.hpp"

#include "object/EffectHit.hpp"
#include "object/Spark.hpp"
#include "player/Blast.hpp"
#include "player/HLaser.hpp"
#include "player/Laser.hpp"
#include "player/LaserLight.hpp"

#include <algorithm>
#include <cmath>

namespace {

class Shots : public PlayingHeroineFixture {
protected:
    // Kept by the test as well, so that it can be looked at once it is gone from the world.
    boost::shared_ptr<Blast> FireBlast(float x, float y, float vx, float vy, float size = 1.0f) {
        const float position[2] = {x, y};
        const float velocity[2] = {vx, vy};
        return World().AddShared(new Blast(position, velocity, 10, size, 0.0f));
    }
};

TEST_F(Shots, ABlastHurtsOnlyTheFirstRegisteredEnemyUnderIt) {
    testsupport::StandInEnemy* first = AddEnemy(400.0f, 300.0f);
    testsupport::StandInEnemy* second = AddEnemy(400.0f, 300.0f);
    const auto blast = FireBlast(350.0f, 300.0f, 13.0f, 0.0f);
    MarkDraws();
    SeededRandom expected(GameRandom::State());
    const std::uint32_t hits = Plays(&CommonResources::hitSe);
    Frame();
    EXPECT_EQ(first->hp, 90);
    EXPECT_EQ(second->hp, 100);
    EXPECT_TRUE(blast->dead);
    EXPECT_EQ(Plays(&CommonResources::hitSe), hits + 1);
    EXPECT_EQ(CountListed<EffectHit>(), 1);
    // The spark's vertical speed is drawn first, then its horizontal one, each over 60.
    ASSERT_EQ(Draws(), 2);
    const int up = expected.Next();
    const int forward = expected.Next();
    const Spark* spark = Listed<Spark>().at(0);
    EXPECT_EQ(spark->vy, static_cast<float>(up % 80 - 40) / 60.0f);
    EXPECT_EQ(spark->vx, static_cast<float>(forward % 150 + 50) / 60.0f);
    // From (x + 32, y + 5) of the blast at its hit, one step flown in the same pass.
    EXPECT_EQ(spark->x, 363.0f + 32.0f + spark->vx);
    EXPECT_EQ(spark->y, 305.0f + spark->vy);
}

struct EdgeCase {
    float enemyLeft;  // a whole pixel
    float boxRight;   // the blast's right edge after its step, on a half pixel
    bool hit;
};

class BlastEdge : public Shots, public testing::WithParamInterface<EdgeCase> {};

// The box's edges round half to even, as the enemies' own rectangles do; overlaps are strict.
TEST_P(BlastEdge, RoundsTheBoxHalfToEven) {
    testsupport::StandInEnemy* enemy = AddEnemy(GetParam().enemyLeft + 16.0f, 300.0f);
    FireBlast(GetParam().boxRight - 48.0f - 13.0f, 300.0f, 13.0f, 0.0f);
    Frame();
    EXPECT_EQ(enemy->hp < 100, GetParam().hit);
}

INSTANTIATE_TEST_SUITE_P(Table, BlastEdge,
                         testing::Values(EdgeCase{400.0f, 400.5f, false}, EdgeCase{401.0f, 401.5f, true},
                                         EdgeCase{401.0f, 400.5f, false}));

TEST_F(Shots, AShotLeavingAtTheTopLivesUntilItPassesX700) {
    const auto blast = FireBlast(100.0f, 10.0f, 13.0f, -2.0f);
    int frames = 0;
    while (!blast->dead && frames < 100) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 47);  // 100 + 13 x 47 = 711
    EXPECT_LT(blast->y, -80.0f);
}

TEST_F(Shots, ABeamStopsAtTheEnemyItMeetsAndEverySecondPointHurts) {
    testsupport::StandInEnemy* enemy = AddEnemy(316.0f, 240.0f);  // its box from x 300
    const auto laser = World().AddShared(new Laser(100.0f, 240.0f, 0.0f, 10));
    std::vector<std::int32_t> hp;
    for (int frame = 1; frame <= 16; ++frame) {
        Frame();
        hp.push_back(enemy->hp);
        for (const LaserPoint& point : laser->points) EXPECT_LT(point.x, 300.0f) << "frame " << frame;
        if (frame < 16) laser->AddPoint(100.0f, 240.0f, 0.0f);  // as the laser fish feeds it
    }
    // The first point meets the box on frame 10 and never hurts; the next ones alternate.
    EXPECT_EQ(hp, (std::vector<std::int32_t>{100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 90, 90, 80, 80, 70,
                                             70}));
    EXPECT_EQ(laser->points.size(), 9u);  // those fed after frames 7 to 15
}

TEST_F(Shots, ABeamLeftAloneAgesOut) {
    const auto laser = World().AddShared(new Laser(100.0f, 240.0f, 1.5707964f, 10));
    Frames(50);
    EXPECT_FALSE(laser->dead);
    Frame();
    EXPECT_TRUE(laser->dead);
}

// Fed one point a frame, a beam holds at most 51, newest first, each 20 px further per frame
// of its age, in the storage it started with.
TEST_F(Shots, ABeamFedEveryFrameHoldsItsLast51PointsInOrder) {
    const auto laser = World().AddShared(new Laser(100.0f, 240.0f, 0.0f, 10));
    const std::size_t storage = laser->points.capacity();
    for (int frame = 1; frame <= 80; ++frame) {
        Frame();
        laser->AddPoint(100.0f, 240.0f, 0.0f);
        ASSERT_EQ(laser->points.size(), static_cast<std::size_t>(std::min(frame, 50) + 1)) << "frame " << frame;
        for (std::size_t k = 0; k < laser->points.size(); ++k) {
            ASSERT_EQ(laser->points[k].age, static_cast<std::int32_t>(k)) << "frame " << frame;
            ASSERT_EQ(laser->points[k].x, 100.0f + 20.0f * static_cast<float>(k)) << "frame " << frame;
        }
    }
    EXPECT_EQ(laser->points.capacity(), storage);
}

// While its frames stand still (the time stop) a beam may be fed far more points than it ever
// holds in flight: it keeps every one, in the order fed, and they fly on together.
TEST_F(Shots, ABeamFedWhileItStandsStillKeepsEveryPoint) {
    const auto laser = World().AddShared(new Laser(100.0f, 0.0f, 1.5707964f, 10));
    for (int i = 1; i <= 120; ++i) laser->AddPoint(100.0f, static_cast<float>(i), 1.5707964f);
    const float step = std::sin(1.5707964f) * 20.0f;
    Frame();
    ASSERT_EQ(laser->points.size(), 121u);
    for (std::size_t k = 0; k < laser->points.size(); ++k) {
        EXPECT_EQ(laser->points[k].y, static_cast<float>(120 - k) + step) << k;
        EXPECT_EQ(laser->points[k].age, 1) << k;
        EXPECT_EQ(laser->points[k].hits, (120 - k) % 2 == 1) << k;  // never the constructor's
    }
}

TEST_F(Shots, AHomingLaserStrikesOnceWithin30PxAndFadesOut) {
    testsupport::StandInEnemy* enemy = AddEnemy(400.0f, 150.0f, 1000);
    const boost::weak_ptr<EnemyBase> target = World().enemies.begin()->second.ref;
    const auto laser = World().AddShared(new HLaser(target, 137.0f, 236.0f, 3.14159f, 250));
    EXPECT_EQ(laser->trail.size(), 64u);  // Effect 1
    const std::uint32_t booms = Plays(&CommonResources::bomb1Se);
    int frames = 0;
    while (!laser->hit && frames < 200) {
        Frame();
        ++frames;
    }
    ASSERT_TRUE(laser->hit);
    EXPECT_EQ(enemy->hp, 750);
    EXPECT_EQ(Plays(&CommonResources::bomb1Se), booms + 1);
    EXPECT_EQ(CountListed<LaserLight>(), 1);
    const TrailPoint head = laser->trail.front();
    EXPECT_LT(std::hypot(enemy->x - head.x, enemy->y - head.y), 30.0f);  // its anchor, not its centre
    while (!laser->dead && frames < 400) {
        Frame();
        ++frames;
        EXPECT_EQ(laser->trail.front().x, head.x);
    }
    EXPECT_TRUE(laser->dead);
    EXPECT_EQ(enemy->hp, 750);
    EXPECT_EQ(Plays(&CommonResources::bomb1Se), booms + 1);
}

TEST_F(Shots, AHomingLaserWhoseTargetDiesFliesStraightUntilItsTimerPassesThree) {
    testsupport::StandInEnemy* enemy = AddEnemy(400.0f, 150.0f, 1000);
    const boost::weak_ptr<EnemyBase> target = World().enemies.begin()->second.ref;
    const auto laser = World().AddShared(new HLaser(target, 137.0f, 236.0f, 3.14159f, 250));
    Frames(5);
    enemy->Damage(1000);
    ASSERT_EQ(enemy->hp, 0);
    const TrailPoint before = laser->trail.front();
    const float vx = laser->vx, vy = laser->vy;
    Frame();
    EXPECT_FALSE(laser->homing);
    EXPECT_EQ(laser->trail.front().x, before.x + vx * 0.04998f + vx * 0.04998f);
    EXPECT_EQ(laser->trail.front().y, before.y + vy * 0.04998f + vy * 0.04998f);
    // Sub-steps so far: 12; the timer passes 3 on the 181st, the first of frame 91.
    Frames(84);
    EXPECT_FALSE(laser->dead);
    Frame();
    EXPECT_TRUE(laser->dead);
    EXPECT_GT(laser->timer, 3.0f);
}

class HLaserTrail : public Shots, public testing::WithParamInterface<std::pair<std::int32_t, std::size_t>> {};

TEST_P(HLaserTrail, KeepsItsTrailByEffect) {
    Settings().Effect = GetParam().first;
    HLaser laser({}, 0.0f, 0.0f, 0.0f, 1);
    EXPECT_EQ(laser.trail.size(), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Effect, HLaserTrail,
                         testing::Values(std::pair<std::int32_t, std::size_t>{0, 32}, std::pair<std::int32_t, std::size_t>{1, 64},
                                         std::pair<std::int32_t, std::size_t>{2, 128},
                                         std::pair<std::int32_t, std::size_t>{7, 128}));

TEST_F(Shots, TheGlowShrinksToNothingIn34Frames) {
    const auto light = World().AddShared(new LaserLight(100.0f, 100.0f));
    Frames(33);
    EXPECT_FALSE(light->dead);
    EXPECT_FALSE(device->strips.empty());
    Frame();
    EXPECT_TRUE(light->dead);
}

}  // namespace
