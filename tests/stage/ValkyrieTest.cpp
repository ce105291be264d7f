// Valkyrie: her rise, her fight's timeline of fans and spirals, her wander path, her drawing, and
// her defeat with its score, coins and the clear.
#include "enemy/CoinL.hpp"
#include "enemy/EnemyBullet.hpp"
#include "enemy/EnemyNormalBullet3.hpp"
#include "object/GameStatus.hpp"
#include "tests/stage/Stage4Fixture.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

using namespace stage4test;

namespace {

// What one frame of her Act shot.
enum Shot : char { kFan = 'F', kSpiralUp = '+', kSpiralDown = '-' };

struct Timeline {
    int entryEnd = 0;                          // the frame the fight mode began
    std::vector<std::pair<int, char>> shots;   // (frame, what)
    std::vector<std::pair<float, float>> wander;  // the wander points, the first one included
    std::vector<int> wanderFrames;             // the counted fight frames on which they changed
};

class ValkyrieTest : public Stage4Fixture {
protected:
    // A Valkyrie of the stage's, run outside the world for `frames` frames of Act.
    Timeline Run(Valkyrie& boss, int frames) {
        Timeline t;
        t.wander.emplace_back(boss.wanderX, boss.wanderY);
        int fightFrames = 0;
        for (int frame = 1; frame <= frames; ++frame) {
            const bool counted = boss.mode == Valkyrie::kFight && boss.waitFrames == 0;
            const bool turningUp = boss.attackPhase == Valkyrie::kSpiralUp;
            const std::size_t before = app->world->objects.size();
            boss.Act();
            if (!t.entryEnd && boss.mode == Valkyrie::kFight) t.entryEnd = frame;
            fightFrames += counted;
            const std::size_t added = app->world->objects.size() - before;
            if (added == 8) {
                EXPECT_NE(dynamic_cast<EnemyNormalBullet3*>(app->world->objects.back().get()), nullptr);
                t.shots.emplace_back(frame, kFan);
            } else if (added == 7) {
                EXPECT_NE(dynamic_cast<EnemyBullet*>(app->world->objects.back().get()), nullptr);
                t.shots.emplace_back(frame, turningUp ? kSpiralUp : kSpiralDown);
            } else {
                EXPECT_EQ(added, 0u) << "frame " << frame;
            }
            if (std::pair{boss.wanderX, boss.wanderY} != t.wander.back()) {
                t.wander.emplace_back(boss.wanderX, boss.wanderY);
                t.wanderFrames.push_back(fightFrames);
            }
        }
        return t;
    }

