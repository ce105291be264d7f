#include "enemy/CoinM.hpp"
#include "enemy/CoinS.hpp"
#include "enemy/EnemyBigBullet.hpp"
#include "enemy/EnemyBlueray.hpp"
#include "enemy/EnemyBullet.hpp"
#include "enemy/EnemyMiniBullet.hpp"
#include "enemy/EnemyNeedle.hpp"
#include "enemy/EnemyNormalBullet.hpp"
#include "enemy/EnemyNormalBullet3.hpp"
#include "object/Broken.hpp"
#include "tests/support/EnemyFixture.hpp"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

// Every kind from (320, 240) heading right: the angle kinds at 3 px a frame, the velocity kinds
// at 180 px a second (3 px a frame in the game's 0.01666 steps, almost).
struct Kind {
    std::string name;
    std::function<EnemyBase*(float x, float y)> make;
    float stepX;          // the move of one frame
    int priority;
    int coin;             // what its destruction leaves: 0 nothing, 1 a CoinS, 2 a CoinM
    int cellWidth;        // of its picture
    bool drawnAtTruncated;
};

const std::vector<Kind>& Kinds() {
    static const std::vector<Kind> kinds = {
        {"EnemyBullet", [](float x, float y) { return new EnemyBullet(x, y, 0.0f, 3.0f, 7); }, 3.0f, 100, 1, 16, false},
        {"EnemyMiniBullet", [](float x, float y) { return new EnemyMiniBullet(x, y, 0.0f, 3.0f, 7); }, 3.0f, 100, 1,
         10, true},
        {"EnemyNeedle", [](float x, float y) { return new EnemyNeedle(x, y, 0.0f, 3.0f, 7); }, 3.0f, 100, 1, 32, true},
        {"EnemyNormalBullet", [](float x, float y) { return new EnemyNormalBullet(x, y, 180.0f, 0.0f, 7); },
         180.0f * 0.01666f, 100, 1, 12, true},
        {"EnemyNormalBullet3", [](float x, float y) { return new EnemyNormalBullet3(x, y, 180.0f, 0.0f, 7); },
         180.0f * 0.01666f, 100, 1, 16, true},
        {"EnemyBigBullet", [](float x, float y) { return new EnemyBigBullet(x, y, 180.0f, 0.0f, 7); },
         180.0f * 0.01666f, 110, 2, 32, true},
        {"EnemyBlueray", [](float x, float y) { return new EnemyBlueray(x, y, 180.0f, 0.0f); }, 180.0f * 0.01666f,
         120, 0, 13, true},
    };
    return kinds;
}

// A bullet goes in as its creators add it: the blue ray with AddEnemy, the others with Add.
void AddAsCreated(NivoraObjectManager& world, EnemyBase* bullet) {
    if (bullet->IsEnemy()) {
        world.AddEnemy(bullet);
    } else {
        world.Add(bullet);
    }
}

class BulletKindsTest : public EnemyFixture {};

TEST_F(BulletKindsTest, EachKindFliesStraightAndIsKilledBeyondTheMarginWithoutACoin) {
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        World().Clear();
        EnemyBase* bullet = kind.make(320.0f, 240.0f);
        AddAsCreated(World(), bullet);
        EXPECT_EQ(bullet->priority, kind.priority);
        EXPECT_EQ(bullet->hp, 1);
        bullet->Update();
        EXPECT_FLOAT_EQ(bullet->x, 320.0f + kind.stepX);
        EXPECT_EQ(bullet->y, 240.0f);
        if (kind.name == "EnemyNeedle") {
            EXPECT_EQ(bullet->vx, 0.0f) << "a needle moves by its angle and speed";
        }
        // Half a step short of the 30-pixel margin its box still reaches it; a step later it is beyond.
        const int half = bullet->width / 2;
        bullet->x = 670.0f + static_cast<float>(half) - 1.5f * kind.stepX;
        bullet->Update();
        EXPECT_FALSE(bullet->dead);
        bullet->Update();
        EXPECT_TRUE(bullet->dead);
        Frames(1);
        EXPECT_EQ(CountListed<Coin>(), 0);
        EXPECT_TRUE(World().objects.empty());
    }
}

