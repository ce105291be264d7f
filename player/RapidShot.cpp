#include "player/RapidShot.hpp"

#include "core/Digest.hpp"

RapidShot::RapidShot(const float position[2], const float velocity[2], std::int32_t damage, float size, float tilt)
    : ShotBase(damage), x(position[0]), y(position[1]), vx(velocity[0]), vy(velocity[1]), size(size), tilt(tilt) {}

void RapidShot::Update() { UpdateStraight(x, y, vx, vy, size); }

void RapidShot::Draw() { DrawStraight(RECT{0, 64, 128, 128}, x, y, size, tilt); }

void RapidShot::FoldDigest(Digest& digest) const {
    digest.Fold(x);
    digest.Fold(y);
}
