/*
 * Drifts an enemy left with a random vertical wobble, lets it fire at most once, and hands its
 * death to the base class when BurnedDown reports true.
 */
#include "enemy/SealBoll.hpp"

#include "core/Random.hpp"
#include "enemy/EnemyBullet.hpp"
#include "enemy/KindParts.hpp"
#include "enemy/WorldAccess.hpp"

#include <cmath>

SealBoll::SealBoll() {
    width = 86;
    height = 75;
    hitRect = {-33, -27, 33, 27};
    hp = 900;
    vx = -1.666666f;
    debrisCount = 20;
}

void SealBoll::Act() {
    // The wobble: the sine of a whole number of radians, 0 to 5.
    const int draw = GameRandom::Next();
    vy += std::sin(static_cast<float>(draw % 6)) * 0.01f;
    x += vx;
    y += vy;
    if (CurrentGameLevel() > 0 && x <= 500.0f && !fired) {
        // Set before the distance test, so a player within 200 pixels at this moment uses up the
        // shot without a bullet.
        fired = true;
        if (DistanceToPlayer() > 200.0f) AddToWorld(new EnemyBullet(x, y, AngleToPlayer(), 3.0f, 0));
    }
    KillIfOffScreen();
}

void SealBoll::Draw() { DrawBallCell(*this, RECT{0, 96, 86, 171}, 0.0f); }

void SealBoll::DeathSequence() {
    if (BurnedDown(*this, 30, Fall::Normal, Bounty{1000, 100, kCoinM})) EnemyBase::DeathSequence();
}
