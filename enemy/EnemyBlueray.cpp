/*
 * Flies in a straight line with a velocity in px a second, stepping 0.01666 s a frame: 300 moves
 * it about 5 px.
 */
#include "enemy/EnemyBlueray.hpp"

#include "enemy/BulletDraw.hpp"

EnemyBlueray::EnemyBlueray(float x, float y, float vx, float vy) {
    this->x = x;
    this->y = y;
    this->vx = vx;
    this->vy = vy;
    width = 13;
    height = 13;
    hp = 1;
    hitRect = RECT{-5, -5, 5, 5};
    priority = 120;
}

void EnemyBlueray::Act() {
    x += vx * 0.01666f;
    y += vy * 0.01666f;
    KillIfOffScreen();
}

void EnemyBlueray::Draw() { DrawBulletCell(&CommonResources::eshot, RECT{0, 16, 13, 29}, x, y, 1.0f, 0.0f); }
