#pragma once
#include "enemy/EnemyBase.hpp"

// The pumpkin: it drifts left along a wave 64 px either side of the row it came in on.
class EnemyPumpkin : public EnemyBase {
public:
    EnemyPumpkin();

    // The place is also the middle line of its wave.
    void SetPosition(float newX, float newY) override;
    void Act() override;
    void Draw() override;
    void DeathSequence() override;

    float baseX = 0.0f;   // the point on the middle line
    float baseY = 0.0f;
    float phase = 0.0f;   // radians along the wave
};
