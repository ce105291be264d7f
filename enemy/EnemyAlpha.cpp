/*
 * Moves a small-bodied rabbit by 4 px left and 1.6 px up a frame, and pays its reward just before
 * the base burst ends it.
 */
#include "enemy/EnemyAlpha.hpp"

#include "enemy/EnemyRabit1.hpp"
#include "enemy/KindParts.hpp"

EnemyAlpha::EnemyAlpha() {
    GiveSmallBody(*this);
    hp = 20;
    vx = -4.0f;
    vy = -1.6f;
}

void EnemyAlpha::Act() {
    x += vx;
    y += vy;
    KillIfOffScreen();
}

void EnemyAlpha::Draw() { EnemyRabit1::DrawRabbit(*this); }

void EnemyAlpha::PayAlpha(const ViewObject& enemy) { PayScoreAndCoin(enemy, 150); }

void EnemyAlpha::DeathSequence() {
    PayAlpha(*this);
    EnemyBase::DeathSequence();
}
