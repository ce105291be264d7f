// Ten seconds of play without a screen: scripted enemies cross the field and fire every bullet
// kind at a moving heroine, die into coins, a bomb-like walk now and then turns the bullets into
// coins, and she collects them all.
#include "enemy/Coin.hpp"
#include "enemy/CoinM.hpp"
#include "enemy/CoinS.hpp"
#include "enemy/EnemyBigBullet.hpp"
#include "enemy/EnemyBlueray.hpp"
#include "enemy/EnemyBullet.hpp"
#include "enemy/EnemyMiniBullet.hpp"
#include "enemy/EnemyNeedle.hpp"
#include "enemy/EnemyNormalBullet.hpp"
#include "enemy/EnemyNormalBullet3.hpp"
#include "enemy/WorldAccess.hpp"
#include "object/WorldDigest.hpp"
#include "tests/support/EnemyFixture.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

struct Outcome {
    std::uint64_t digest = 0;
    int kills = 0;
    int smallCoins = 0;   // spawned over the run
    int middleCoins = 0;
    int kindsFired[7] = {};
};

class EnemyPlayTest : public EnemyFixture {
protected:
    // One shot of the kind `k` from the enemy toward the heroine.
    static void Fire(StandInEnemy& e, int k) {
        const float a = e.AngleToPlayer();
        const float c = std::cos(a);
        const float s = std::sin(a);
        switch (k) {
            case 0: AddToWorld(new EnemyBullet(e.x, e.y, a, 3.0f, 0)); break;
            case 1: AddToWorld(new EnemyMiniBullet(e.x, e.y, a, 4.0f, 0)); break;
            case 2: AddToWorld(new EnemyNeedle(e.x, e.y, a, 5.0f, 0)); break;
            case 3: AddToWorld(new EnemyNormalBullet(e.x, e.y, c * 200.0f, s * 200.0f, 0)); break;
            case 4: AddToWorld(new EnemyNormalBullet3(e.x, e.y, c * 200.0f, s * 200.0f, 0)); break;
            case 5: AddToWorld(new EnemyBigBullet(e.x, e.y, c * 150.0f, s * 150.0f, 0)); break;
            default: theGame->world->AddEnemy(new EnemyBlueray(e.x, e.y, c * 200.0f, s * 200.0f)); break;
        }
    }

    Outcome Play() {
        World().Clear();
        GameRandom::Seed(0);
        Status().Reset();
        Status().mana.Set(0.0f);
        heroine.missDisabled = true;  // the bullets touch her, but she must stay to collect
        Outcome out;
        int shotNumber = 0;
        const auto script = [&](StandInEnemy& e) {
            e.x -= 1.0f;
            e.y += std::sin(static_cast<float>(e.acts) * 0.05f);
            if (e.acts % 20 == 0) {
                const int k = shotNumber++ % 7;
                out.kindsFired[k] += 1;
                Fire(e, k);
            }
            if (e.acts == 150) e.Damage(e.hp);  // the heroine's shots, as it were
        };
        const auto reward = [&](StandInEnemy& e) {
            out.kills += 1;
            Status().AddScore(50);
            SpawnCoin(e.x, e.y, 0.0f, -1.0f, 2, 0, true);
            ScatterCoins(e.x, e.y, 10, 2, true);
        };
        for (int frame = 0; frame < 800; ++frame) {
            // She weaves about the left half of the field.
            PlaceHeroine(120.0f + 60.0f * std::sin(static_cast<float>(frame) * 0.02f),
                         240.0f + 120.0f * std::sin(static_cast<float>(frame) * 0.013f));
            if (frame < 600 && frame % 40 == 0) {
                auto* enemy = new StandInEnemy(script, reward);
                enemy->hp = 5;
                enemy->SetPosition(560.0f, static_cast<float>(140 + (frame * 37) % 200));
                World().AddEnemy(enemy);
            }
            if (frame < 600 && frame % 150 == 149) {
                // A bomb: every enemy of the list, bullets included, takes its damage.
                for (const auto& object : World().objects) {
                    auto* enemy = dynamic_cast<EnemyBase*>(object.get());
                    if (enemy && !object->dead && enemy->hp > 0 && !dynamic_cast<StandInEnemy*>(enemy))
                        enemy->Damage(100);
                }
            }
            Frames(1);
            // Coins spun once are this frame's newcomers, collected at once or not.
            for (const auto& object : World().objects) {
                const auto* coin = dynamic_cast<const Coin*>(object.get());
                if (coin == nullptr || coin->spin != 0.08f) continue;
                out.smallCoins += dynamic_cast<const CoinS*>(coin) != nullptr;
                out.middleCoins += dynamic_cast<const CoinM*>(coin) != nullptr;
            }
        }
        out.digest = WorldDigest(Status(), World());
        return out;
    }
};

TEST_F(EnemyPlayTest, EnemiesFireEveryKindDieIntoCoinsAndSheCollectsThemAll) {
    const Outcome first = Play();
    EXPECT_EQ(first.kills, 15);
    for (int k = 0; k < 7; ++k) EXPECT_GT(first.kindsFired[k], 0) << k;
    EXPECT_GT(first.middleCoins, 15 * 17) << "the drops, and the coins of destroyed big bullets";
    EXPECT_GT(first.smallCoins, 0);
    EXPECT_EQ(CountListed<Coin>(), 0) << "every coin reached her";
    const int coins = first.smallCoins + first.middleCoins;
    EXPECT_EQ(Status().coins, static_cast<std::uint32_t>(coins));
    EXPECT_EQ(Status().score, static_cast<std::uint32_t>(50 * first.kills + 100 * first.smallCoins +
                                                         200 * first.middleCoins));
    EXPECT_FLOAT_EQ(Status().mana.value, std::min(0.25f * static_cast<float>(coins), 100.0f));

    const Outcome second = Play();
    EXPECT_EQ(second.digest, first.digest);
    EXPECT_EQ(second.smallCoins, first.smallCoins);
}

} // namespace
