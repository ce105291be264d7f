#pragma once
// The round bullet that pulses as it flies (the "Bullet" picture).
#include "enemy/EnemyBulletBase.hpp"

class EnemyBullet : public EnemyBulletBase {
public:
    // From (x, y) at `speed` px a frame in the direction `angle` (radians).
    EnemyBullet(float x, float y, float angle, float speed, std::int32_t param);

    void Act() override;
    void Draw() override;

    bool growing = true;
    float scale = 1.0f;
};
