#pragma once
// The big bullet that breathes between 0.78 and 1.0 and leaves a middle coin.
#include "enemy/EnemyBulletBase.hpp"

class EnemyBigBullet : public EnemyBulletBase {
public:
    // From (x, y) with the velocity (vx, vy) in px a second.
    EnemyBigBullet(float x, float y, float vx, float vy, std::int32_t param);

    void Act() override;
    void Draw() override;
    // Dies like any bullet but leaves a CoinM.
    void Die() override;

    float scale = 1.0f;
    float pulseRate = 2.0f;  // per second
};
