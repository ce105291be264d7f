#pragma once
#include "enemy/EnemyBase.hpp"

// The seal ball: a big, tough ball that wobbles slowly across the field and, above Easy, takes
// one shot at the heroine as it passes x 500.
class SealBoll : public EnemyBase {
public:
    SealBoll();

    void Act() override;
    void Draw() override;
    void DeathSequence() override;

    bool fired = false;  // the one shot has been taken
};
