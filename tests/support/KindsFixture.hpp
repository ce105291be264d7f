#pragma once
// The enemy world of EnemyFixture with the enemy factory as start-up fills it: every kind of the
// event maps, spawned as the stage's default event handling spawns them.
#include "app/Factories.hpp"
#include "enemy/EnemyBase.hpp"
#include "enemy/MapEnemy.hpp"
#include "tests/support/EnemyFixture.hpp"

#include <boost/shared_ptr.hpp>

class KindsFixture : public EnemyFixture {
protected:
    void SetUp() override {
        EnemyFixture::SetUp();
        RegisterEnemies(game->objectFactory);
    }

    // The enemy of a map cell at `row`: created, placed just beyond the right edge and added to
    // the world list and its registry.
    boost::shared_ptr<EnemyBase> Spawn(int id, int row) {
        EnemyBase* enemy = CreateMapEnemy(game->objectFactory, id);
        if (!enemy) return {};
        enemy->SetPosition(static_cast<float>(640 + enemy->width / 2), static_cast<float>(row * 32));
        return World().AddEnemy(enemy);
    }
};
