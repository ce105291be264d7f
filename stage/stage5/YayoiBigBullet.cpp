/*
 * Moves and draws a bullet that gains speed along a fixed heading while its size pulses.
 */
#include "stage/stage5/YayoiBigBullet.hpp"

#include "enemy/BulletDraw.hpp"

#include <algorithm>
#include <cmath>

YayoiBigBullet::YayoiBigBullet(float x, float y, float heading) : EnemyBulletBase(0), heading(heading) {
    this->x = x;
    this->y = y;
    hitRect = RECT{-8, -8, 8, 8};
    priority = 110;
}

void YayoiBigBullet::Act() {
    speed = std::min(speed + 0.05f, 60.0f);
    x += speed * std::cos(heading);
    y += speed * std::sin(heading);
    // It breathes between 0.83 and 1.0, turning at either end.
    scale = std::clamp(scale + pulseRate * 0.01666f, 0.83f, 1.0f);
    // The clamp returns the exact limits, so these tests meet them. On the first frame the scale
    // is held at 1.0 and the rate turns negative; each way then takes about 15 frames.
    if (scale <= 0.83f || scale >= 1.0f) pulseRate = -pulseRate;
    KillIfOffScreen();
}

void YayoiBigBullet::Draw() { DrawBulletCell(&CommonResources::eshot, RECT{0, 32, 32, 64}, x, y, scale, 0.0f); }
