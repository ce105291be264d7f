#pragma once
// The blue ray: a shootable enemy of one hit point that flies like a bullet. Its creators add it
// with AddEnemy, so the shots find it; it dies like any enemy and drops nothing.
#include "enemy/EnemyBase.hpp"

class EnemyBlueray : public EnemyBase {
public:
    // From (x, y) with the velocity (vx, vy) in px a second.
    EnemyBlueray(float x, float y, float vx, float vy);

    void Act() override;
    void Draw() override;
};
