#pragma once
// The px/s bullets' shot: a bullet of kind `Bullet` (constructed from its start, its velocity in
// px/s and its param) from (x, y) at `speed` px/s along `angle`, into the world list.
#include "enemy/WorldAccess.hpp"

#include <cmath>
#include <cstdint>

template <class Bullet>
void FireAlong(float x, float y, float angle, float speed, std::int32_t param = 0) {
    AddToWorld(new Bullet(x, y, speed * std::cos(angle), speed * std::sin(angle), param));
}
