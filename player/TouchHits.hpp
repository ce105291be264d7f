#pragma once
// What the creatures that hurt by touch share, the ancient fish's ram and the golem's flames: the
// square they touch with, the enemy objects of the world list it meets, and the flash, spark and
// sound of each blow.
#include "enemy/EnemyBase.hpp"
#include "enemy/WorldAccess.hpp"
#include "lib/Rect.hpp"

// The square of half side `reach` round (x, y), rounded half to even like the enemies' own hit
// rectangles.
RECT TouchBox(float x, float y, float reach);

// `hit(enemy)` for every living enemy object the world list holds itself, registered or not
// (bullets too), whose hit test takes `box`. The list only grows behind the walk while `hit`
// adds the flashes and sparks of its blows. Nothing without a world list.
template <class Hit>
void ForEachTouched(const RECT& box, Hit&& hit) {
    if (!theGame || !theGame->world) return;
    for (const ObjectManager::Ptr& object : theGame->world->objects) {
        auto* enemy = dynamic_cast<EnemyBase*>(object.get());
        if (enemy == nullptr || enemy->hp <= 0 || !enemy->HitTestRect(box)) continue;
        hit(*enemy);
    }
}

// A blow at (x, y): the flash there, a spark thrown forward from there, two draws of the shared
// random source, and the hit sound panned at x.
void TouchBlow(float x, float y);
