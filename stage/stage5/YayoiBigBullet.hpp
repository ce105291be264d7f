#pragma once
// Yayoi's spiral bullet: it starts still and speeds up along its heading, breathing between 0.83
// and 1.0 as it goes.
#include "enemy/EnemyBulletBase.hpp"

class YayoiBigBullet : public EnemyBulletBase {
public:
    YayoiBigBullet(float x, float y, float heading);

    void Act() override;
    void Draw() override;

    float speed = 0.0f;      // px a frame, up to 60
    float heading;
    float scale = 1.0f;
    float pulseRate = 0.7f;  // per second
};
