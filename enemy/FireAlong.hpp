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

// The same with a speed of its own on each axis: the velocity is (speedX × cos angle,
// speedY × sin angle) px/s, so the bullet leaves off the angle unless both speeds are equal.
template <class Bullet>
void FireAlongStretched(float x, float y, float angle, float speedX, float speedY, std::int32_t param = 0) {
    AddToWorld(new Bullet(x, y, speedX * std::cos(angle), speedY * std::sin(angle), param));
}
