/*
 * Leaves movement and timing to the red apple's Drift, which works on this apple's own timers;
 * when that signals a shot, CornerShot supplies its start and velocity, or nothing, and then none
 * is fired.
 */
#include "enemy/EnemyBlueApple.hpp"

#include "enemy/EnemyBlueray.hpp"
#include "enemy/EnemyRedApple.hpp"
#include "enemy/KindParts.hpp"
#include "lib/CommonResources.hpp"

EnemyBlueApple::EnemyBlueApple() {
    GiveSmallBody(*this);
    hp = 40;
}

void EnemyBlueApple::Act() {
    if (EnemyRedApple::Drift(*this, fireTimer, windowTimer)) {
        if (const auto shot = CornerShot(*this)) AddShootable(new EnemyBlueray(shot->x, shot->y, shot->vx, shot->vy));
    }
    KillIfOffScreen();
}

void EnemyBlueApple::Draw() { DrawKindPicture(*this, &CommonResources::appleB, 32); }

void EnemyBlueApple::DeathSequence() {
    EnemyRedApple::PayApple(*this);
    EnemyBase::DeathSequence();
}
