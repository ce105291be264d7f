/*
 * Turns the angle and speed into a per-frame velocity once, when the bullet is built, so Act is a
 * plain step and then the off-screen check.
 */
#include "enemy/EnemyMiniBullet.hpp"

#include "enemy/BulletDraw.hpp"

#include <cmath>

EnemyMiniBullet::EnemyMiniBullet(float x, float y, float angle, float speed, std::int32_t param)
    : EnemyBulletBase(param) {
    this->x = x;
    this->y = y;
    vx = speed * std::cos(angle);
    vy = speed * std::sin(angle);
    hitRect = RECT{0, 0, 1, 1};
    priority = 100;
}

void EnemyMiniBullet::Act() {
    x += vx;
    y += vy;
    KillIfOffScreen();
}

void EnemyMiniBullet::Draw() { DrawBulletCell(&CommonResources::eshot, RECT{16, 0, 26, 10}, x, y, 1.0f, 0.0f); }
