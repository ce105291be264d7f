/*
 * The captureless lambda converts to the plain function pointer PayWithItem takes; it builds an
 * option item.
 */
#include "enemy/EnemyRedRabit2.hpp"

#include "enemy/ItemOption.hpp"

void EnemyRedRabit2::Draw() { DrawRedRabbit(*this); }

void EnemyRedRabit2::DeathSequence() {
    PayWithItem([](float itemX, float itemY, float angle) -> Item* { return new ItemOption(itemX, itemY, angle); });
}
