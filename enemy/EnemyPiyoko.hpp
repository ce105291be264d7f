#pragma once
#include "enemy/EnemyBase.hpp"

// The chick: it darts in, brakes, turns back and flies out to the right, taking one shot at the
// heroine the moment it turns (if she is not too close).
class EnemyPiyoko : public EnemyBase {
public:
    EnemyPiyoko();

    void Act() override;
    void Draw() override;
    void DeathSequence() override;

    bool fired = false;  // the one shot has been taken
};
