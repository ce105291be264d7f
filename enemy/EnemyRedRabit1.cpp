/*
 * Swaps in the red picture and a death that pays through PayWithItem with a power item.
 */
#include "enemy/EnemyRedRabit1.hpp"

#include "enemy/ItemPower.hpp"

void EnemyRedRabit1::Draw() { DrawRedRabbit(*this); }

void EnemyRedRabit1::DeathSequence() {
    PayWithItem([](float itemX, float itemY, float angle) -> Item* { return new ItemPower(itemX, itemY, angle); });
}
