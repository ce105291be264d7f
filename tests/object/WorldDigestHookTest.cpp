// The world digest asks every object for the state of its own it wants seen.
#include "core/Digest.hpp"
#include "core/GameData.hpp"
#include "enemy/EnemyBase.hpp"
#include "object/GameStatus.hpp"
#include "object/ObjectManager.hpp"
#include "object/WorldDigest.hpp"
#include "tests/support/StandInEnemy.hpp"

#include <gtest/gtest.h>

namespace {

// Shows one number of its own to the digest.
class Counter : public ObjectBase {
public:
    void FoldDigest(Digest& digest) const override { digest.Fold(value); }
    int value = 0;
};

TEST(WorldDigestHook, AnObjectsOwnStateChangesTheDigest) {
    GameData settings;
    GameStatus status(settings);
    ObjectManager world;
    auto* counter = new Counter;
    world.Add(counter);
    const std::uint64_t before = WorldDigest(status, world);
    EXPECT_EQ(WorldDigest(status, world), before);
    counter->value = 1;
    EXPECT_NE(WorldDigest(status, world), before);
    counter->value = 0;
    EXPECT_EQ(WorldDigest(status, world), before);
}

TEST(WorldDigestHook, TellsApartEnemiesThatTookDifferentDamage) {
    GameData settings;
    GameStatus status(settings);
    ObjectManager world;
    auto* enemy = new testsupport::StandInEnemy;
    enemy->hp = 100;
    world.Add(enemy);
    const std::uint64_t full = WorldDigest(status, world);
    enemy->hp = 90;
    EXPECT_NE(WorldDigest(status, world), full);
}

} // namespace
