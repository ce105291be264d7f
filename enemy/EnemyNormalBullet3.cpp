/*
 * Scales a px-a-second velocity to one frame's step, and passes its param on to the base.
 */
#include "enemy/EnemyNormalBullet3.hpp"

#include "enemy/BulletDraw.hpp"

EnemyNormalBullet3::EnemyNormalBullet3(float x, float y, float vx, float vy, std::int32_t param)
    : EnemyBulletBase(param) {
    this->x = x;
    this->y = y;
    this->vx = vx;
    this->vy = vy;
    hitRect = RECT{-3, -3, 3, 3};
    priority = 100;
}

void EnemyNormalBullet3::Act() {
    x += vx * 0.01666f;
    y += vy * 0.01666f;
    // 9 radians a second over a frame of 0.01666 s.
    spin += 0.14994f;
    KillIfOffScreen();
}

void EnemyNormalBullet3::Draw() { DrawBulletCell(&CommonResources::eshot, RECT{16, 16, 32, 32}, x, y, 1.0f, spin); }
