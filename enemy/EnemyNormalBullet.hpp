#pragma once
// The small spinning bullet. Its constructor's last argument is ignored: `param` is 0.
#include "enemy/EnemyBulletBase.hpp"

class EnemyNormalBullet : public EnemyBulletBase {
public:
    // From (x, y) with the velocity (vx, vy) in px a second.
    EnemyNormalBullet(float x, float y, float vx, float vy, std::int32_t param);

    void Act() override;
    void Draw() override;

    float spin = 0.0f;
};