    std::unique_ptr<Valkyrie> TakeBoss(Stage4Screen& stage) {
        return std::unique_ptr<Valkyrie>(static_cast<Valkyrie*>(stage.parkedBoss.release()));
    }
};

// The fight as the player meets it: the rise ends on frame 176 and 180 frames pass; five series
// of seven fans, 6 frames apart and 60 frames between series; 120 frames; a positive spiral of 31
// frames, three negative ones with 120 frames after the first two; 240 frames; and a series of
// only 4 fans, the count of the spirals being left standing. The same at every difficulty, only
// the hit points differ.
TEST_F(ValkyrieTest, TheFightRunsItsFansAndSpiralsOnTheirTimelineAtEveryDifficulty) {
    std::vector<std::pair<int, char>> expected;
    int frame = 176 + 180 + 6;
    for (int series = 0; series < 5; ++series) {
        for (int fan = 0; fan < 7; ++fan) expected.emplace_back(frame + 6 * fan, kFan);
        frame += 6 * 6 + (series < 4 ? 66 : 121);
    }
    // `frame` is kept on the frame after the last one shot.
    const auto spiral = [&](char sign) {
        for (int i = 0; i < 31; ++i) expected.emplace_back(frame + i, sign);
        frame += 31;
    };
    spiral(kSpiralUp);
    spiral(kSpiralDown);
    frame += 120;
    spiral(kSpiralDown);
    frame += 120;
    spiral(kSpiralDown);
    frame += 240 + 5;  // the 6th frame after the pause
    for (int fan = 0; fan < 4; ++fan) expected.emplace_back(frame + 6 * fan, kFan);
    const int frames = frame + 6 * 3 + 60;  // the next series would come 6 frames on

    const int hitPoints[] = {25000, 30000, 40000, 40000};
    Timeline first;
    for (int level = 0; level < 4; ++level) {
        SCOPED_TRACE(level);
        SetLevel(level);
        std::unique_ptr<Valkyrie> boss = TakeBoss(BuildStage());
        EXPECT_EQ(boss->hp, hitPoints[level]);
        Timeline t = Run(*boss, frames);
        EXPECT_EQ(t.entryEnd, 176);
        EXPECT_EQ(t.shots.size(), expected.size());
        for (std::size_t i = 0; i < std::min(t.shots.size(), expected.size()); ++i) {
            ASSERT_EQ(t.shots[i], expected[i]) << "shot " << i << " of " << expected.size();
        }
        if (level == 0) first = t;
        EXPECT_EQ(t.wander, first.wander);
        app->screen.reset();
    }
}

// The shots themselves: a fan of eight at 210 px/s, 0.2 rad apart from 0.3 rad on one side of the
// heroine; a spiral frame of seven, each 0.015 rad on and 0.25 px a frame faster; 217 bullets in a
// spiral, its angle back at 0 at the end.
TEST_F(ValkyrieTest, AFanAimsAboutTheHeroineAndASpiralSteps) {
    std::unique_ptr<Valkyrie> boss = TakeBoss(BuildStage());
    currentPlayer->x = 100.0f;
    currentPlayer->y = 400.0f;
    // On to the frame of the first fan.
    while (boss->mode != Valkyrie::kFight || boss->waitFrames > 0 || boss->shotTimer < 5) boss->Act();
    const std::size_t before = app->world->objects.size();
    const float aim = boss->AngleToPlayer();
    boss->Act();
    ASSERT_EQ(app->world->objects.size(), before + 8);
    auto bullet = std::next(app->world->objects.begin(), static_cast<long>(before));
    for (int i = 0; i < 8; ++i, ++bullet) {
        const auto& b = dynamic_cast<const EnemyNormalBullet3&>(**bullet);
        EXPECT_NEAR(std::remainder(std::atan2(b.vy, b.vx) - (aim - 0.3f + 0.2f * static_cast<float>(i)), 2.0 * M_PI), 0.0, 1e-5) << i;
        EXPECT_NEAR(std::hypot(b.vx, b.vy), 210.0f, 1e-3) << i;
    }

    // On to the first spiral.
    while (boss->attackPhase != Valkyrie::kSpiralUp || boss->waitFrames > 0) boss->Act();
    const std::size_t spiralStart = app->world->objects.size();
    boss->Act();
    bullet = std::next(app->world->objects.begin(), static_cast<long>(spiralStart));
    for (int i = 0; i < 7; ++i, ++bullet) {
        const auto& b = dynamic_cast<const EnemyBullet&>(**bullet);
        EXPECT_NEAR(std::remainder(std::atan2(b.vy, b.vx) - (0.1f + 0.015f * static_cast<float>(i + 1)), 2.0 * M_PI), 0.0, 1e-5) << i;
        EXPECT_NEAR(std::hypot(b.vx, b.vy), 2.0f + 0.25f * static_cast<float>(i), 1e-5) << i;
    }
    while (boss->attackPhase == Valkyrie::kSpiralUp) boss->Act();
    EXPECT_EQ(app->world->objects.size() - spiralStart, 217u);
    EXPECT_EQ(boss->spiralAngle, 0.0f);
}

// The wander path: the first point is (640, 240); every 300 frames of the fight, pauses not
// counted, a new one from her own generator seeded with 122, x first.
TEST_F(ValkyrieTest, SheWandersToPointsFromHerOwnGeneratorEvery300FightFrames) {
    std::unique_ptr<Valkyrie> boss = TakeBoss(BuildStage());
    const Timeline t = Run(*boss, 6000);
    SeededRandom reference(122);
    std::vector<std::pair<float, float>> expected{{640.0f, 240.0f}};
    std::vector<int> frames;
    for (std::size_t i = 1; i < t.wander.size(); ++i) {
        const int x = reference.Next();
        const int y = reference.Next();
        expected.emplace_back(static_cast<float>(500 + x % 120), static_cast<float>(110 + y % 360));
        frames.push_back(300 * static_cast<int>(i));
    }
    ASSERT_GE(t.wander.size(), 5u);
    EXPECT_EQ(t.wander, expected);
    EXPECT_EQ(t.wanderFrames, frames);
    // She drifts toward the point in every phase and stands on it once the bob is taken off.
    EXPECT_EQ(boss->x, boss->baseX);
    EXPECT_NEAR(boss->y, boss->baseY + 15.0f * std::sin(boss->bobAngle), 1e-4);
}

// Wings, legs, then the body, each centred on its 256 px square.
TEST_F(ValkyrieTest, SheDrawsHerWingsLegsAndBodyInOrder) {
    std::unique_ptr<Valkyrie> boss = TakeBoss(BuildStage());
    boss->x = 300.0f;
    boss->y = 200.0f;
    device->strips.clear();
    boss->Draw();
    ASSERT_EQ(device->strips.size(), 3u);
    const struct {
        const Image& image;
        float left, top;
    } parts[] = {{boss->wingImage, 320.0f, 190.0f}, {boss->legImage, 301.0f, 208.0f}, {boss->bodyImage, 300.0f, 200.0f}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(device->strips[i].texture, parts[i].image.Texture());
        EXPECT_FLOAT_EQ(device->strips[i].vertices[0].x, parts[i].left - 128.0f - 0.5f);
        EXPECT_FLOAT_EQ(device->strips[i].vertices[0].y, parts[i].top - 128.0f - 0.5f);
    }
}

// Beaten: 80000 points once however often she is hit, 400 large coins collected on their own,
// the music stopped; the fall lasts 179 frames and on the 180th the stage clear begins.
TEST_F(ValkyrieTest, HerDefeatPaysOnceScattersFourHundredCoinsAndStartsTheClearOnFrame180) {
    Stage4Screen& stage = BuildStage();
    stage.OnEvent(10, 0);
    Valkyrie& boss = *FindInWorld<Valkyrie>();
    for (int i = 0; i < 600; ++i) boss.Act();  // into the fight
    music->calls.clear();
    const std::uint32_t score = app->status->score;
    const int coins = CountInWorld<CoinL>();

    boss.Damage(boss.hp);
    boss.DieOnce();
    EXPECT_EQ(app->status->score, score + 80000u);
    EXPECT_EQ(CountInWorld<CoinL>() - coins, 400);
    EXPECT_EQ(music->calls, std::vector<std::string>{"Stop"});
    EXPECT_TRUE(currentPlayer->missDisabled);
    EXPECT_FALSE(app->world->enemies.Contains(&boss));

    for (int frame = 1; frame < 180; ++frame) {
        boss.Update();
        ASSERT_EQ(stage.clearState, 0) << frame;
        ASSERT_FALSE(boss.dead) << frame;
    }
    boss.Update();
    EXPECT_EQ(stage.clearState, 1);
    EXPECT_TRUE(boss.dead);
    EXPECT_EQ(app->status->score, score + 80000u);
}

}  // namespace
