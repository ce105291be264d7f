// Yayoi: her glide, the 21-second cycle of spread, fan and spiral by difficulty, her big bullet,
// and a death that pays but does not end the fight: it opens the last one.
#include "enemy/CoinL.hpp"
#include "enemy/EnemyBullet.hpp"
#include "enemy/EnemyNormalBullet3.hpp"
#include "stage/stage5/YayoiBigBullet.hpp"
#include "tests/stage/Stage5Fixture.hpp"

#include <boost/pointer_cast.hpp>

#include <cmath>
#include <set>

using namespace stage5test;

namespace {

constexpr float kSixteenthTurn = 0.3926991f;

class Stage5YayoiTest : public Stage5Fixture {
protected:
    // Yayoi in the world of a running stage 5, as event 10 brings her.
    boost::shared_ptr<Yayoi> AddYayoi(Stage5Screen& stage) {
        stage.OnEvent(10, 0);
        std::vector<Yayoi*> found = InWorld<Yayoi>();
        EXPECT_EQ(found.size(), 1u);
        for (const auto& object : app->world->objects)
            if (auto yayoi = boost::dynamic_pointer_cast<Yayoi>(object)) return yayoi;
        return {};
    }
};

struct Cycle {
    std::vector<int> spreadFrames, fanFrames, spiralFrames;
    int wrapFrame = 0;
    float lastSpiralOfFirstCycle = 0.0f;
    float firstSpiralOfSecondCycle = 0.0f;
};

TEST_F(Stage5YayoiTest, HerCycleBySpreadFanAndSpiralAtEachDifficulty) {
    const struct {
        int level;
        int spreadGap;
    } cases[] = {{0, 8}, {1, 4}, {2, 2}, {3, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        SetLevel(c.level);
        Stage5Screen& stage = PlayingStage5();
        currentPlayer->x = 80.0f;
        currentPlayer->y = 300.0f;
        const boost::shared_ptr<Yayoi> yayoi = AddYayoi(stage);
        ASSERT_TRUE(yayoi);
        Cycle cycle;
        std::set<const ObjectBase*> seen;
        for (int frame = 1; frame <= 2600; ++frame) {
            const float clockBefore = yayoi->clock;
            yayoi->Update();
            if (yayoi->clock < clockBefore && !cycle.wrapFrame) cycle.wrapFrame = frame;
            int spread = 0, fan = 0, spiral = 0;
            for (const auto& object : app->world->objects) {
                if (!seen.insert(object.get()).second) continue;
                if (auto* bullet = dynamic_cast<EnemyBullet*>(object.get())) {
                    ++spread;
                    const float angle = std::atan2(bullet->vy, bullet->vx);
                    const float speed = std::hypot(bullet->vx, bullet->vy);
                    const float fromAim = std::remainder(angle - yayoi->AngleToPlayer(), 6.2831855f);
                    EXPECT_GE(fromAim, -1.0001f);
                    EXPECT_LE(fromAim, 0.9901f);
                    EXPECT_GE(speed, 1.999f);
                    EXPECT_LE(speed, 2.991f);
                    EXPECT_NEAR(bullet->x, yayoi->x - 35.0f, 1e-3f);
                    EXPECT_NEAR(bullet->y, yayoi->y - 58.0f, 1e-3f);
                } else if (dynamic_cast<EnemyNormalBullet3*>(object.get())) {
                    ++fan;
                } else if (auto* big = dynamic_cast<YayoiBigBullet*>(object.get())) {
                    ++spiral;
                    if (!cycle.wrapFrame) cycle.lastSpiralOfFirstCycle = big->heading;
                    else if (cycle.firstSpiralOfSecondCycle == 0.0f) cycle.firstSpiralOfSecondCycle = big->heading;
                }
            }
            if (spread) cycle.spreadFrames.push_back(frame);
            if (fan) {
                EXPECT_EQ(fan, 4);
                cycle.fanFrames.push_back(frame);
            }
            if (spiral) {
                EXPECT_EQ(spiral, 1);
                cycle.spiralFrames.push_back(frame);
            }
            EXPECT_LE(spread, 1);
        }
        // The clock comes round on frame 1261, not after 19 seconds.
        EXPECT_EQ(cycle.wrapFrame, 1261);

        // The spread from the first frame past one second, at its pace, to 8.6 seconds.
        ASSERT_FALSE(cycle.spreadFrames.empty());
        EXPECT_EQ(cycle.spreadFrames.front(), 61);
        for (size_t i = 1; i < cycle.spreadFrames.size() && cycle.spreadFrames[i] < 1261; ++i)
            EXPECT_EQ(cycle.spreadFrames[i] - cycle.spreadFrames[i - 1], c.spreadGap) << "shot " << i;

        // The fan on the first frame past ten seconds (the timer ran on since the spread), then
        // every 31 frames.
        ASSERT_GE(cycle.fanFrames.size(), 2u);
        EXPECT_EQ(cycle.fanFrames[0], 601);
        for (size_t i = 1; i < cycle.fanFrames.size() && cycle.fanFrames[i] < 1261; ++i)
            EXPECT_EQ(cycle.fanFrames[i] - cycle.fanFrames[i - 1], 31);

        // The spiral: every frame from past 16 to 19 seconds, and the next cycle goes on turning.
        ASSERT_FALSE(cycle.spiralFrames.empty());
        EXPECT_EQ(cycle.spiralFrames.front(), 961);
        int firstCycle = 0;
        for (int f : cycle.spiralFrames) firstCycle += f < 1261;
        EXPECT_EQ(cycle.spiralFrames[firstCycle - 1] - cycle.spiralFrames.front(), firstCycle - 1);
        EXPECT_FLOAT_EQ(cycle.firstSpiralOfSecondCycle, cycle.lastSpiralOfFirstCycle + kSixteenthTurn);
        EXPECT_GT(cycle.firstSpiralOfSecondCycle, 100.0f * kSixteenthTurn);
    }
}

TEST_F(Stage5YayoiTest, SheGlidesInToXFiveHundredAndFourThenBobsInPlace) {
    Stage5Screen& stage = PlayingStage5();
    const boost::shared_ptr<Yayoi> yayoi = AddYayoi(stage);
    EXPECT_EQ(yayoi->x, 733.0f);
    EXPECT_EQ(yayoi->hp, 35000);
    EXPECT_EQ(music->calls, (std::vector<std::string>{"Open bgm/boss1.ogg loop", "Play"}));
    int stopFrame = 0;
    for (int frame = 1; frame <= 1000 && !stopFrame; ++frame) {
        yayoi->Update();
        if (yayoi->vx == 0.0f) stopFrame = frame;
    }
    ASSERT_GT(stopFrame, 0);
    // The test reads the place of the frame before: she stops one glide step past 504.
    EXPECT_LE(yayoi->baseX, 504.0f);
    EXPECT_GT(yayoi->baseX, 504.0f - 2.0f * 20.0f * 0.01666f);
    const float stoppedAt = yayoi->baseX;
    for (int i = 0; i < 100; ++i) yayoi->Update();
    EXPECT_EQ(yayoi->x, stoppedAt);
}

TEST_F(Stage5YayoiTest, TheBigBulletSpeedsUpToSixtyBreathesAndGoesOffTheField) {
    PlayingStage5();
    YayoiBigBullet bullet(320.0f, 240.0f, 0.0f);
    EXPECT_EQ(bullet.priority, 110);
    float lastX = bullet.x;
    float lowest = 1.0f;
    for (int i = 0; i < 10; ++i) {
        bullet.Act();
        lowest = std::min(lowest, bullet.scale);
        EXPECT_GT(bullet.x, lastX);
        lastX = bullet.x;
    }
    EXPECT_NEAR(bullet.speed, 0.5f, 1e-5f);
    for (int i = 0; i < 2000 && !bullet.dead; ++i) {
        bullet.x = 320.0f;  // held on the field to watch it speed up and breathe
        bullet.Act();
        lowest = std::min(lowest, bullet.scale);
        EXPECT_GE(bullet.scale, 0.83f);
        EXPECT_LE(bullet.scale, 1.0f);
    }
    EXPECT_EQ(bullet.speed, 60.0f);
    EXPECT_EQ(lowest, 0.83f);
    bullet.x = 670.0f;
    bullet.Act();
    EXPECT_TRUE(bullet.dead);
}

TEST_F(Stage5YayoiTest, HerDeathPaysAndScattersButOpensTheLastFightInsteadOfTheClear) {
    Stage5Screen& stage = PlayingStage5();
    const boost::shared_ptr<Yayoi> yayoi = AddYayoi(stage);
    for (int i = 0; i < 800; ++i) yayoi->Update();
    ASSERT_EQ(yayoi->vx, 0.0f);
    music->calls.clear();
    const std::uint32_t score = app->status->score;
    yayoi->Damage(yayoi->hp);
    EXPECT_TRUE(yayoi->dying);
    EXPECT_EQ(app->status->score, score + 30000u);
    EXPECT_EQ(CountInWorld<CoinL>(), 225);
    // No defeat: the music plays on and she can still be hit.
    EXPECT_TRUE(music->calls.empty());
    EXPECT_FALSE(currentPlayer->missDisabled);

    for (int frame = 1; frame < 180; ++frame) {
        yayoi->Update();
        ASSERT_FALSE(stage.lastBoss) << "frame " << frame;
    }
    yayoi->Update();
    EXPECT_TRUE(stage.lastBoss);
    EXPECT_TRUE(yayoi->dead);
    EXPECT_EQ(stage.clearState, 0);
    EXPECT_TRUE(app->world->enemies.Contains(CurrentEnfini));
}

TEST_F(Stage5YayoiTest, KilledWhileGlidingInSheFallsOnTheFieldAndBurstsThere) {
    Stage5Screen& stage = PlayingStage5();
    const boost::shared_ptr<Yayoi> yayoi = AddYayoi(stage);
    yayoi->Update();
    yayoi->Damage(yayoi->hp);
    const float x0 = yayoi->x;
    for (int frame = 1; frame < 180; ++frame) yayoi->Update();
    // 179 frames of a px-a-frame glide: about 60 px, not 3,580 off to the left.
    EXPECT_NEAR(yayoi->x, x0 - 179.0f * 20.0f * 0.01666f, 0.5f);
}

TEST_F(Stage5YayoiTest, OnAStageWithoutALastFightHerFallEndsQuietly) {
    StageScreen& stage = Playing(5);
    auto yayoi = app->world->AddEnemy(new Yayoi);
    yayoi->Damage(yayoi->hp);
    for (int frame = 1; frame <= 180; ++frame) yayoi->Update();
    EXPECT_TRUE(yayoi->dead);
    EXPECT_EQ(stage.clearState, 0);
}

}  // namespace
