/*
 * Keeps angle and speed instead of a velocity: Act works out its step from them anew, so a change
 * to either alters the flight, and Draw turns the picture by the same angle.
 */
#include "enemy/EnemyNeedle.hpp"

#include "enemy/BulletDraw.hpp"

#include <cmath>

EnemyNeedle::EnemyNeedle(float x, float y, float angle, float speed, std::int32_t param)
    : EnemyBulletBase(param), angle(angle), speed(speed) {
    this->x = x;
    this->y = y;
    hitRect = RECT{0, 0, 1, 1};
    priority = 100;
}

void EnemyNeedle::Act() {
    x += std::cos(angle) * speed;
    y += std::sin(angle) * speed;
    KillIfOffScreen();
}

void EnemyNeedle::Draw() { DrawBulletCell(&CommonResources::needle, RECT{0, 0, 32, 32}, x, y, 1.0f, angle); }
