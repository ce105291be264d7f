#pragma once
#include "enemy/EnemyRabit1.hpp"

// A red rabbit: flies and shoots like the rabbit and leaves a bomb item when destroyed.
class EnemyRedRabit3 : public EnemyRabit1 {
public:
    void Draw() override;
    void DeathSequence() override;
};
