/*
 * Flies the rabbit along a curve by constant pushes on its velocity, and holds the flight,
 * pictures and rewards that other rabbits borrow. Act steps first, so the shot is judged and fired
 * from the new position.
 */
#include "enemy/EnemyRabit1.hpp"

#include "core/Random.hpp"
#include "enemy/EnemyBullet.hpp"
#include "enemy/Item.hpp"
#include "enemy/KindParts.hpp"
#include "enemy/WorldAccess.hpp"
#include "lib/CommonResources.hpp"

EnemyRabit1::EnemyRabit1() {
    GiveSmallBody(*this);
    hp = 1;
    vx = -10.0f / 3.0f;
}

// The step uses the old speed and then changes it. From -10/3 the rabbit covers about 224 px to
// the left before vx turns positive on the 134th step.
void EnemyRabit1::Hop(EnemyBase& rabbit) {
    rabbit.x += rabbit.vx;
    rabbit.y += rabbit.vy;
    rabbit.vx += 0.025f;
    rabbit.vy += 0.011111111f;
}

void EnemyRabit1::Act() {
    Hop(*this);
    if (!fired && x <= 500.0f && CurrentGameLevel() > 0) {
        // Spent even when she is too close for the bullet.
        fired = true;
        if (DistanceToPlayer() > 200.0f) AddToWorld(new EnemyBullet(x, y, AngleToPlayer(), 3.0f, 0));
    }
    KillIfOffScreen();
}

void EnemyRabit1::DrawRabbit(const ViewObject& rabbit) { DrawKindPicture(rabbit, &CommonResources::rabit, 32); }

void EnemyRabit1::DrawRedRabbit(const ViewObject& rabbit) { DrawKindPicture(rabbit, &CommonResources::rabitR, 32); }

void EnemyRabit1::Draw() { DrawRabbit(*this); }

void EnemyRabit1::PayRabbit(const ViewObject& rabbit) { PayScoreAndCoin(rabbit, 100); }

void EnemyRabit1::DeathSequence() {
    PayRabbit(*this);
    EnemyBase::DeathSequence();
}

void EnemyRabit1::PayWithItem(Item* (*make)(float x, float y, float angle)) {
    PayScore(200);
    const int draw = GameRandom::Next();
    // A non-negative draw gives 2.36 to 3.92 radians, a quarter turn around straight left (3.14).
    // A draw of 235 leaves 78, so 0.78 + 2.36 is about 3.14.
    const float angle = static_cast<float>(draw % 157) * 0.01f + 3.1415927f - 0.7853982f;
    AddToWorld(make(x, y, angle));
    EnemyBase::DeathSequence();
}
