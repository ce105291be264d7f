#pragma once
// The needle: it flies by its angle and speed and is drawn turned to its heading.
#include "enemy/EnemyBulletBase.hpp"

class EnemyNeedle : public EnemyBulletBase {
public:
    // From (x, y) at `speed` px a frame in the direction `angle` (radians).
    EnemyNeedle(float x, float y, float angle, float speed, std::int32_t param);

    void Act() override;
    void Draw() override;

    float angle;
    float speed;  // px a frame
};
