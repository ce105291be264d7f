#pragma once
// What the straight shots share, the blasts, the rapid shots and the insect's arrows: where they
// are, how they fly and burst on the first enemy, and what of them goes into the world digest.
// Each draws its own picture.
#include "player/ShotBase.hpp"

#include <cstdint>

class StraightShot : public ShotBase {
public:
    // Position and velocity (px per frame) as pairs, the damage per hit, the scale of picture and
    // box, the drawing angle.
    StraightShot(const float position[2], const float velocity[2], std::int32_t damage, float size, float tilt);

    void Update() override;
    void FoldDigest(Digest& digest) const override;

    float x;
    float y;
    float vx;
    float vy;
    float size;
    float tilt;
};
