#pragma once
#include "enemy/EnemyBase.hpp"

// The fast rabbit: the rabbit's flight at twice its speed, quick enough to leave at the left;
// it never fires.
class EnemyRabit2 : public EnemyBase {
public:
    EnemyRabit2();

    void Act() override;
    void Draw() override;
    void DeathSequence() override;
};
