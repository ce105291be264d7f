/*
 * Turns angle and speed into a fixed velocity at creation, then flies straight while the drawn
 * scale rises and falls. Only the picture pulses; the 4 px hit rectangle keeps its size.
 */
#include "enemy/EnemyBullet.hpp"

#include "lib/DxGraphics.hpp"
#include "lib/Image.hpp"
#include "lib/Pictures.hpp"

#include <cmath>

EnemyBullet::EnemyBullet(float x, float y, float angle, float speed, std::int32_t param) : EnemyBulletBase(param) {
    this->x = x;
    this->y = y;
    vx = speed * std::cos(angle);
    vy = speed * std::sin(angle);
    hitRect = RECT{-2, -2, 2, 2};
    priority = 100;
}

void EnemyBullet::Act() {
    x += vx;
    y += vy;
    // In single precision the pulse runs 1.0, 1.02 ... 1.12, down to 0.88 and back: 24 frames.
    if (growing) {
        scale += 0.02f;
        if (scale >= 1.1f) growing = false;
    } else {
        scale -= 0.02f;
        if (scale <= 0.9f) growing = true;
    }
    KillIfOffScreen();
}

void EnemyBullet::Draw() {
    Image* image = FindPicture("Bullet");
    if (!image) return;
    // Cell and scale are stored on the picture, so they must be set before each Draw.
    image->SetRect(0, 0, 16, 16);
    image->scaleX = scale;
    image->scaleY = scale;
    image->Draw(x, y, 1.0f, 0.0f, 1);
}
