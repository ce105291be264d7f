/*
 * Flies a bullet in a straight line, stepping 0.01666 s a frame, while its drawn scale swings. The
 * hit rectangle stays 16 px at any scale.
 */
#include "enemy/EnemyBigBullet.hpp"

#include "enemy/BulletDraw.hpp"
#include "enemy/Coin.hpp"

#include <algorithm>

EnemyBigBullet::EnemyBigBullet(float x, float y, float vx, float vy, std::int32_t param) : EnemyBulletBase(param) {
    this->x = x;
    this->y = y;
    this->vx = vx;
    this->vy = vy;
    hitRect = RECT{-8, -8, 8, 8};
    priority = 110;
}

void EnemyBigBullet::Act() {
    x += vx * 0.01666f;
    y += vy * 0.01666f;
    // It breathes between 0.78 and 1.0, turning at either end.
    scale = std::clamp(scale + pulseRate * 0.01666f, 0.78f, 1.0f);
    // The first step is clamped at 1.0 and flips the rate at once; about 0.033 a frame then
    // reaches 0.78 in seven frames.
    if (scale <= 0.78f || scale >= 1.0f) pulseRate = -pulseRate;
    KillIfOffScreen();
}

void EnemyBigBullet::Draw() { DrawBulletCell(&CommonResources::eshot, RECT{0, 32, 32, 64}, x, y, scale, 0.0f); }

void EnemyBigBullet::Die() { DieLeavingCoin(kCoinM); }
