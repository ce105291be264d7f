#pragma once
#include "enemy/EnemyBase.hpp"

// The blue apple: the red apple's drift and firing clock, with rays the heroine can shoot down.
class EnemyBlueApple : public EnemyBase {
public:
    EnemyBlueApple();

    void Act() override;
    void Draw() override;
    void DeathSequence() override;

    float fireTimer = 0.0f;    // seconds since the last shot
    float windowTimer = 0.0f;  // seconds into the two-second firing cycle
};
