/*
 * Moves a puppet part after the Doll frame by frame, draws it, and supplies its shot, its reward
 * and its burning fall.
 */
#include "stage/stage1/DollBase.hpp"

#include "enemy/Coin.hpp"
#include "enemy/EnemyBullet.hpp"
#include "enemy/KindParts.hpp"
#include "enemy/WorldAccess.hpp"
#include "stage/stage1/Doll.hpp"

DollBase::DollBase() {
    hp = 99999999;
    debrisCount = 50;
}

void DollBase::Act() {
    if (!CurrentDoll) return;
    // A tenth of the remaining gap closes each frame: 100 px off, the part moves 10, then 9, so it
    // trails the Doll softly.
    x += (CurrentDoll->x + offsetX - x) * 0.1f;
    y += (CurrentDoll->y + offsetY - y) * 0.1f;
}

void DollBase::Draw() { image.Draw(x, y, 1.0f, 0.0f, 1); }

void DollBase::Die() {
    PayScore(1000);
    ScatterCoins(x, y, 10, kCoinS, true);
    EnemyBase::Die();
}

void DollBase::DeathSequence() {
    if (BurnedDown(*this, 120, Fall::Slow, std::nullopt)) EnemyBase::DeathSequence();
}

void DollBase::CheckPlayerContact() {}

void DollBase::Fire() { AddToWorld(new EnemyBullet(x, y, AngleToPlayer(), 3.0f, 0)); }
