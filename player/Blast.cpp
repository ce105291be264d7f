#include "player/Blast.hpp"

#include "core/Digest.hpp"

Blast::Blast(const float position[2], const float velocity[2], std::int32_t damage, float size, float tilt)
    : ShotBase(damage), x(position[0]), y(position[1]), vx(velocity[0]), vy(velocity[1]), size(size), tilt(tilt) {}

void Blast::Update() { UpdateStraight(x, y, vx, vy, size); }

void Blast::Draw() { DrawStraight(RECT{0, 0, 128, 64}, x, y, size, tilt); }

void Blast::FoldDigest(Digest& digest) const {
    digest.Fold(x);
    digest.Fold(y);
}
