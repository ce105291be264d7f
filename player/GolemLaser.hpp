#pragma once
// The golem's beam: a band 64 px wide from the golem's mouth whose far end runs along the bottom
// edge, 50 px a frame, for 20 frames; then it hands its power to the ignition and goes.
#include "object/ObjectBase.hpp"

#include <cstdint>

class Image;

class GolemLaser : public ObjectBase {
public:
    GolemLaser(float x, float y, std::int32_t power);

    void Update() override;
    void Draw() override;
    void FoldDigest(Digest& digest) const override;

    float x;
    float y;
    float endX = 0.0f;
    float endY = 480.0f;
    std::int32_t power;
    Image* image = nullptr;  // "GolemLaser"
};
