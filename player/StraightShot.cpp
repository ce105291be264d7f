/*
 * Holds one straight shot's flight state and lends x and y to UpdateStraight by reference, so the
 * moved position is what the digest folds.
 */
#include "player/StraightShot.hpp"

#include "core/Digest.hpp"

StraightShot::StraightShot(const float position[2], const float velocity[2], std::int32_t damage, float size,
                           float tilt)
    : ShotBase(damage), x(position[0]), y(position[1]), vx(velocity[0]), vy(velocity[1]), size(size), tilt(tilt) {}

void StraightShot::Update() { UpdateStraight(x, y, vx, vy, size); }

void StraightShot::FoldDigest(Digest& digest) const {
    digest.Fold(x);
    digest.Fold(y);
}
