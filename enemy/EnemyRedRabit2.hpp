#pragma once
#include "enemy/EnemyRabit1.hpp"

// A red rabbit: flies and shoots like the rabbit and leaves an option item when destroyed.
class EnemyRedRabit2 : public EnemyRabit1 {
public:
    void Draw() override;
    void DeathSequence() override;
};
