/*
 * The lambda wraps the bomb item's constructor, because C++ gives no pointer to a constructor.
 */
#include "enemy/EnemyRedRabit3.hpp"

#include "enemy/ItemBom.hpp"

void EnemyRedRabit3::Draw() { DrawRedRabbit(*this); }

void EnemyRedRabit3::DeathSequence() {
    PayWithItem([](float itemX, float itemY, float angle) -> Item* { return new ItemBom(itemX, itemY, angle); });
}
