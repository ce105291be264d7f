// What each kind pays when it is destroyed: its score, its coins or its item, the burning fall of
// the big ones, and the shared random draws of the whole end, with the Coin setting on and off.
#include "enemy/CoinM.hpp"
#include "enemy/ItemBom.hpp"
#include "enemy/ItemOption.hpp"
#include "enemy/ItemPower.hpp"
#include "object/Explosion.hpp"
#include "tests/support/KindsFixture.hpp"

#include <cmath>
#include <string>
#include <typeinfo>

namespace {

struct End {
    std::uint32_t score = 0;
    int frames = 0;       // updates from the fatal hit until the enemy was dead
    int coins = 0;        // CoinM, worth 200, called to the heroine, all where the enemy ended
    int otherCoins = 0;   // any other coin, or a CoinM that is not so
    std::string item;     // the item's class, "" for none
    float itemAngle = 0.0f;
    int explosions = 0;
    int draws = 0;
};

class KindsDeathTest : public KindsFixture {
protected:
    // Flies the kind for `frames` frames, destroys it with Damage and runs its end.
    End Destroy(int id, int row, int frames) {
        End end;
        const boost::shared_ptr<EnemyBase> enemy = Spawn(id, row);
        EXPECT_TRUE(enemy);
        if (!enemy) return end;
        for (int frame = 0; frame < frames; ++frame) enemy->Update();
        World().objects.resize(1);  // what it fired so far
        const std::uint32_t score = Status().score;
        MarkDraws();
        enemy->Damage(enemy->hp);
        EXPECT_TRUE(enemy->dying);
        EXPECT_FALSE(World().enemies.Contains(enemy.get()));
        while (!enemy->dead && end.frames < 100) {
            enemy->Update();
            ++end.frames;
        }
        end.draws = Draws();
        end.score = Status().score - score;
        for (const ObjectManager::Ptr& object : World().objects) {
            if (const auto* coin = dynamic_cast<const Coin*>(object.get())) {
                const bool middle = typeid(*coin) == typeid(CoinM) && coin->value == 200 && coin->autoCollect &&
                                    coin->x == enemy->x && coin->y == enemy->y;
                ++(middle ? end.coins : end.otherCoins);
            } else if (const auto* item = dynamic_cast<const Item*>(object.get())) {
                end.item = typeid(*item) == typeid(ItemPower)    ? "ItemPower"
                           : typeid(*item) == typeid(ItemOption) ? "ItemOption"
                           : typeid(*item) == typeid(ItemBom)    ? "ItemBom"
                                                                 : "?";
                end.itemAngle = std::atan2(item->vy, item->vx);
            } else if (dynamic_cast<const Explosion*>(object.get())) {
                ++end.explosions;
            }
        }
        return end;
    }
};

TEST_F(KindsDeathTest, EachKindPaysItsRewardAndEndsInTheBaseBurst) {
    // The base burst at Effect 1: the explosion's draw, 8 sparks of two, and per debris piece two
    // draws and the piece's own two. A burning frame draws two for its spark, and every 4th
    // frame three more and its explosion's one.
    const auto burst = [](int debris) { return 1 + 8 * 2 + debris * 4; };
    const auto burning = [](int frames) { return frames * 2 + frames / 4 * 4; };
    // The first draw after seed 0 is 38: the item flies at 0.38 + 3π/4.
    const float itemAngle = 0.38f + 3.1415927f - 0.7853982f;
    const struct {
        const char* name;
        int id, row, flown;
        std::uint32_t score;
        int frames, coins;
        const char* item;
        int explosions, draws;
    } cases[] = {
        {"rabbit", 1, 5, 10, 100, 1, 1, "", 1, burst(10)},
        {"fast rabbit", 9, 5, 10, 100, 1, 1, "", 1, burst(10)},
        {"red rabbit 1", 5, 5, 10, 200, 1, 0, "ItemPower", 1, 1 + burst(10)},
        {"red rabbit 2", 6, 5, 10, 200, 1, 0, "ItemOption", 1, 1 + burst(10)},
        {"red rabbit 3", 15, 5, 10, 200, 1, 0, "ItemBom", 1, 1 + burst(10)},
        {"chick", 2, 5, 10, 200, 1, 1, "", 1, burst(10)},
        {"red apple", 18, 5, 10, 200, 1, 1, "", 1, burst(10)},
        {"blue apple", 19, 5, 10, 200, 1, 1, "", 1, burst(10)},
        {"diving rabbit", 3, 10, 10, 150, 1, 1, "", 1, burst(10)},
        {"pumpkin", 23, 5, 10, 150, 1, 1, "", 1, burst(10)},
        {"vector ball", 21, 7, 10, 1500, 1, 36, "", 1, burst(30)},
        {"big rabbit", 7, 5, 10, 1000, 20, 25, "", 1 + 4, burning(19) + burst(20)},
        {"blue witch", 28, 5, 10, 800, 20, 25, "", 1 + 4, burning(19) + burst(20)},
        {"seal ball", 4, 5, 10, 1000, 30, 121, "", 1 + 7, burning(29) + burst(20)},
        {"white witch", 29, 5, 10, 1200, 30, 36, "", 1 + 7, burning(29) + burst(20)},
    };
    for (int coinSetting : {1, 0}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (coinSetting ? "" : ", Coin 0"));
            Settings().Coin = coinSetting;
            GameRandom::Seed(0);
            const End end = Destroy(c.id, c.row, c.flown);
            EXPECT_EQ(end.score, c.score);
            EXPECT_EQ(end.frames, c.frames);
            EXPECT_EQ(end.coins, coinSetting ? c.coins : 0);
            EXPECT_EQ(end.otherCoins, 0);
            EXPECT_EQ(end.item, c.item);
            if (!end.item.empty()) {
                EXPECT_FLOAT_EQ(end.itemAngle, itemAngle);
            }
            EXPECT_EQ(end.explosions, c.explosions);
            // Coins draw nothing: the Coin setting leaves the random course alone.
            EXPECT_EQ(end.draws, c.draws);
            World().Clear();
        }
    }
}

TEST_F(KindsDeathTest, ABurningKindFallsWhereItIsGoingAndPaysFromWhereItFell) {
    const boost::shared_ptr<EnemyBase> rabbit = Spawn(7, 5);
    rabbit->Update();
    const float startX = rabbit->x;
    const float startY = rabbit->y;
    rabbit->Damage(1000);
    for (int frame = 1; frame <= 19; ++frame) {
        rabbit->Update();
        EXPECT_EQ(rabbit->deathFrame, frame);
        EXPECT_EQ(rabbit->burnFrame, frame);
        EXPECT_FALSE(rabbit->dead);
        EXPECT_EQ(Status().score, 0u);
    }
    EXPECT_LT(rabbit->x, startX);  // still on its way left
    EXPECT_GT(rabbit->y, startY);  // and falling
    rabbit->Update();
    EXPECT_TRUE(rabbit->dead);
    EXPECT_EQ(rabbit->burnFrame, 19);
    EXPECT_EQ(Status().score, 1000u);
}

} // namespace
