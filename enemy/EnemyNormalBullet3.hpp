#pragma once
// The larger spinning bullet.
#include "enemy/EnemyBulletBase.hpp"

class EnemyNormalBullet3 : public EnemyBulletBase {
public:
    // From (x, y) with the velocity (vx, vy) in px a second.
    EnemyNormalBullet3(float x, float y, float vx, float vy, std::int32_t param);

    void Act() override;
    void Draw() override;

    float spin = 0.0f;
};
