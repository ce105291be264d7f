#pragma once
// The small bullet of the black witch's fan.
#include "enemy/EnemyBulletBase.hpp"

class EnemyMiniBullet : public EnemyBulletBase {
public:
    // From (x, y) at `speed` px a frame in the direction `angle` (radians).
    EnemyMiniBullet(float x, float y, float angle, float speed, std::int32_t param);

    void Act() override;
    void Draw() override;
};
