#pragma once
// A shot of the rapid volleys: the same flight as the blast, with its own picture.
#include "player/ShotBase.hpp"

#include <cstdint>

class RapidShot : public ShotBase {
public:
    // Position and velocity (px per frame) as pairs, the damage per hit, the scale of picture and
    // box, the drawing angle.
    RapidShot(const float position[2], const float velocity[2], std::int32_t damage, float size, float tilt);

    void Update() override;
    void Draw() override;
    void FoldDigest(Digest& digest) const override;

    float x;
    float y;
    float vx;
    float vy;
    float size;
    float tilt;
};
