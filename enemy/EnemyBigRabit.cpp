/*
 * Carries the big rabbit left at about 2.17 px a frame; once it is dying, BurnedDown runs each
 * frame until it returns true and the base burst follows.
 */
#include "enemy/EnemyBigRabit.hpp"

#include "enemy/KindParts.hpp"
#include "lib/CommonResources.hpp"

EnemyBigRabit::EnemyBigRabit() {
    width = 64;
    height = 64;
    hitRect = {-22, -22, 22, 22};
    hp = 180;
    vx = -2.1666f;
    debrisCount = 20;
}

void EnemyBigRabit::Act() {
    x += vx;
    y += vy;
    KillIfOffScreen();
}

void EnemyBigRabit::Draw() { DrawKindPicture(*this, &CommonResources::bigRabit, 64); }

void EnemyBigRabit::DeathSequence() {
    if (BurnedDown(*this, 20, Fall::Normal, Bounty{1000, 20, kCoinM})) EnemyBase::DeathSequence();
}
