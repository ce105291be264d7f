#pragma once
// The lake: its surface with the far mountains and their reflection, the band of water in front
// of everything that dips into it, and the splashes at the water line.
#include "lib/Image.hpp"
#include "object/ObjectBase.hpp"

#include <cstdint>

// The mountains and the half-transparent surface; they move with the scenery scroll.
class WaterSurface : public ObjectBase {
public:
    WaterSurface();

    void Update() override;
    // The mountains, the surface, and with effects on the mountains' reflection.
    void Draw() override;

    float offset = 0.0f;  // -1024 to 0: the mountain range repeats every 1024 px
    Image mountains;
    Image surface;
};

// A band of water over the bottom 32 px, in front of nearly every object (effects on only).
class WaterMirrorSprite : public ObjectBase {
public:
    WaterMirrorSprite();

    void Draw() override;

    Image water;
};

// A splash: it drifts left, grows, sinks and fades out over 84 frames.
class Spray : public ObjectBase {
public:
    // Draws its angle from GameRandom.
    Spray(float x, float y, float growth, std::int32_t priority);

    void Update() override;
    void Draw() override;

    float x;
    float y;
    float alpha = 1.0f;
    float scale = 0.04f;
    float angle;
    float growth;
    float fallSpeed = 0.0f;
};
