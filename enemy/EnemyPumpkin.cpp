/*
 * Moves a base point in a straight line and hangs the body on a sine around it.
 */
#include "enemy/EnemyPumpkin.hpp"

#include "enemy/EnemyAlpha.hpp"
#include "enemy/KindParts.hpp"
#include "lib/CommonResources.hpp"

#include <cmath>

EnemyPumpkin::EnemyPumpkin() {
    GiveSmallBody(*this);
    hp = 20;
    vx = -2.0f;
}

void EnemyPumpkin::SetPosition(float newX, float newY) {
    baseX = newX;
    baseY = newY;
    x = newX;
    y = newY;
}

void EnemyPumpkin::Act() {
    phase += 0.04f;
    baseX += vx;
    baseY += vy;
    x = baseX;
    // x and y are overwritten on every update, so to move the pumpkin, move the base point. At
    // 0.04 radians a frame one wave takes about 157 frames.
    y = baseY + 64.0f * std::sin(phase);
    KillIfOffScreen();
}

void EnemyPumpkin::Draw() { DrawKindPicture(*this, &CommonResources::pumpkin, 32); }

void EnemyPumpkin::DeathSequence() {
    EnemyAlpha::PayAlpha(*this);
    EnemyBase::DeathSequence();
}