// A walk over the whole world list, as the bombs make it, turns every bullet into its coin even
// with the Coin setting off; only the blue ray is in the registry, and it leaves nothing.
TEST_F(BulletKindsTest, ABombLikeWalkTurnsBulletsIntoCoinsWhateverTheCoinSetting) {
    Settings().Coin = 0;
    for (const Kind& kind : Kinds()) AddAsCreated(World(), kind.make(320.0f, 240.0f));
    std::vector<std::string> registered;
    World().enemies.Walk([&](EnemyBase& enemy, const auto&) {
        registered.push_back(dynamic_cast<EnemyBlueray*>(&enemy) ? "EnemyBlueray" : "other");
        return false;
    });
    EXPECT_EQ(registered, std::vector<std::string>{"EnemyBlueray"});

    std::vector<EnemyBase*> bullets;
    for (const auto& object : World().objects) {
        if (auto* enemy = dynamic_cast<EnemyBase*>(object.get())) bullets.push_back(enemy);
    }
    ASSERT_EQ(bullets.size(), Kinds().size());
    for (EnemyBase* bullet : bullets) bullet->Damage(1000);
    int expectedS = 0;
    int expectedM = 0;
    for (const Kind& kind : Kinds()) {
        expectedS += kind.coin == 1;
        expectedM += kind.coin == 2;
    }
    EXPECT_EQ(CountListed<CoinS>(), expectedS);
    EXPECT_EQ(CountListed<CoinM>(), expectedM);
    const CoinS* coin = FirstListed<CoinS>();
    EXPECT_EQ(coin->x, 320.0f);
    EXPECT_EQ(coin->vy, -0.1f);
    EXPECT_EQ(coin->priority, 900);
    EXPECT_TRUE(coin->autoCollect);
    EXPECT_TRUE(World().enemies.empty());

    // On the next update each plays the base death: a bullet's three debris pieces at Effect 1.
    for (EnemyBase* bullet : bullets) bullet->Update();
    EXPECT_EQ(CountListed<Broken>(), 3 * 6 + 10);
}

// The pulse in single precision: 1.0 up to 1.12, down to 0.88 and back, 24 frames a cycle.
TEST_F(BulletKindsTest, TheRoundBulletPulsesTwentyFourFramesACycle) {
    EnemyBullet bullet(320.0f, 240.0f, 0.0f, 0.0f, 0);
    std::vector<int> turns;
    float highest = 0.0f;
    float lowest = 2.0f;
    bool growing = bullet.growing;
    for (int frame = 1; frame <= 54; ++frame) {
        bullet.Act();
        highest = std::max(highest, bullet.scale);
        lowest = std::min(lowest, bullet.scale);
        if (bullet.growing != growing) turns.push_back(frame);
        growing = bullet.growing;
    }
    EXPECT_EQ(turns, (std::vector<int>{6, 18, 30, 42, 54}));
    EXPECT_NEAR(highest, 1.12f, 1e-5f);
    EXPECT_NEAR(lowest, 0.88f, 1e-5f);
}

// The big bullet reaches 1.0 on its first frame, then breathes to 0.78 and back, 7 frames each way.
TEST_F(BulletKindsTest, TheBigBulletBreathesBetweenItsBounds) {
    EnemyBigBullet bullet(320.0f, 240.0f, 0.0f, 0.0f, 0);
    std::vector<float> scales;
    for (int frame = 1; frame <= 15; ++frame) {
        bullet.Act();
        scales.push_back(bullet.scale);
    }
    EXPECT_EQ(scales[0], 1.0f);
    EXPECT_EQ(scales[7], 0.78f);
    EXPECT_GT(scales[6], 0.78f);
    EXPECT_EQ(scales[14], 1.0f);
    EXPECT_LT(scales[13], 1.0f);
    EXPECT_FLOAT_EQ(scales[1], 1.0f - 2.0f * 0.01666f);
}

class BulletDrawTest : public EnemyGameFixture {};

// The round bullet draws the "Bullet" picture at its exact position; the others their cell at the
// truncated position.
TEST_F(BulletDrawTest, EachKindDrawsItsPictureAtItsPosition) {
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        device->strips.clear();
        std::unique_ptr<EnemyBase> bullet(kind.make(100.75f, 50.25f));
        bullet->Draw();
        ASSERT_EQ(device->strips.size(), 1u);
        const auto& corner = device->strips[0].vertices[0];
        const Image& picture = kind.name == "EnemyBullet"   ? app->resources->bullet
                               : kind.name == "EnemyNeedle" ? app->resources->needle
                                                            : app->resources->eshot;
        EXPECT_EQ(device->strips[0].texture, picture.Texture());
        const float expectedX = kind.drawnAtTruncated ? 100.0f : 100.75f;
        EXPECT_FLOAT_EQ(corner.x + 0.5f + static_cast<float>(kind.cellWidth / 2), expectedX);
        EXPECT_EQ(corner.color >> 24, 255u);
    }
}

} // namespace
