/*
 * Steps a px-a-second velocity frame by frame and turns the picture as it goes.
 */
#include "enemy/EnemyNormalBullet.hpp"

#include "enemy/BulletDraw.hpp"

EnemyNormalBullet::EnemyNormalBullet(float x, float y, float vx, float vy, std::int32_t /*ignored*/)
    : EnemyBulletBase(0) {
    this->x = x;
    this->y = y;
    this->vx = vx;
    this->vy = vy;
    hitRect = RECT{-1, -1, 1, 1};
    priority = 100;
}

void EnemyNormalBullet::Act() {
    // 0.01666 is the frame's length in seconds: 220 px/s moves it about 3.67 px.
    x += vx * 0.01666f;
    y += vy * 0.01666f;
    spin += 0.14994f;
    KillIfOffScreen();
}

void EnemyNormalBullet::Draw() { DrawBulletCell(&CommonResources::eshot, RECT{0, 0, 12, 12}, x, y, 1.0f, spin); }
