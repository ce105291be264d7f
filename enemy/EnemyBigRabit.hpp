#pragma once
#include "enemy/EnemyBase.hpp"

// The big rabbit: a slow straight line across the field, a burning fall when destroyed.
class EnemyBigRabit : public EnemyBase {
public:
    EnemyBigRabit();

    void Act() override;
    void Draw() override;
    void DeathSequence() override;
};
