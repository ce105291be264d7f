#pragma once
#include "enemy/EnemyBase.hpp"

// The vector ball: it rises from below the field to the middle of its row, spins, fires volleys
// of rays the heroine can shoot down, and after two and a half seconds glides off to the right.
class VectorBall : public EnemyBase {
public:
    VectorBall();

    // Starts below the field at (x, 528), bound for (330, y).
    void SetPosition(float newX, float newY) override;
    void Act() override;
    void Draw() override;
    void DeathSequence() override;

    float spin = 0.0f;        // drawn rotation, radians
    float shotTimer = 0.0f;   // milliseconds since the last ray
    float cycleTimer = 0.0f;  // seconds into the 1.3-second volley cycle
    float targetX = 0.0f;     // where it glides to
    float targetY = 0.0f;
    bool leaving = false;
    float lifeTimer = 0.0f;   // seconds
};
