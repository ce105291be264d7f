#include "enemy/VectorBall.hpp"

#include "core/Random.hpp"
#include "enemy/EnemyBlueray.hpp"
#include "enemy/KindParts.hpp"

#include <cmath>

VectorBall::VectorBall() {
    width = 96;
    height = 96;
    hitRect = {-38, -38, 38, 38};
    hp = 300;
    debrisCount = 30;
}

void VectorBall::SetPosition(float newX, float newY) {
    x = newX;
    y = 528.0f;
    targetX = 330.0f;
    targetY = newY;
}

void VectorBall::Act() {
    vx = (targetX - x) * 0.03f;
    vy = (targetY - y) * 0.03f;
    x += vx;
    y += vy;
    spin -= 0.01666f;
    shotTimer += 16.66f;
    cycleTimer += 0.01666f;
    // A volley of rays, 80 ms apart, in the last 0.3 s of each cycle.
    if (cycleTimer >= 1.0f) {
        if (cycleTimer >= 1.3f) cycleTimer = 0.0f;
        if (shotTimer >= 80.0f) {
            shotTimer = 0.0f;
            const float angle = AngleToPlayer();
            const int drawY = GameRandom::Next();
            const float speedY = static_cast<float>((drawY % 2) * 90 + 180);
            const int drawX = GameRandom::Next();
            const float speedX = static_cast<float>((drawX % 2) * 90 + 180);
            AddShootable(new EnemyBlueray(x, y, std::cos(angle) * speedX, std::sin(angle) * speedY));
        }
    }
    lifeTimer += 0.01666f;
    if (!leaving && lifeTimer > 2.5f) {
        // Off to the right, and out at the bottom from the upper part of the field, else the top.
        leaving = true;
        targetX = 900.0f;
        targetY = y < static_cast<float>(240 - height) ? 480.0f : static_cast<float>(-height);
    }
    KillIfOffScreen();
}

void VectorBall::Draw() { DrawBallCell(*this, RECT{96, 0, 192, 96}, spin); }

void VectorBall::DeathSequence() {
    PayScoreAndBurst(*this, 1500, 30);
    EnemyBase::DeathSequence();
}
