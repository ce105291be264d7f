#pragma once
// The explosion: eight 64×64 cells of the bank's explosion picture, drifting and fading, turned
// at a random angle.
#include "lib/Rect.hpp"
#include "object/ViewObject.hpp"

#include <cstdint>

class Explosion : public ViewObject {
public:
    // One draw of the shared random source (the angle).
    Explosion(const float pos[2], const float velocity[2], float scale);

    void Update() override;
    void Draw() override;

    float vx;
    float vy;
    float alpha = 0.7f;
    float scale;
    float angle;
    std::int32_t frameCount = -1;
    std::int32_t cell = 0;
    RECT source{0, 64, 64, 128};
};
